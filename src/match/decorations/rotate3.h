// The opening swing of the pack.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Swings the pieces below its node to and fro through a quarter turn, so that player 1 chooses how the pack
/// lies by touching the screen. Then it hands them to the board and disables itself.
class Rotate3 final : public Component {
 public:
  /// `hint` is shown for as long as the swing lasts.
  explicit Rotate3(Handle<Node> hint) : ImageObj(std::move(hint)) {}

  /// Ends the swing.
  void ClickScreen();

 private:
  void OnUpdate() override;
  void Swing();

  Handle<Node> ImageObj;
  bool PositiveRoatation = false;
};

}  // namespace carrom

// The line under the slider.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Says in `text` what the side to play should do next, and fades its node out while there is nothing to say.
class ShotHint final : public Component {
 public:
  explicit ShotHint(Handle<Label> text) : text_(std::move(text)) {}

 private:
  void OnLateUpdate() override;

  Handle<Label> text_;
};

}  // namespace carrom

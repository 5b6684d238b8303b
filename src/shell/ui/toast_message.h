// Short messages to the player.
#pragma once

#include <string>

#include "shell/prelude.h"

namespace carrom {

/// Shows toasts through the device. It also tells the player when the game cannot be saved, and
/// when saved progress was found damaged.
class ToastMessage final : public Component {
 public:
  static inline Handle<ToastMessage> Instance;

  void showToastOnUiThread(const std::string& text);

 private:
  void OnCreate() override;
};

/// Shows `text` as a toast, if toasts have been set up.
void ShowToast(const std::string& text);

}  // namespace carrom

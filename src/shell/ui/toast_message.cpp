#include "shell/ui/toast_message.h"

#include "engine/storage/store.h"
#include "platform/platform.h"

namespace carrom {

void ToastMessage::OnCreate() {
  if (Instance) return;
  Instance = this;
  Listen(App::Current().store().WritesFailing, [this] {
    showToastOnUiThread("Your progress cannot be saved just now. The disk may be full or read-only.");
  });
}

void ToastMessage::showToastOnUiThread(const std::string& text) {
  platform::Current().device->ShowToast(text);
}

void ShowToast(const std::string& text) {
  if (ToastMessage::Instance) ToastMessage::Instance->showToastOnUiThread(text);
}

}  // namespace carrom

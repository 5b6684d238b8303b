/*
 * Passes short messages to the device, both from callers of the free ShowToast and from two events
 * of the store. Each route depends on the component that has registered itself as Instance.
 */
#include "shell/ui/toast_message.h"

#include "engine/storage/store.h"
#include "platform/platform.h"

namespace carrom {

void ToastMessage::OnCreate() {
  // A further component listens to nothing, so that a store event does not bring up the same toast
  // twice.
  if (Instance) return;
  Instance = this;
  Store& store = App::Current().store();
  Listen(store.WritesFailing, [this] {
    showToastOnUiThread("Your progress cannot be saved just now. The disk may be full or read-only.");
  });
  Listen(store.DamageKeptAside, [this](bool rest_kept) {
    showToastOnUiThread(
        rest_kept ? "Some of your saved progress was damaged. All that could still be read has been kept."
                  : "Some of your saved progress was damaged and could not be read.");
  });
}

void ToastMessage::showToastOnUiThread(const std::string& text) {
  platform::Current().device->ShowToast(text);
}

void ShowToast(const std::string& text) {
  if (ToastMessage::Instance) ToastMessage::Instance->showToastOnUiThread(text);
}

}  // namespace carrom

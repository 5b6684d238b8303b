/*
 * Sends two fixed vibration lengths to the device, reading the player's setting on each call, so a
 * change of the switch counts from the next vibration.
 */
#include "shell/services/custom_vibration.h"

#include "platform/platform.h"
#include "shell/data/player_data_manager.h"

namespace carrom {
namespace {

using namespace std::chrono_literals;

void Vibrate(std::chrono::milliseconds duration) {
  if (PlayerDataManager::pDeviceData()._ISVibrationOn) platform::Current().device->Vibrate(duration);
}

}  // namespace

void CustomVibration::Single() { Vibrate(100ms); }

void CustomVibration::SingleShortWeak() { Vibrate(50ms); }

}  // namespace carrom

// The keeper of the two records.
#pragma once

#include <optional>

#include "shell/data/records.h"
#include "shell/prelude.h"

namespace carrom {

/// Loads the records and logs the guest in when it is created, which must be ahead of all that use them.
/// Change them in place: a record is saved at the end of every frame in which it changed.
class PlayerDataManager final : public Component {
 public:
  static inline Handle<PlayerDataManager> pInstance;

  static PlayerData& pPlayerData() { return Shared<PlayerData>(); }
  static DeviceData& pDeviceData() { return Shared<DeviceData>(); }
  /// The selected avatar, and the selected frame around it.
  static Picture pProfilePicture();
  static Picture pProfileFrame();

  /// Has the record written at the end of this frame, changed or not.
  void SavePlayerData();
  void SaveDeviceData();

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void LoadDeviceData();
  void LoadPlayerdData();
  void FirstGuestLogin();
  /// Mirrors the name and the wallet into the store, where they commit together with what they paid for.
  void SaveAllDataOrvel();
  void SaveChanges();
  void SaveBoth();

  // What the files hold; nothing for a file that has yet to be written.
  std::optional<PlayerData> saved_player_;
  std::optional<DeviceData> saved_device_;
  /// The store lost values to damage, or is older than the player's file, and this run has taken the name and
  /// the wallet from that file.
  bool recovered_ = false;
};

}  // namespace carrom

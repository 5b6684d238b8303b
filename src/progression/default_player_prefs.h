// What a new player starts with.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Seeds the store when it is created, which must be after `PlayerDataManager`. The base statistics of the
/// strikers and powers are in assets/data/BaseStatistics.json.
class DefaultPlayerPrefs final : public Component {
 public:
  /// Takes away all equipment but the first of each kind, and sets the diamonds to a new player's.
  static void EquipMentAllDataReset();

 private:
  void OnCreate() override;
};

}  // namespace carrom

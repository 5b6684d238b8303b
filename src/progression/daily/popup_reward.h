// The daily reward.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/ui/popup.h"

namespace carrom {

/// One of the seven days.
struct RewardItem1 {
  int Value = 0;  ///< Coins.
  Handle<Label> TextDay;
  Handle<Label> TextValue;
  Handle<Node> Check;      ///< The tick of a day that is claimed.
  Handle<Node> Chest;      ///< Today's look.
  Handle<Node> Locked;     ///< A day to come.
  Handle<Node> Collected;  ///< A day gone by.

  void SetValue(int value);
  /// Takes the look of day `day` when it is day `today`; both count from 0.
  void Show(int day, int today) const;
};

/// Offers today's coins, plain or doubled by a video, and closes only when they are claimed. The home screen
/// decides when it is due.
class PopupReward final : public Component {
 public:
  static inline Handle<PopupReward> Instance;

  struct View {
    Handle<Popup> popup;
    std::vector<RewardItem1> RewardItems;
    Handle<Label> _VirtualCurrencyText;  ///< The coins in hand,
    Handle<Label> _CurrentDayValue;      ///< plus today's,
    Handle<Label> _TotalValueTxt;        ///< make these.
  };

  explicit PopupReward(View view) : view_(std::move(view)) {}

  /// The coins have been paid.
  Event<> Claimed;

  /// Opens the popup with `day` (from 0) as today.
  void Show(int day);
  static bool IsShown() { return Instance && Instance->view_.popup->IsShown(); }
  void ClaimX1();
  void ClaimX2();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void AddTotalDoubleRewardVideoMethod() { DBReward = true; }
  void DoubleCompletedClaim() { Pay(2); }
  /// Pays `factor` times today's coins, if they are still on offer, and returns whether it did.
  bool Pay(int factor);
  void AA() { view_.popup->HideAtOnce(); }

  View view_;
  int _currentDay = 0;
  bool on_offer_ = false;
  std::int64_t offered_at_ = 0;  ///< When the offer opened, in local ticks (see "shell/data/ticks.h").
  bool DBReward = false;         ///< A video has earned a doubled claim, which the next frame pays.
};

}  // namespace carrom

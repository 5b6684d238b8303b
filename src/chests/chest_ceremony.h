// The screen on which a chest bursts open and deals its cards, one to a tap, and then lays them all out.
//
//   chest_ceremony.cpp         its course, from the closed chest to the summary
//   chest_ceremony_grants.cpp  what the cards give
#pragma once

#include <bitset>

#include "chests/chest_collection_power.h"
#include "chests/chest_data.h"
#include "chests/reward_card.h"
#include "shell/audio/audio_ref.h"

namespace carrom {

/// The half of `ChestControll` that knows nothing of slots. Each card is granted shortly after its reveal,
/// whether or not a quick tap has put it away again; until then it is among the `owed_cards`.
class ChestCeremony : public Component {
 public:
  /// The chest has this long to arrive and burst open.
  static constexpr float kFirstCardSeconds = 1.5f;

  struct ChestBox {
    Handle<Image> closed;
    Handle<Image> open;
    Handle<Animator> animator;  ///< Has the clip "Deal", the jolt with which a card leaves it.
  };

  struct TicketStack {
    Handle<Node> root;
    Handle<Label> left;
    Handle<Animator> animator;  ///< Has the clip "Take".
  };

  struct View {
    Handle<Node> ChestMainCanvas;
    /// Has the clips "Open" and "Summary", in which the chest comes and goes, and "Leave", which hides the
    /// screen.
    Handle<Animator> MiddleObj;
    Handle<Label> title;
    ChestBox BoxObj;
    TicketStack TicketObj;
    std::array<RewardCard, kCardCount> AllDisplayCardObj;

    Handle<Label> Tapchesttocollect;
    Handle<Node> BgButtonClick;
    Handle<Node> FooterObj;

    Handle<Node> RepeatedPieces;  ///< Tells of pieces that are paid out as coins.
    kit::AmountView surplus;
    Handle<ChestCollectionPower> power;
    Handle<Image> CoinParticleImage;
    Handle<Image> DiamondParticleImage;
  };

  /// A tap: reveals the next card, or after the last one starts the summary.
  void BgBtnClickMethod();
  /// Leaves the screen, once the footer is there.
  void Leave();

  void Shooter1NumberUpgradeBtnMethod() { Upgrade(kFirstStrikerCard); }
  void Shooter2NumberUpgradeBtnMethod() { Upgrade(kSecondStrikerCard); }
  void QuestionMarkVideoBtnMethod();

 protected:
  explicit ChestCeremony(View view) : view_(std::move(view)) {}

  /// Owes the player `contents` from now on, and opens the screen after `delay` seconds.
  void Begin(const ChestRecord& chest, const ChestContents& contents, float delay);
  bool IsOnScreen() const { return view_.ChestMainCanvas->IsActive(); }
  /// Turns the question mark into `bonus`, and pays that.
  void GiveBonus(CardReward bonus);

 private:
  using UnlockRoutine = Routine (ChestCeremony::*)(PowerGrant);

  void OnStart() override;

  const RewardCard& CardView(Card card) const { return view_.AllDisplayCardObj[card]; }
  const RewardCard& QuestionMarkObj() const { return CardView(kQuestionMarkCard); }
  bool IsShown(Card card) const { return IsOnScreen() && on_table_[card]; }

  // Setting the screen up.
  void SelectedChestDisplayCanvas(const ChestRecord* chest);
  void SetCardsUp();
  void startCardUndervalueusedMarble1() const { SetUp(kFirstPuckCard); }
  void startCardUndervalueusedMarble2() const { SetUp(kSecondPuckCard); }
  void startCardUndervalueusedShooter1() const { SetUp(kFirstStrikerCard); }
  void startCardUndervalueusedShooter2() const { SetUp(kSecondStrikerCard); }
  void SetUp(Card card) const { CardView(card).SetUp(contents_[card]); }

  // The reveals and the summary.
  /// Lets the chest open, reveals the first card and then invites taps.
  Routine TextFadeIn();
  void TextFadeOut();
  void TakeTicket(int left) const;
  void Flip(Card card);
  void PutAway(Card card);
  Routine CallLastItemAnimRelatedData(int ticketvalue);
  Routine DisplayTotalCard(int TicketValue);

  // Coins and diamonds.
  void StartGrant(Card card);
  Routine CallCoinRelatedData();
  Routine CallDiamondRelatedData();
  Routine QuestionMarkCallCoinRelatedData() { return PayBonus(); }
  Routine QuestionMarkCallDiamondRelatedData() { return PayBonus(); }
  Routine PayBonus();
  void FlyMoney(Card card) const;

  // Pieces, and what comes of them.
  Routine CallMarble1RelatedData() { return DealPieces(kFirstPuckCard, &ChestCeremony::UnlockMarble1Data); }
  Routine CallMarble2RelatedData() { return DealPieces(kSecondPuckCard, &ChestCeremony::UnlockMarble2Data); }
  Routine CallShooter1RelatedData() {
    return DealPieces(kFirstStrikerCard, &ChestCeremony::UnlockShooter1Data);
  }
  Routine CallShooter2RelatedData() {
    return DealPieces(kSecondStrikerCard, &ChestCeremony::UnlockShooter2Data);
  }
  Routine UnlockMarble1Data(PowerGrant grant) { return CelebrateUnlock(kFirstPuckCard, grant); }
  Routine UnlockMarble2Data(PowerGrant grant) { return CelebrateUnlock(kSecondPuckCard, grant); }
  Routine UnlockShooter1Data(PowerGrant grant) { return CelebrateUnlock(kFirstStrikerCard, grant); }
  Routine UnlockShooter2Data(PowerGrant grant) { return CelebrateUnlock(kSecondStrikerCard, grant); }
  Routine DealPieces(Card card, UnlockRoutine unlock);
  void PaySurplus(Card card, int coins) const;
  Routine CelebrateUnlock(Card card, PowerGrant grant);
  void Upgrade(Card card) const;
  void ShowPowerPoints(Card card, const PowerGrant& grant) const;

  // The sounds share one source, so each cuts the one before it off.
  void TicketOpenMethod() const { _TicketOpen.Play(); }
  void AllTicketAnimationMethod() const { _AllTicketAnimation.Play(); }
  void UnlockWhileOpeningMethod() const { _UnlockWhileOpening.Play(); }

  View view_;
  ChestContents contents_;
  std::bitset<kCardCount> on_table_;  ///< Not a card that is on its way out, although it can still be seen.
  AudioRef _TicketOpen{"TicketOpen"};
  AudioRef _AllTicketAnimation{"AllTicketAnimation"};
  AudioRef _UnlockWhileOpening{"UnlockWhileOpening"};
};

}  // namespace carrom

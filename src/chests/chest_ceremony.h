// The screen on which a chest bursts open and deals its cards, one to a tap, and then lays them all out.
#pragma once

#include "chests/chest_collection_power.h"
#include "chests/chest_data.h"
#include "chests/reward_card.h"

namespace carrom {

/// Each card is granted shortly after its reveal, whether or not a quick tap has hidden it again; until then
/// it is among the `owed_cards`.
class ChestCeremony final : public Component {
 public:
  /// The chest has this long to arrive and burst open.
  static constexpr float kFirstCardSeconds = 1.5f;

  struct View {
    Handle<Node> ChestMainCanvas;
    Handle<Label> title;
    Handle<Image> closed_chest;
    Handle<Image> open_chest;
    Handle<Animator> MiddleObj;  ///< Has the clips "Open" and "Summary", in which the chest comes and goes.

    Handle<Node> TicketObj;
    Handle<Label> tickets_left;
    Handle<Animator> ticket_animator;  ///< Has the clip "Take".
    std::array<RewardCard, kCardCount> AllDisplayCardObj;

    Handle<Node> Tapchesttocollect;
    Handle<Node> BgButtonClick;
    Handle<Node> FooterObj;

    Handle<Node> RepeatedPieces;  ///< Tells of pieces that are paid out as coins.
    kit::AmountView surplus;
    Handle<ChestCollectionPower> power;
    Handle<Image> CoinParticleImage;
    Handle<Image> DiamondParticleImage;
  };

  explicit ChestCeremony(View view) : view_(std::move(view)) {}

  /// Owes the player `contents` from now on, and opens the screen after `delay` seconds.
  void Begin(const ChestRecord& chest, const ChestContents& contents, float delay);
  /// A tap: reveals the next card, or after the last one starts the summary.
  void BgBtnClickMethod();
  /// Leaves the screen, once the footer is there.
  void Leave();
  bool IsOnScreen() const { return view_.ChestMainCanvas->IsActive(); }

  void Shooter1NumberUpgradeBtnMethod() { Upgrade(kFirstStrikerCard); }
  void Shooter2NumberUpgradeBtnMethod() { Upgrade(kSecondStrikerCard); }

  void QuestionMarkVideoBtnMethod();
  /// Turns the question mark into its bonus, and pays that.
  void VideoCompletedQuestionMark();

 private:
  const RewardCard& CardView(Card card) const { return view_.AllDisplayCardObj[card]; }
  bool IsShown(Card card) const { return CardView(card).root->IsShown(); }

  // The course of the ceremony (chest_ceremony.cpp).
  void SelectedChestDisplayCanvas(const ChestRecord* chest, ChestContents contents);
  /// Lets the chest open, reveals the first card and then invites taps.
  Routine TextFadeIn();
  void TakeTicket(int left);
  void Flip(Card card);
  Routine CallLastItemAnimRelatedData(int ticketvalue);
  Routine DisplayTotalCard(int TicketValue);

  // What the cards give (chest_ceremony_grants.cpp).
  void StartGrant(Card card);
  Routine CallCoinRelatedData() { return PayMoney(kCoinCard, 0.3f); }
  Routine CallDiamondRelatedData() { return PayMoney(kDiamondCard, 1); }
  Routine CallMarble1RelatedData() { return DealPieces(kFirstPuckCard); }
  Routine CallMarble2RelatedData() { return DealPieces(kSecondPuckCard); }
  Routine CallShooter1RelatedData() { return DealPieces(kFirstStrikerCard); }
  Routine CallShooter2RelatedData() { return DealPieces(kSecondStrikerCard); }
  Routine PayMoney(Card card, float delay);
  Routine DealPieces(Card card);
  void PaySurplus(Card card, int coins);
  Routine CelebrateUnlock(Card card, PowerGrant grant);
  void Upgrade(Card card);
  void ShowPowerPoints(Card card, const PowerGrant& grant);

  View view_;
};

}  // namespace carrom

/*
 * Pays out the cards: StartGrant picks a routine by card, which waits a moment, takes the reward
 * from the owed cards and hands it over. Money flies from the card, while pieces go to the
 * inventory and may end as surplus coins, a longer count or an unlock with power points. The
 * player can tap on during the waits, so the routines ask IsShown again after them and drop
 * effects whose card has gone.
 */
#include "chests/chest_ceremony.h"
#include "chests/owed_cards.h"
#include "progression/equipment/unlocking.h"
#include "progression/flight/effect_controllers.h"
#include "shell/services/rewarded_video.h"

namespace carrom {
namespace {

/// How long the player may look at a card before it begins to pay.
constexpr float kLookSeconds = 1;

}  // namespace

void ChestCeremony::StartGrant(Card card) {
  // Indexed by card, so the order must match the first six values of Card. The question mark has
  // no entry and must be kept out by the check below.
  static constexpr std::array kByCard{
      &ChestCeremony::CallCoinRelatedData,     &ChestCeremony::CallDiamondRelatedData,
      &ChestCeremony::CallMarble1RelatedData,  &ChestCeremony::CallMarble2RelatedData,
      &ChestCeremony::CallShooter1RelatedData, &ChestCeremony::CallShooter2RelatedData};
  if (card != kQuestionMarkCard) StartRoutine((this->*kByCard[card])());
}

// There is no IsShown check as for diamonds: the coins fly after 0.3 seconds, and taps are let in
// only after the 1 second fade of the prompt.
Routine ChestCeremony::CallCoinRelatedData() {
  constexpr float kTurnSeconds = 0.3f;
  co_await Seconds(kTurnSeconds);
  FlyMoney(kCoinCard);
}

Routine ChestCeremony::CallDiamondRelatedData() {
  co_await Seconds(kLookSeconds);
  // The card was tapped away during the wait, so the diamonds are granted without a flight.
  if (!IsShown(kDiamondCard)) co_return owed_cards::Grant(kDiamondCard);
  FlyMoney(kDiamondCard);
}

void ChestCeremony::QuestionMarkVideoBtnMethod() {
  RequestRewardedVideo(VideoPurpose::QuestionMarkWatchVideo);
}

void ChestCeremony::GiveBonus(CardReward bonus) {
  // Owed before the animation starts, so the bonus is still paid if the scene is left before
  // FlyMoney takes it.
  owed_cards::Keep(kQuestionMarkCard, bonus);
  QuestionMarkObj().ShowMoney(bonus);
  StartRoutine(bonus.kind == CardReward::Kind::kCoins ? QuestionMarkCallCoinRelatedData()
                                                      : QuestionMarkCallDiamondRelatedData());
}

Routine ChestCeremony::PayBonus() {
  constexpr float kTurnSeconds = 0.35f;
  TicketOpenMethod();
  QuestionMarkObj().PlayUnlock();
  co_await Seconds(kTurnSeconds);
  FlyMoney(kQuestionMarkCard);
}

void ChestCeremony::FlyMoney(Card card) const {
  const CardReward reward = owed_cards::Take(card);
  const Vec2 heap = CardView(card).money.heap->node().WorldPosition();
  if (reward.kind == CardReward::Kind::kCoins)
    EffectController1::Instance->FlyCoins(heap, reward.amount, *view_.CoinParticleImage);
  if (reward.kind == CardReward::Kind::kDiamonds)
    EffectController1::Instance->FlyDiamonds(heap, reward.amount, *view_.DiamondParticleImage);
}

Routine ChestCeremony::DealPieces(Card card, UnlockRoutine unlock) {
  co_await Seconds(kLookSeconds);
  const CardReward reward = owed_cards::Take(card);
  // item() treats whatever is not puck pieces as a striker, so an empty reward would otherwise be
  // dealt as pieces of striker 0.
  if (!reward.IsPieces()) co_return;

  const PiecesDealt dealt = inventory::DealPieces(reward.item(), reward.amount);
  if (dealt.surplus_coins > 0) co_return PaySurplus(card, dealt.surplus_coins);

  if (IsShown(card)) CardView(card).effects->SetTrigger("Pieces");
  // The pieces are in the inventory by now, so the count starts from the total less this card: 25
  // held after a deal of 10 runs from 15 to 25.
  CardView(card).item->CountUp(dealt.progress.held - reward.amount, dealt.progress);
  co_await Seconds(ItemCard::kCountSeconds);
  if (!dealt.unlocked) co_return CardView(card).item->Refresh();
  StartRoutine((this->*unlock)(dealt.grant));
}

void ChestCeremony::PaySurplus(Card card, int coins) const {
  // The coins are either credited here or sent by the flight below, never both.
  if (!IsShown(card)) return wallet::Credit(Money::Coins(coins));
  view_.surplus.amount->text = std::to_string(coins);
  view_.RepeatedPieces->Show();
  EffectController1::Instance->FlyCoins(view_.surplus.icon->node().WorldPosition(), coins,
                                        *view_.CoinParticleImage);
}

Routine ChestCeremony::CelebrateUnlock(Card card, PowerGrant grant) {
  constexpr float kBeatSeconds = 0.5f;
  const RewardCard& shown = CardView(card);
  UnlockWhileOpeningMethod();
  shown.unlocked->Show();
  // A card that has been put away skips the clip and its beat, so its unlock takes half a second
  // instead of a whole one.
  if (IsShown(card)) {
    shown.PlayUnlock();
    co_await Seconds(kBeatSeconds);
  }
  shown.item->RefreshWithoutOffer();
  co_await Seconds(kBeatSeconds);
  ShowPowerPoints(card, grant);
}

void ChestCeremony::Upgrade(Card card) const {
  if (const std::optional<PowerGrant> grant = CardView(card).item->Upgrade()) ShowPowerPoints(card, *grant);
}

void ChestCeremony::ShowPowerPoints(Card card, const PowerGrant& grant) const {
  // With no points, or no card for them to fly from, the panel is passed over and the goals are
  // announced at once instead of in Leave.
  if (grant.points == 0 || !IsShown(card)) return AnnounceEquipmentGoals();
  view_.power->ChestPowerUnlockPowerPointValue(grant, CardView(card).item->PicturePosition());
}

}  // namespace carrom

#include "chests/chest_ceremony.h"
#include "chests/chest_rolls.h"
#include "chests/chest_slots.h"
#include "chests/owed_cards.h"
#include "progression/equipment/unlocking.h"
#include "progression/flight/effect_controllers.h"
#include "shell/services/rewarded_video.h"

namespace carrom {

void ChestCeremony::StartGrant(Card card) {
  static constexpr std::array kByCard{
      &ChestCeremony::CallCoinRelatedData,     &ChestCeremony::CallDiamondRelatedData,
      &ChestCeremony::CallMarble1RelatedData,  &ChestCeremony::CallMarble2RelatedData,
      &ChestCeremony::CallShooter1RelatedData, &ChestCeremony::CallShooter2RelatedData};
  if (card != kQuestionMarkCard) StartRoutine((this->*kByCard[card])());
}

Routine ChestCeremony::PayMoney(Card card, float delay) {
  co_await Seconds(delay);
  if (!IsShown(card)) co_return owed_cards::Grant(card);

  const CardReward reward = owed_cards::Take(card);
  const Vec2 heap = CardView(card).money.heap->node().WorldPosition();
  if (reward.kind == CardReward::Kind::kCoins)
    EffectController1::Instance->FlyCoins(heap, reward.amount, *view_.CoinParticleImage);
  if (reward.kind == CardReward::Kind::kDiamonds)
    EffectController1::Instance->FlyDiamonds(heap, reward.amount, *view_.DiamondParticleImage);
}

Routine ChestCeremony::DealPieces(Card card) {
  constexpr float kLookSeconds = 1;
  co_await Seconds(kLookSeconds);
  const CardReward reward = owed_cards::Take(card);
  if (!reward.IsPieces()) co_return;

  const PiecesDealt dealt = inventory::DealPieces(reward.item(), reward.amount);
  if (dealt.surplus_coins > 0) co_return PaySurplus(card, dealt.surplus_coins);

  CardView(card).item->CountUp(dealt.progress.held - reward.amount, dealt.progress);
  co_await Seconds(ItemCard::kCountSeconds);
  if (!dealt.unlocked) co_return CardView(card).item->Refresh();
  co_await CelebrateUnlock(card, dealt.grant);
}

void ChestCeremony::PaySurplus(Card card, int coins) {
  if (!IsShown(card)) return wallet::Credit(Money::Coins(coins));
  view_.surplus.amount->text = std::to_string(coins);
  view_.RepeatedPieces->Show();
  EffectController1::Instance->FlyCoins(view_.surplus.icon->node().WorldPosition(), coins,
                                        *view_.CoinParticleImage);
}

Routine ChestCeremony::CelebrateUnlock(Card card, PowerGrant grant) {
  constexpr float kBeatSeconds = 0.5f;
  const RewardCard& shown = CardView(card);
  PlaySound("UnlockWhileOpening");
  shown.unlocked->Show();
  if (IsShown(card)) {
    shown.item->PlayUnlock();
    co_await Seconds(kBeatSeconds);
  }
  shown.item->RefreshWithoutOffer();
  co_await Seconds(kBeatSeconds);
  ShowPowerPoints(card, grant);
}

void ChestCeremony::Upgrade(Card card) {
  if (const std::optional<PowerGrant> grant = CardView(card).item->Upgrade()) ShowPowerPoints(card, *grant);
}

void ChestCeremony::ShowPowerPoints(Card card, const PowerGrant& grant) {
  if (grant.points == 0 || !IsShown(card)) return AnnounceEquipmentGoals();
  view_.power->ChestPowerUnlockPowerPointValue(grant, CardView(card).item->PicturePosition());
}

void ChestCeremony::QuestionMarkVideoBtnMethod() {
  RequestRewardedVideo(VideoPurpose::QuestionMarkWatchVideo);
}

void ChestCeremony::VideoCompletedQuestionMark() {
  constexpr float kTurnSeconds = 0.35f;
  const StoredChest chest = chest_slots::ChestIn(keys::QuestionMarkChestNo.Get());
  const CardReward bonus = RollBonus(WonChest(chest.table_id, chest.kind), Random());
  owed_cards::Keep(kQuestionMarkCard, bonus);

  PlaySound("TicketOpen");
  CardView(kQuestionMarkCard).Show(bonus);
  CardView(kQuestionMarkCard).flash->SetTrigger("Flash");
  StartRoutine(PayMoney(kQuestionMarkCard, kTurnSeconds));
}

}  // namespace carrom

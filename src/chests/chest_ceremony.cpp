#include "chests/chest_ceremony.h"

#include "chests/owed_cards.h"
#include "shell/audio/audio_ref.h"

namespace carrom {
namespace {

/// Where the summary puts the card at `place` of `count`: three in the upper row, and the rest below.
Vec2 SummaryPosition(int place, int count) {
  constexpr int kInUpperRow = 3;
  constexpr float kPitch = 352;
  constexpr float kPitchOfPair = 375;
  constexpr float kUpperY = -225;
  constexpr float kLowerY = 367;

  if (place < kInUpperRow) return {static_cast<float>(place - 1) * kPitch, kUpperY};
  const int in_row = count - kInUpperRow;
  const float from_middle = static_cast<float>(place - kInUpperRow) - static_cast<float>(in_row - 1) / 2;
  return {from_middle * (in_row == 2 ? kPitchOfPair : kPitch), kLowerY};
}

}  // namespace

void ChestCeremony::Begin(const ChestRecord& chest, const ChestContents& contents, float delay) {
  StopAllRoutines();
  StopAllTweens();
  CancelAllCalls();
  view_.ChestMainCanvas->Hide();
  for (int card = 0; card < kCardCount; ++card) owed_cards::Keep(static_cast<Card>(card), contents[card]);

  if (delay <= 0) return SelectedChestDisplayCanvas(&chest, contents);
  After(delay, &ChestCeremony::SelectedChestDisplayCanvas, &chest, contents);
}

void ChestCeremony::SelectedChestDisplayCanvas(const ChestRecord* chest, ChestContents contents) {
  keys::TicketValueDataUsed.Set(chest->TotalTicket);
  view_.title->text = chest->title;
  view_.closed_chest->picture = chest->closed;
  view_.open_chest->picture = chest->open;
  view_.tickets_left->text = std::to_string(chest->TotalTicket);
  for (const RewardCard& card : view_.AllDisplayCardObj) card.root->Hide();
  for (const Card card : CardsOf(chest->TotalTicket)) CardView(card).Show(contents[card]);

  view_.FooterObj->Hide();
  view_.BgButtonClick->Hide();
  view_.RepeatedPieces->Hide();
  view_.power->Dismiss();
  view_.TicketObj->Show();
  view_.ChestMainCanvas->Show();
  view_.MiddleObj->SetTrigger("Open");
  StartRoutine(TextFadeIn());
}

Routine ChestCeremony::TextFadeIn() {
  constexpr float kFirstFlipSeconds = 0.5f;
  constexpr float kFadeSeconds = 1;

  view_.Tapchesttocollect->opacity = 0;
  co_await Seconds(kFirstCardSeconds);
  Flip(kCoinCard);
  co_await Seconds(kFirstFlipSeconds);
  keys::ItemDisplayCount.Set(0);
  BgBtnClickMethod();
  Play(tween::Fade(view_.Tapchesttocollect, 1, kFadeSeconds).Then([this] { view_.BgButtonClick->Show(); }));
}

void ChestCeremony::BgBtnClickMethod() {
  view_.RepeatedPieces->Hide();
  const int tickets = keys::TicketValueDataUsed.Get();
  const int step = keys::ItemDisplayCount.Get();
  const std::vector<Card> cards = CardsOf(tickets);
  if (step >= std::ssize(cards)) {
    StartRoutine(CallLastItemAnimRelatedData(tickets));
    return;
  }

  // The first card has come out with the burst.
  if (step > 0) {
    CardView(cards[step - 1]).root->Hide();
    Flip(cards[step]);
  }
  TakeTicket(tickets - step - 1);
  keys::ItemDisplayCount.Set(step + 1);
  StartGrant(cards[step]);
}

void ChestCeremony::TakeTicket(int left) {
  if (left <= 0) return view_.TicketObj->Hide();
  view_.tickets_left->text = std::to_string(left);
  view_.ticket_animator->SetTrigger("Take");
}

void ChestCeremony::Flip(Card card) {
  PlaySound("TicketOpen");
  CardView(card).root->Show();
  CardView(card).animator->SetTrigger("Reveal");
}

Routine ChestCeremony::CallLastItemAnimRelatedData(int ticketvalue) {
  constexpr float kFadeSeconds = 2;
  constexpr float kPauseSeconds = 1;

  view_.BgButtonClick->Hide();
  Play(tween::Fade(view_.Tapchesttocollect, 0, kFadeSeconds, Ease::kOutQuart));
  for (const RewardCard& card : view_.AllDisplayCardObj) card.root->Hide();
  view_.MiddleObj->SetTrigger("Summary");
  co_await Seconds(kPauseSeconds);
  StartRoutine(DisplayTotalCard(ticketvalue));
  co_await Seconds(kPauseSeconds);
  view_.FooterObj->Show();
}

Routine ChestCeremony::DisplayTotalCard(int TicketValue) {
  constexpr float kPopSeconds = 0.5f;
  const std::vector<Card> cards = CardsOf(TicketValue);
  const int count = static_cast<int>(cards.size());
  for (int place = 0; place < count && IsOnScreen(); ++place) {
    const RewardCard& card = CardView(cards[place]);
    PlaySound("AllTicketAnimation");
    card.root->SetPosition(SummaryPosition(place, count));
    card.root->Show();
    card.animator->SetTrigger("Summary");
    co_await Seconds(kPopSeconds);
  }
}

void ChestCeremony::Leave() {
  if (!view_.FooterObj->IsShown()) return;
  PlayClick();
  view_.ChestMainCanvas->Hide();
  view_.power->Dismiss();
  AnnounceEquipmentGoals();
}

}  // namespace carrom

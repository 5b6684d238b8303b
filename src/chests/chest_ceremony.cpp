/*
 * Runs the ceremony as a chain: Begin records the contents and opens the screen, TextFadeIn deals
 * the coin card, and each tap puts a card away, flips the next and starts its payment. A tap after
 * the last card lays out the summary, and Leave works once the footer is up. The step and ticket
 * count live in stored keys, while the set of cards on the table tells delayed payments whether
 * their card can still be animated.
 */
#include "chests/chest_ceremony.h"

#include "chests/owed_cards.h"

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
  // A lone card in the lower row sits at 0, a pair at -187.5 and 187.5, and three at -352, 0 and
  // 352.
  const float from_middle = static_cast<float>(place - kInUpperRow) - static_cast<float>(in_row - 1) / 2;
  return {from_middle * (in_row == 2 ? kPitchOfPair : kPitch), kLowerY};
}

}  // namespace

void ChestCeremony::OnStart() {
  for (AudioRef* sound : {&_TicketOpen, &_AllTicketAnimation, &_UnlockWhileOpening}) sound->Init(node());
}

void ChestCeremony::Begin(const ChestRecord& chest, const ChestContents& contents, float delay) {
  // Routines left from an earlier ceremony would go on with the new contents, so they end before
  // contents_ is replaced.
  StopAllRoutines();
  StopAllTweens();
  CancelAllCalls();
  view_.ChestMainCanvas->Hide();
  contents_ = contents;
  for (int card = 0; card < kCardCount; ++card) owed_cards::Keep(static_cast<Card>(card), contents[card]);

  if (delay <= 0) return SelectedChestDisplayCanvas(&chest);
  // Only the address travels with the delayed call, so the record has to outlive the delay.
  After(delay, &ChestCeremony::SelectedChestDisplayCanvas, &chest);
}

void ChestCeremony::SelectedChestDisplayCanvas(const ChestRecord* chest) {
  keys::TicketValueDataUsed.Set(chest->TotalTicket);
  view_.title->text = chest->title;
  view_.BoxObj.closed->picture = chest->closed;
  view_.BoxObj.open->picture = chest->open;
  view_.TicketObj.left->text = std::to_string(chest->TotalTicket);
  view_.TicketObj.root->Show();
  SetCardsUp();

  view_.FooterObj->Hide();
  view_.BgButtonClick->Hide();
  view_.RepeatedPieces->Hide();
  view_.power->Dismiss();
  view_.ChestMainCanvas->Show();
  view_.MiddleObj->SetTrigger("Open");
  StartRoutine(TextFadeIn());
}

void ChestCeremony::SetCardsUp() {
  on_table_.reset();
  for (const Card card : {kCoinCard, kDiamondCard, kQuestionMarkCard}) SetUp(card);
  startCardUndervalueusedMarble1();
  startCardUndervalueusedMarble2();
  startCardUndervalueusedShooter1();
  startCardUndervalueusedShooter2();
}

Routine ChestCeremony::TextFadeIn() {
  constexpr float kFirstFlipSeconds = 0.5f;
  constexpr float kFadeSeconds = 1;

  Node& prompt = view_.Tapchesttocollect->node();
  prompt.opacity = 0;
  co_await Seconds(kFirstCardSeconds);
  Flip(kCoinCard);
  co_await Seconds(kFirstFlipSeconds);
  // The step must be 0 before this first call, which flips nothing but takes a ticket and pays the
  // coin card. Taps are let in only after the fade, when the step is already 1.
  keys::ItemDisplayCount.Set(0);
  BgBtnClickMethod();
  Play(tween::Fade(prompt, 1, kFadeSeconds).Then([this] { view_.BgButtonClick->Show(); }));
}

void ChestCeremony::TextFadeOut() {
  constexpr float kFadeSeconds = 2;
  Play(tween::Fade(view_.Tapchesttocollect->node(), 0, kFadeSeconds, Ease::kOutQuart));
}

void ChestCeremony::BgBtnClickMethod() {
  view_.RepeatedPieces->Hide();
  const int tickets = keys::TicketValueDataUsed.Get();
  const int step = keys::ItemDisplayCount.Get();
  const std::vector<Card> cards = CardsOf(tickets);
  if (step >= std::ssize(cards)) {
    PutAway(cards.back());
    StartRoutine(CallLastItemAnimRelatedData(tickets));
    return;
  }

  // The first card has come out with the burst.
  if (step > 0) {
    PutAway(cards[step - 1]);
    Flip(cards[step]);
  }
  // With three tickets the steps leave 2, 1, 0 and, for the question mark, -1; TakeTicket hides
  // the stack from 0 down.
  TakeTicket(tickets - step - 1);
  keys::ItemDisplayCount.Set(step + 1);
  StartGrant(cards[step]);
}

void ChestCeremony::TakeTicket(int left) const {
  if (left <= 0) return view_.TicketObj.root->Hide();
  view_.TicketObj.left->text = std::to_string(left);
  view_.TicketObj.animator->SetTrigger("Take");
}

void ChestCeremony::Flip(Card card) {
  TicketOpenMethod();
  on_table_.set(card);
  view_.BoxObj.animator->SetTrigger("Deal");
  CardView(card).Reveal(contents_[card]);
  view_.Tapchesttocollect->text = card == kQuestionMarkCard ? "Tap to continue" : "Tap to collect";
}

void ChestCeremony::PutAway(Card card) {
  // The bit goes as the clip starts, so IsShown is false while the card is still moving out.
  on_table_.reset(card);
  CardView(card).animator->SetTrigger("PutAway");
}

Routine ChestCeremony::CallLastItemAnimRelatedData(int ticketvalue) {
  constexpr float kPauseSeconds = 1;

  view_.BgButtonClick->Hide();
  TextFadeOut();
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
  // Six cards take 3 seconds but the footer comes after about 1, so the player may leave midway;
  // the screen check then ends the deal.
  for (int place = 0; place < count && IsOnScreen(); ++place) {
    const RewardCard& card = CardView(cards[place]);
    AllTicketAnimationMethod();
    // Back on the table, so that an upgrade made from the summary can show its power points.
    on_table_.set(cards[place]);
    card.root->SetPosition(SummaryPosition(place, count));
    card.root->Show();
    card.animator->SetTrigger("Summary");
    co_await Seconds(kPopSeconds);
  }
}

void ChestCeremony::Leave() {
  if (!view_.FooterObj->IsShown()) return;
  PlayClick();
  view_.FooterObj->Hide();
  view_.MiddleObj->SetTrigger("Leave");
  view_.power->Dismiss();
  // ShowPowerPoints holds back this announcement for points that go to the panel, so it is made
  // here.
  AnnounceEquipmentGoals();
}

}  // namespace carrom

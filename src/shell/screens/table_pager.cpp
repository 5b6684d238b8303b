#include "shell/screens/table_pager.h"

#include "shell/audio/audio_ref.h"

namespace carrom {
namespace {

constexpr float kAsideScale = 0.85f;

}  // namespace

void TablePager::OnCreate() {
  scroll_ = node().Get<ScrollView>();
  scroll_->glides = false;
  // The neighbouring pages peep in from either side.
  node().clips = false;
  Listen(scroll_->DragBegan, &TablePager::OnBeginDrag);
  Listen(scroll_->Dragged, &TablePager::OnDrag);
  Listen(scroll_->DragEnded, &TablePager::OnEndDrag);
  Listen(scroll_->WheelTurned, &TablePager::OnWheel);
  view_.prevButton->OnClick(*this, &TablePager::PreviousScreen);
  view_.nextButton->OnClick(*this, &TablePager::NextScreen);
}

void TablePager::OnEnable() {
  SetPagePositions();
  SetPage(startingPage);
}

void TablePager::SetPagePositions() {
  page_size_ = std::trunc(node().Size().x);
  scroll_->SetLength(SnapOffset(LastPage() + 1));
  for (int page = 0; const Handle<Node>& card : view_.AllObjLobby) {
    card->box.anchor = {0, 0.5f};
    card->SetPosition({SnapOffset(page++) + page_size_ / 2, 0});
  }
}

void TablePager::SetPage(int aPageIndex) {
  _lerp = false;
  Choose(aPageIndex);
  scroll_->SetOffset(SnapOffset(_currentPage));
  for (int page = 0; const Handle<Node>& card : view_.AllObjLobby)
    card->SetScale(page++ == _currentPage ? 1 : kAsideScale);
  SetPageSelection(_currentPage);
}

void TablePager::LerpToPage(int aPageIndex) {
  _lerp = true;
  Choose(aPageIndex);
}

void TablePager::Choose(int page) {
  _currentPage = std::clamp(page, 0, LastPage());
  SetButtonState();
  onPageSelect.Raise(_currentPage);
}

void TablePager::NextScreen() {
  if (CanPlaySlideSound()) PlaySound("CardSwipe");
  LerpToPage(_currentPage + 1);
}

void TablePager::PreviousScreen() {
  LerpToPage(_currentPage - 1);
  if (CanPlaySlideSound()) PlaySound("CardSwipe");
}

void TablePager::OnUpdate() {
  if (_lerp) Glide();
}

void TablePager::Glide() {
  constexpr float kNearEnough = 0.5f;
  const float target = SnapOffset(_currentPage);
  _lerp = std::abs(target - scroll_->offset()) >= kNearEnough;
  const float share = _lerp ? Clamp01(decelerationRate * DeltaTime()) : 1;
  scroll_->SetOffset(Lerp(scroll_->offset(), target, share));
  SetPageSelection(GetNearestPage());
  for (int page = 0; const Handle<Node>& card : view_.AllObjLobby) {
    card->SetScale(Lerp(card->scale.x, page++ == _currentPage ? 1 : kAsideScale, share));
  }
}

int TablePager::GetNearestPage() const {
  // Half way between two pages the earlier one is the nearer.
  return std::clamp(static_cast<int>(std::ceil(scroll_->offset() / page_size_ - 0.5f)), 0, LastPage());
}

void TablePager::OnBeginDrag() {
  _lerp = false;
  _timeStamp = Time().real_now;
  _startPosition = scroll_->offset();
}

void TablePager::OnDrag() { SetPageSelection(GetNearestPage()); }

void TablePager::OnEndDrag() {
  const float difference = scroll_->offset() - _startPosition;
  const bool is_fast_swipe = Time().real_now - _timeStamp < fastSwipeThresholdTime &&
                             std::abs(difference) > fastSwipeThresholdDistance &&
                             std::abs(difference) < page_size_;
  if (!is_fast_swipe) return LerpToPage(GetNearestPage());
  if (difference > 0) return NextScreen();
  PreviousScreen();
}

void TablePager::OnWheel(float notches_up) {
  // A wheel reports many notches in a row: one page at a time.
  if (GetNearestPage() != _currentPage) return;
  if (notches_up < 0) NextScreen();
  if (notches_up > 0) PreviousScreen();
}

void TablePager::SetPageSelection(int page) const {
  for (int i = 0; const Handle<Image>& icon : view_.pageSelectionIcons) {
    icon->picture = i++ == page ? view_.selectedPage : view_.unselectedPage;
    icon->node().box.size = icon->picture->size;
  }
}

void TablePager::SetButtonState() const {
  view_.prevButton->SetInteractable(_currentPage > 0);
  view_.nextButton->SetInteractable(_currentPage < LastPage());
}

}  // namespace carrom

/*
 * Turns a scroll view into a pager that comes to rest on one table card at a time. Buttons, swipes
 * and the wheel all end in LerpToPage, which chooses the page at once and lets OnUpdate glide
 * there; SetPage jumps instead. _currentPage is therefore the destination during a glide, while
 * the selection icons follow the page nearest to the offset.
 */
#include "shell/screens/table_pager.h"

namespace carrom {
namespace {

constexpr float kAsideScale = 0.85f;

void ShowAtOwnSize(Image& icon, Picture picture) {
  icon.picture = picture;
  icon.node().box.size = picture->size;
}

}  // namespace

void TablePager::OnCreate() {
  scroll_ = node().Get<ScrollView>();
  _CardSwipe.Init(node());
  // Glide moves the offset itself, so the scroll view must not add a motion of its own.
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
  // The order matters: the page size is needed for the offsets, and the previous icon index must
  // be set before SetPage exchanges it.
  SetPagePositions();
  InitPageSelection();
  SetPage(startingPage);
}

void TablePager::SetPagePositions() {
  page_size_ = std::trunc(node().Size().x);
  scroll_->SetLength(SnapOffset(LastPage() + 1));
  for (int page = 0; const Handle<Node>& card : view_.AllObjLobby) {
    card->box.anchor = {0, 0.5f};
    // Anchored at the left edge, each card's position lies half a page past its snap offset.
    card->SetPosition({SnapOffset(page++) + page_size_ / 2, 0});
  }
}

void TablePager::SetPage(int aPageIndex) {
  // Stops a glide under way, which would pull the offset away again on the next update.
  _lerp = false;
  Choose(aPageIndex);
  scroll_->SetOffset(SnapOffset(_currentPage));
  ScalePages(1);
  SetPageSelection(_currentPage);
}

void TablePager::LerpToPage(int aPageIndex) {
  Choose(aPageIndex);
  _lerpTo = SnapOffset(_currentPage);
  _lerp = true;
}

void TablePager::Choose(int page) {
  // The clamp lets callers ask for one page past either end; they then stay where they are.
  // Listeners are told even if the page is the same, and before a glide has arrived.
  _currentPage = std::clamp(page, 0, LastPage());
  SetButtonState();
  onPageSelect.Raise(_currentPage);
}

void TablePager::NextScreen() {
  if (CanPlaySlideSound()) _CardSwipe.Play();
  LerpToPage(_currentPage + 1);
}

void TablePager::PreviousScreen() {
  LerpToPage(_currentPage - 1);
  if (CanPlaySlideSound()) _CardSwipe.Play();
}

void TablePager::OnUpdate() {
  if (_lerp) Glide();
}

void TablePager::Glide() {
  constexpr float kNearEnough = 0.5f;
  // Within half a unit the glide ends, and a share of 1 lands exactly on the target. Before that
  // each frame covers part of the remaining way: a rate of 10 at 0.02 s a frame covers a fifth.
  _lerp = std::abs(_lerpTo - scroll_->offset()) >= kNearEnough;
  const float share = _lerp ? Clamp01(decelerationRate * DeltaTime()) : 1;
  scroll_->SetOffset(Lerp(scroll_->offset(), _lerpTo, share));
  SetPageSelection(GetNearestPage());
  ScalePages(share);
}

void TablePager::ScalePages(float share) const {
  // The chosen card grows from its present scale towards 1 by `share`; the others go straight to
  // the smaller scale.
  for (int page = 0; const Handle<Node>& card : view_.AllObjLobby)
    card->SetScale(page++ == _currentPage ? Lerp(card->scale.x, 1, share) : kAsideScale);
}

// An offset of 1.5 pages gives 1 and 1.6 gives 2; the clamp covers offsets dragged past the ends.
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
  // A quick, short flick turns the page even if the nearest is still the old one. A drag of a full
  // page or more is settled by the nearest page instead.
  const bool is_fast_swipe = Time().real_now - _timeStamp < fastSwipeThresholdTime &&
                             std::abs(difference) > fastSwipeThresholdDistance &&
                             std::abs(difference) < page_size_;
  if (!is_fast_swipe) return LerpToPage(GetNearestPage());
  if (difference > 0) return NextScreen();
  PreviousScreen();
}

// Early in a glide the nearest page is still the old one, so further notches are dropped until the
// offset comes nearer to the destination.
void TablePager::OnWheel(float notches_up) {
  // A wheel reports many notches in a row: one page at a time.
  if (GetNearestPage() != _currentPage) return;
  if (notches_up < 0) NextScreen();
  if (notches_up > 0) PreviousScreen();
}

void TablePager::InitPageSelection() {
  _previousPageSelectionIndex = startingPage;
  for (const Handle<Image>& icon : view_.pageSelectionIcons) ShowAtOwnSize(*icon, view_.unselectedPage);
}

void TablePager::SetPageSelection(int page) {
  const int previous = std::exchange(_previousPageSelectionIndex, page);
  // Clears the old icon first, so that the icon ends up selected when both indices are the same.
  // There must be an icon for each page.
  ShowAtOwnSize(*view_.pageSelectionIcons[previous], view_.unselectedPage);
  ShowAtOwnSize(*view_.pageSelectionIcons[page], view_.selectedPage);
}

void TablePager::SetButtonState() const {
  view_.prevButton->SetInteractable(_currentPage > 0);
  view_.nextButton->SetInteractable(_currentPage < LastPage());
}

}  // namespace carrom

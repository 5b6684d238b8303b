// A carousel that snaps to its pages.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "shell/audio/audio_ref.h"

namespace carrom {

/// Sits on a scroll view, lays one page of the view's size beside the other and always comes to rest on one.
/// It goes back to `startingPage` whenever it is shown.
class TablePager final : public Component {
 public:
  struct View {
    std::vector<Handle<Node>> AllObjLobby;  ///< The pages: children of the view's content.
    Handle<Button> prevButton;
    Handle<Button> nextButton;
    std::vector<Handle<Image>> pageSelectionIcons;  ///< One for each page.
    Picture unselectedPage = nullptr;
    Picture selectedPage = nullptr;
  };

  /// A page has been chosen; the glide to it may only be beginning.
  static inline Event<int> onPageSelect;

  explicit TablePager(View view) : view_(std::move(view)) {}

  void NextScreen();
  void PreviousScreen();
  void LerpToPage(int aPageIndex);

 private:
  static constexpr int startingPage = 0;
  /// A swipe that is over within this many seconds and longer than this many design pixels turns a page.
  static constexpr float fastSwipeThresholdTime = 0.3f;
  static constexpr float fastSwipeThresholdDistance = 100;
  static constexpr float decelerationRate = 10;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  void OnWheel(float notches_up);

  void SetPagePositions();
  void SetPage(int aPageIndex);
  void Choose(int page);
  void Glide();
  /// The current page grows by that share of the way to its full size; the others are small.
  void ScalePages(float share) const;
  int GetNearestPage() const;
  void InitPageSelection();
  void SetPageSelection(int page);
  void SetButtonState() const;
  bool CanPlaySlideSound() const { return _currentPage < LastPage(); }
  int LastPage() const { return static_cast<int>(view_.AllObjLobby.size()) - 1; }
  float SnapOffset(int page) const { return static_cast<float>(page) * page_size_; }

  View view_;
  Handle<ScrollView> scroll_;
  AudioRef _CardSwipe{"CardSwipe"};
  float page_size_ = 0;
  int _currentPage = 0;
  int _previousPageSelectionIndex = 0;
  bool _lerp = false;  ///< It is gliding to the offset `_lerpTo`.
  float _lerpTo = 0;
  double _timeStamp = 0;
  float _startPosition = 0;
};

}  // namespace carrom

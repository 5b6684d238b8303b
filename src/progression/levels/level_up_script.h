// Turning experience into levels.
#pragma once

#include "shell/ui/popup.h"

namespace carrom {

/// Keeps the home screen's level and experience bar up to date, and opens a popup for each whole level of
/// experience. Collecting it raises the level and pays diamonds.
class LevelUpScript final : public Component {
 public:
  static inline Handle<LevelUpScript> Instance;
  static constexpr int kDiamonds = 20;

  struct View {
    Handle<Popup> LevelUpCanvas;
    Handle<Animator> BgAnim;  ///< Its clip "In" celebrates a level.
    Handle<Label> LevelNotxt;
    Handle<Label> LevelCointxt;
    Handle<Node> StartPositionCoinAnim;  ///< Where the diamonds fly from.
    Handle<Button> Collect;
    Handle<Button> Collect2x;
    Handle<Label> HomeScreenLevelTxt;
    Handle<Image> HomeScreenXpFillValue;
  };

  explicit LevelUpScript(View view) : view_(std::move(view)) {}

  void CollectMethod();
  void DoubleCollectLevelupCoinMethod();
  /// Puts the level off until the home screen is next loaded.
  void CloseCanvas();

 private:
  void OnCreate() override;
  void OnStart() override { SetLevelXpData(); }
  void OnUpdate() override;

  void XpRelatedused();
  void SetLevelXpData();
  void settextLevelPopup();
  void ShowLevel(int level);
  void OfferButtons(bool offered);

  void AddLevelupVideoMethod() { LevelUpVideo = true; }
  void VDCRecivedLevelCoinMethod() { RaiseLevel(2 * kDiamonds); }
  /// Does nothing unless a level is on offer.
  void RaiseLevel(int diamonds);
  void CloseLevelupcanvas() { view_.LevelUpCanvas->Close(); }

  View view_;
  bool LevelUpVideo = false;   ///< A video has earned a doubled collect, which the next frame pays.
  bool FistTimeLevel = false;  ///< A level has been offered and not collected; experience is not watched.
};

}  // namespace carrom

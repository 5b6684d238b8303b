/*
 * Runs the popup in which watched videos fill a bar towards a free diamond. ShowFreediamondPopup
 * draws the count that free_diamond keeps, CountVideo moves the bar for a newly finished video,
 * and the video that completes the set leads on to GiveFreeDiamond once the bar has filled. The
 * count and the rest time belong to free_diamond, and the view is redrawn from them.
 */
#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "progression/shop/ui_chest_pop_up.h"
#include "shell/audio/audio_ref.h"
#include "shell/services/rewarded_video.h"
#include "shell/ui/toast_message.h"

namespace carrom {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kLingerSeconds = 2.5f;

float FillOf(int videos) { return static_cast<float>(videos) / free_diamond::kVideosNeeded; }

}  // namespace

void UIChestPopUp::ShowFreediamondPopup() {
  const FreeDiamondView& view = view_.freeDiamondPopup;
  // GiveFreeDiamond leaves a delayed call behind; if the popup is shown again within those 2.5
  // seconds, that call must not reach it.
  Cancel(&UIChestPopUp::FreediamonOnHidePopUp);
  view.FreeDiamondFillImage->fill = FillOf(free_diamond::VideosWatched());
  ShowTicks(free_diamond::VideosWatched());
  view.watch->SetInteractable(true);
  view.DiamondIcon->SetTrigger("Wait");
  view.popup->Open();
}

void UIChestPopUp::WatchVideoFreeDiamond() { RequestRewardedVideo(VideoPurpose::WatchVideoFreeDiamond); }

void UIChestPopUp::StoreTimeDisplayBtnMethod() {
  ShowToast("Free Diamonds will be unlocked shortly. Please try again later.");
}

void UIChestPopUp::CountVideo() {
  const std::optional<OwedReward> diamond = free_diamond::CountVideo();
  // When a diamond is earned the bar is sent to the full count without reading the count back, so
  // it ends at exactly 1.
  const int videos = diamond ? free_diamond::kVideosNeeded : free_diamond::VideosWatched();
  view_.freeDiamondPopup.watch->SetInteractable(!diamond);
  Play(tween::Fill(view_.freeDiamondPopup.FreeDiamondFillImage, FillOf(videos), kFillSeconds)
           .Then([this, videos, diamond] {
             ShowTicks(videos);
             if (diamond) GiveFreeDiamond(*diamond);
           }));
}

void UIChestPopUp::GiveFreeDiamond(const OwedReward& diamond) {
  diamond.Pay();
  PlaySound("Diamond");
  view_.freeDiamondPopup.DiamondIcon->SetTrigger("Won");
  After(kLingerSeconds, &UIChestPopUp::FreediamonOnHidePopUp);
  PlayModeAchivment::Achiv18Method();
  Achivements::Refresh();
}

void UIChestPopUp::ShowTicks(int videos) const {
  // With videos = 2, icons 0 and 1 go on and later ones go off.
  for (int video = 0; video < free_diamond::kVideosNeeded; ++video)
    view_.freeDiamondPopup.Adicon[video]->SetActive(video < videos);
}

void UIChestPopUp::ShowRest() const {
  const FreeDiamondView& view = view_.freeDiamondPopup;
  const int seconds = free_diamond::SecondsOfRest();
  view.StoreFreeDiamondBtn->node().SetActive(seconds == 0);
  view.StoreTimeDisplayBtn->node().SetActive(seconds > 0);
  if (seconds > 0) kit::CaptionOf(*view.StoreTimeDisplayBtn).text = free_diamond::RestText(seconds);
}

}  // namespace carrom

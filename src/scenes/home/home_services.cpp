/*
 * Attaches the leaderboard opener to its button and builds the dialog that offers coins for a
 * video. The dialog has a button to decline, and a separate component on the well drives the text
 * beside the video icon.
 */
#include "scenes/home/home_services.h"

#include "shell/services/ads_manager.h"
#include "shell/services/leaderboard.h"
#include "shell/services/rewarded_offer.h"

namespace carrom {
namespace {

void BuildRewardedOffer(Node& screen) {
  const kit::TitledPopup dialog =
      kit::Dialog(screen, "Offer", "Bonus Coins", {860, 960}, theme::order::kDialog);
  Node& paper = dialog.content;
  kit::Rays(paper, at::Top(0, 190, 460, 460), theme::kReward);
  kit::Art(paper, "Heaps/Coins1", at::Top(0, 170, 360, 300));
  // The text takes the amount from AdsManager, so the promise changes with the constant.
  const std::string coins = std::to_string(AdsManager::kRewardedInterstitialCoins);
  kit::Text(paper, "Watch a short video\nand get " + coins + " coins!", at::Top(0, 420, 700, 130),
            theme::kBodyInk.Sized(46));

  Node& well = kit::Panel(paper, "UI/PaperWell", at::Top(0, 560, 600, 100));
  kit::Art(well, kit::kVideoIcon, at::Left(66, 0, 72, 72));
  // The label starts empty and is handed to the controller, which lives on the well around it.
  well.Add<ReWArdInterstialAdController>(kit::Text(well, "", at::Fill(110, 0, 30, 0), theme::kInk.Sized(44)));

  // Added before the decline button, whose handler is a method of it.
  auto& offer = dialog.popup.node().Add<RewardInterstialCanvas>(dialog.popup);
  kit::TextButton(paper, "OfferDecline", at::Bottom(0, -74, 400, 132), kit::Tone::kNeutral, "No thanks")
      .OnClick(offer, &RewardInterstialCanvas::CoindiamonOnHidePopUp);
}

}  // namespace

void BuildHomeServices(const HomeLayout& home) {
  home.leaderboard.button->node().Add<LeaderboardOpener>();
  BuildRewardedOffer(*home.screen);
}

}  // namespace carrom

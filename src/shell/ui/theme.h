// The game's look: its colours, its type, its measures and what lies over what.
#pragma once

#include "engine/graphics/text_style.h"
#include "shell/prelude.h"

namespace carrom::theme {

inline constexpr Color kPlum = Color::Hex(0x2B1230);  ///< Outlines, and ink on paper.
inline constexpr Color kWell = Color::Hex(0x08243A);
inline constexpr Color kTable = Color::Hex(0x0E6379);
inline constexpr Color kPaper = Color::Hex(0xFFF3D9);
inline constexpr Color kReward = Color::Hex(0xFFC933);
inline constexpr Color kGo = Color::Hex(0x58C431);
inline constexpr Color kNeutral = Color::Hex(0x2E9BF5);
inline constexpr Color kAlert = Color::Hex(0xE8304A);
inline constexpr Color kVideo = Color::Hex(0x8B45E6);
inline constexpr Color kMist = Color::Hex(0xA9DCE6);        ///< Quiet text on the cloth.
inline constexpr Color kBannerRoom = Color::Hex(0x061A2E);  ///< What lies under the banner.
inline constexpr Color kScrim = Color::Hex(0x05101F, 0.65f);

// White lettering with an outline.
inline constexpr TextStyle kTitle{.font = "Lato-Black", .size = 64, .outline = 0.11f, .outline_color = kPlum};
inline constexpr TextStyle kButton = kTitle.Sized(48);
inline constexpr TextStyle kName = kTitle.Sized(36);
inline constexpr TextStyle kLabel = kTitle.Sized(28);
/// A player's name, as long as the player likes, is cut short rather than shrunk below the labels beside it.
inline constexpr float kLeastName = kLabel.size;
/// Names and figures on paper.
inline constexpr TextStyle kInk{.font = "Lato-Black", .size = 36, .color = kPlum};
/// Sentences, on dark ground and on paper.
inline constexpr TextStyle kBody{.font = "Quicksand-Bold", .size = 36, .color = kPaper, .wraps = true};
inline constexpr TextStyle kBodyInk = kBody.Colored(kPlum);

// In design pixels.
inline constexpr float kMargin = 30;
inline constexpr float kBannerHeight = 135;  ///< The bottom of every screen belongs to the banner.
inline constexpr Vec2 kLeastTouch{120, 120};

/// Values of `Node::order`, from back to front. The world's own run from 0 to 99.
namespace order {
inline constexpr int kBackdrop = -100;
inline constexpr int kScreen = kCanvasOrder;
inline constexpr int kPanel = 200;  ///< Covers the screen it was opened from.
inline constexpr int kPopup = 300;
inline constexpr int kDialog = 400;  ///< Opens over a popup.
inline constexpr int kFlight = 500;  ///< Rewards on their way to a counter.
inline constexpr int kNotice = 600;  ///< Drops in to tell of an achievement.
inline constexpr int kLoading = 700;
}  // namespace order

}  // namespace carrom::theme

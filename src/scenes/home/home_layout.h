// The frame of the home scene, into which each feature builds its own part.
#pragma once

#include <array>

#include "shell/ui/kit.h"

namespace carrom {

/// One entry of the footer.
struct HomeTab {
  Handle<Node> page;  ///< Between the header and the footer.
  Handle<Button> button;
  Handle<Node> idle_look;
  Handle<Node> selected_look;
  kit::BadgeView badge;
};

/// A round button beside the logo.
struct SideButton {
  Handle<Button> button;
  kit::BadgeView badge;
};

/// A counter of the header; all of it is one button.
struct HeaderCounter {
  Handle<Button> button;
  kit::AmountView view;
};

/// Everything that is on the home screen at rest, not yet bound to anything.
struct HomeLayout {
  enum Tab { kHome, kShop, kEquipment, kAchievements, kTabCount };

  /// The whole screen, always shown: the parent of popups and controllers.
  Handle<Node> screen;
  /// Everything below the header: the parent of pages that leave the counters in sight.
  Handle<Node> below_header;
  /// Between the header and the footer: the parent of the tabs' pages.
  Handle<Node> pages;
  std::array<HomeTab, kTabCount> tabs;

  // The header.
  Handle<Node> header;
  Handle<Button> profile;
  kit::PortraitView portrait;
  Handle<Label> name;
  Handle<Label> level;
  kit::BarView experience;
  HeaderCounter coins;
  HeaderCounter diamonds;
  Handle<Button> settings;

  // The home tab.
  SideButton wheel;
  SideButton free_coins;
  SideButton lucky_shot;
  SideButton leaderboard;
  Handle<Node> modes;      ///< 1080 by 700, for the three variants and pass-and-play.
  Handle<Node> chest_row;  ///< 1020 by 260, for the four slots.
};

HomeLayout BuildHomeLayout(Node& canvas);

}  // namespace carrom

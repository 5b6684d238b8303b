// What the desktop's own pages are drawn with. They lie over the whole game, and run on real time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/node.h"

namespace platform::overlay {

/// Values of `Node::order`, above all of the game's.
enum Layer { kBanner = 1000, kPage, kAdCard, kToast };

inline constexpr engine::Color kPlum = engine::Color::Hex(0x2B1230);
inline constexpr engine::Color kPaper = engine::Color::Hex(0xFFF3D9);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFC933);
inline constexpr engine::TextStyle kHeading{
    .font = "Lato-Black", .size = 54, .outline = 0.11f, .outline_color = kPlum};
inline constexpr engine::TextStyle kSentence{
    .font = "Quicksand-Bold", .size = 36, .color = kPaper, .wraps = true};

/// A node on `layer` that outlives scenes.
engine::Node& AddRoot(std::string name, const engine::Box& box, Layer layer);
engine::Image& AddPicture(engine::Node& parent, std::string_view path, const engine::Box& box);
engine::Label& AddText(engine::Node& parent, std::string text, const engine::Box& box,
                       const engine::TextStyle& style);

/// A sheet of paper in a golden frame under a ribbon. Its cross is the button `close_name`.
engine::Node& AddSheet(engine::Node& parent, std::string title, const engine::Box& box,
                       std::string close_name, std::function<void()> close);

/// Makes `node` spring up to its full size each time it is shown.
void SpringUp(engine::Node& node);

}  // namespace platform::overlay

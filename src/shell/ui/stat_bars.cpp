/*
 * Builds rows of pips and fills them from statistics. StatBars divides the height of its box among
 * the rows, BuildRow lays three strips over an empty one in each, and Show sets how far each strip
 * is filled. The strips overlap and all start from the same end, so their stacking decides which
 * colour is seen at a pip.
 */
#include "shell/ui/stat_bars.h"

#include "shell/data/keys.h"

namespace carrom::kit {
namespace {

constexpr std::array<const char*, kStatCount> kStatNames{"Force", "Aim", "Time"};
constexpr Color kRising = Color::Hex(0xA4EC3C);

float FillOf(int steps) { return static_cast<float>(steps) / kBarSteps; }

Image& Pips(Node& parent, std::string_view path, const Box& box) {
  Image& pips = Art(parent, path, box);
  pips.fit = Image::Fit::kStretch;
  return pips;
}

StatBarsView::Row BuildRow(Node& row, const std::string& name) {
  constexpr float kNamedFrom = 480;
  const auto [width, height] = row.Size();
  const TextStyle style = theme::kLabel.Sized(std::max(24.f, height * 0.64f));
  // Without a name the width is 0, and the strip starts right after the icon. In a row 50 high the
  // type is 32, which makes a name 102.4 wide.
  const float name_width = width >= kNamedFrom ? style.size * 3.2f : 0;
  const float total_width = style.size * 1.6f;

  Art(row, "Icons/" + name, at::Left(height / 2, 0, height, height));
  if (name_width > 0)
    Text(row, name, at::Left(height + 6 + name_width / 2, 0, name_width, height),
         style.Aligned(Align::kLeft));
  const float margin = height * 0.17f;
  Node& strip =
      Pips(row, "UI/PipsEmpty", at::Fill(height + 6 + name_width, margin, total_width, margin)).node();
  // Made from back to front: the preview first, then the other two in the order written, which a
  // braced list guarantees.
  Image& preview = Pips(strip, "UI/PipsUpgrade", at::Fill());
  return {preview, Pips(strip, "UI/PipsPower", at::Fill()), Pips(strip, "UI/PipsStriker", at::Fill()),
          Text(row, "", at::Right(-total_width / 2, 0, total_width, height), style)};
}

}  // namespace

// With 5 from the striker, 2 from the power and an upgrade here, the layers fill to 5, 7 and 8
// steps, so two violet pips and a green one show beyond the gold. An empty `upgrade` equals no
// statistic and leaves every preview at 0.
void StatBarsView::Show(const Stats& striker, const Stats& power, std::optional<Stat> upgrade) const {
  for (int stat = 0; stat < kStatCount; ++stat) {
    const Row& row = rows[stat];
    const int total = striker[stat] + power[stat];
    row.striker->fill = FillOf(striker[stat]);
    row.with_power->fill = FillOf(total);
    row.preview->fill = upgrade == stat ? FillOf(total + 1) : 0;
    row.total->text = std::to_string(total);
    // Past the twelfth pip only the figure can tell which statistic would rise.
    row.total->color = upgrade == stat ? kRising : kWhite;
  }
}

StatBarsView StatBars(Node& parent, const Box& box) {
  StatBarsView view{.root = parent.AddChild("Statistics", box)};
  const float height = view.root->Size().y / static_cast<float>(kStatCount);
  for (int stat = 0; stat < kStatCount; ++stat) {
    view.rows[stat] = BuildRow(
        view.root->AddChild(kStatNames[stat], at::TopStrip(height * static_cast<float>(stat), height)),
        kStatNames[stat]);
  }
  return view;
}

}  // namespace carrom::kit

#include "bench/timing.h"
#include "engine/ui/scroll_view.h"
#include "progression/equipment/item_keys.h"

namespace carrom {
namespace {

/// Frames of one list while it scrolls from end to end, with every item owned, which is when cards show the
/// most.
void EquipmentScroll(benchmark::State& state, const char* button, const char* list_name) {
  constexpr float kPixelsPerFrame = 40;
  Driver game;
  for (const ItemKind kind : kItemKinds) {
    for (const Item item : AllOf(kind)) inventory::OwnedKey(item).Set();
  }
  for (const char* control : {"EquipmentTab", button}) {
    game.Tap(control);
    game.Wait(1);
  }
  ScrollView& list = *Scene().canvas().Find(list_name)->Get<ScrollView>();
  TimeFrames(state, game,
             [&list] { list.SetOffset(std::fmod(list.offset() + kPixelsPerFrame, list.MaxOffset())); });
}
BENCHMARK_CAPTURE(EquipmentScroll, strikers, "Strikers", "StrikerList")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EquipmentScroll, powers, "Powers", "PowerList")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EquipmentScroll, pucks, "Pucks", "PuckList")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carrom

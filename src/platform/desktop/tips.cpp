/*
 * Loads the tips, with their pictures, on the first request and then hands them out in a circle.
 */
#include "platform/desktop/tips.h"

#include "engine/app.h"
#include "engine/storage/json.h"

namespace platform {
namespace {

struct Tips {
  Tips() {
    const engine::Json table = engine::LoadData("Tips")["tips"];
    for (const engine::Json& tip : table.Items()) {
      all.push_back({tip["title"].Text(), tip["text"].Text(), engine::LoadPicture(tip["picture"].Text())});
    }
    table.Require(!all.empty(), "must not be empty");
    next = engine::CosmeticRandom().Int(0, static_cast<int>(all.size()));
  }

  std::vector<Tip> all;
  std::size_t next = 0;
};

}  // namespace

const Tip& NextTip() {
  Tips& tips = engine::Shared<Tips>();
  // The counter only grows and the remainder picks the tip: with 3 tips, 5 gives index 2 and 6
  // gives 0.
  return tips.all[tips.next++ % tips.all.size()];
}

}  // namespace platform

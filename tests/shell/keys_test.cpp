/*
 * Checks the typed keys against the raw store beneath them, in both directions: values set through
 * a key are looked up by their stored name, and raw values planted under a name are read back
 * through a key. Time moves by the virtual clock. A last case, which needs no running game, checks
 * how amounts are abbreviated.
 */
#include "shell/data/keys.h"

#include "engine/storage/store.h"
#include "shell/data/number_text.h"
#include "support/engine_test.h"

namespace carrom {
namespace {

using namespace engine;
using KeysTest = EngineTest;

TEST_F(KeysTest, AreStoredUnderTheirNamesWithTheirTypes) {
  keys::PlayerShooterForce(12).Set(4);
  keys::ChestType(2).Set("Gold");
  keys::QuestsOpen(0).Set();
  keys::PlayerPowerAimValue.Set(1);
  Restart();
  EXPECT_EQ(app->store().Find<std::int64_t>("PlayerShooter12Force"), 4);
  EXPECT_EQ(app->store().Find<std::string>("Chest2Type"), "Gold");
  // Set without a value writes 10, so a raw 1 is not the mark of a set flag, as RateCompleted
  // shows in the next test.
  EXPECT_EQ(app->store().Find<std::int64_t>("Quests0Open"), 10);
  EXPECT_EQ(app->store().Find<double>("PlayerPowerAimValue"), 1);
}

TEST_F(KeysTest, ReadWhateverIsStoredAsSomethingUsable) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Stored kinds do not stand in for each other: the integer 1 counts up to 2 and is a usable
  // index, yet reads 0 as a bar, while 0.5 is a bar but counts as 0, so Add gives 1. At kMost, Add
  // stays put instead of overflowing.
  const struct {
    Store::Value stored;
    int counted_up;
    int index;
    float bar;
  } cases[] = {{1, 2, 1, 0},
               {42, 43, 0, 0},
               {-3, 1, 0, 0},
               {kMost, kMost, 0, 0},
               // Beyond what the game writes, a value is no value: it takes the default.
               {std::int64_t{1} << 40, 1, 0, 0},
               {std::numeric_limits<std::int64_t>::max(), 1, 0, 0},
               {"10", 1, 0, 0},
               {0.5, 1, 0, 0.5f},
               {2.0, 1, 0, 2},
               {2.5, 1, 0, 0},
               {-1e300, 1, 0, 0},
               {1e300, 1, 0, 0}};
  for (const auto& [stored, counted_up, index, bar] : cases) {
    SCOPED_TRACE(testing::PrintToString(stored));
    for (const char* key : {"Quest2Used", "PlayerShooterSelected", "PlayerShooterAimValue", "RateCompleted"})
      app->store().Set(key, stored);
    EXPECT_EQ(keys::QuestUsed(2).Add(), counted_up);
    EXPECT_EQ(keys::PlayerShooterSelected.Get(), index);
    EXPECT_EQ(keys::PlayerShooterAimValue.Get(), bar);
    EXPECT_FALSE(keys::RateCompleted.IsSet());
  }
}

TEST_F(KeysTest, APointInTimeIsPackedInUtcAndCountsWholeSeconds) {
  clock = VirtualClock(std::chrono::sys_days{}, std::chrono::hours(5));
  const TimeKey key = keys::ChestTimeStart(1);
  key.SetNow();
  // 621355968000000000 ticks, which is 1 January 1970, less 2 to the 63rd.
  EXPECT_EQ(app->store().Find<std::string>("Chest1TimeStart"), "-8602016068854775808");
  clock.Advance(90.9);
  EXPECT_EQ(key.SecondsSince(), 90);

  // "-1" does parse, but adding 2 to the 63rd back gives a tick count far beyond the year 9999.
  for (const char* text : {"", "yesterday", "-86020x", "-1", "99999999999999999999"}) {
    app->store().Set("Chest1TimeStart", text);
    EXPECT_EQ(key.SecondsSince(), TimeKey::kLongAgo) << text;
  }
}

TEST(NumberText, AbbreviatesFromTenThousand) {
  const std::pair<double, const char*> cases[] = {{0, "0"},          {999, "999"},      {9999, "9,999"},
                                                  {10000, "10.00K"}, {12345, "12.35K"}, {1e6, "1.00M"},
                                                  {2.5e9, "2.50B"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Abbreviated(amount), text);
}

}  // namespace
}  // namespace carrom

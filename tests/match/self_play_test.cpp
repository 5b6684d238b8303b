/*
 * Plays whole matches from a seed and reads back the report they write, then breaks running
 * matches on purpose to hear the referee complain. The report holds one JSON object a line, with
 * the scores in the last line but one and the winner in the last, and the checks rely on that
 * order.
 */
#include "selfplay/self_play.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/storage/json.h"
#include "selfplay/referee.h"
#include "support/match_test.h"

namespace carrom {
namespace {

/// The report, without the time that it took.
std::string ReportOf(const MatchSetup& setup, std::uint64_t seed) {
  std::ostringstream out;
  PlayWholeMatch(setup, seed, out);
  // Wall time differs from run to run, so the text is cut at the last "wall_s" and the closing
  // brace lost with it is put back. Without this, two reports of the same seed could not be
  // compared.
  return out.str().substr(0, out.str().rfind(",\"wall_s\"")) + "}";
}

class SelfPlay : public testing::TestWithParam<std::tuple<Variant, int>> {};

TEST_P(SelfPlay, TwoPlayersReachAWinner) {
  const auto [variant, table] = GetParam();
  std::istringstream lines(ReportOf({variant, table}, 5));
  std::vector<Json> events;
  for (std::string line; std::getline(lines, line);) events.push_back(Json::Parse(line, "report"));

  const int winner = events.back()["winner"].Int(0, 1);
  // Tables 0 and 3 ask for 120 and 160 points in free style, and for 6 and 9 in the other
  // variants. Another table in the list below would need its own number here.
  const int winning_score = variant == Variant::kFreeStyle ? (table == 0 ? 120 : 160) : (table == 0 ? 6 : 9);
  EXPECT_GE(events[events.size() - 2]["scores"].Items(2)[winner].Int(), winning_score);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SelfPlay,
                         testing::Combine(testing::Values(Variant::kDiscPool, Variant::kCarromGame,
                                                          Variant::kFreeStyle),
                                          testing::Values(0, 3)));

TEST(SelfPlaySeed, DecidesTheWholeMatch) {
  const std::string report = ReportOf({}, 8);
  EXPECT_EQ(ReportOf({}, 8), report);
  EXPECT_NE(ReportOf({}, 9), report);
}

TEST_F(MatchTest, TheRefereeSeesWhatGoesWrong) {
  // The faults are functions because each must act on the match that Start() has just set up, with
  // the referee already watching.
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"left the board",
       [] {
         Piece('W').node().SetWorldPosition(InWorld({4, 0}));
       }},
      {"overlapping",
       [] {
         // Held where they are, or the physics would part them.
         CarromMen& lying = Piece('B');
         CarromMen& on_top = Piece('W');
         lying.body().kinematic = on_top.body().kinematic = true;
         on_top.node().SetWorldPosition(lying.position());
       }},
      {"two places", [] { Match()._Player[0].Stack(Piece('W'), {}); }},
      {"neither", [] { Piece('W').pIsPotted = true; }},
      {"stalled", [] { Match().StopTimer(); }}};
  for (const auto& [complaint, fault] : faults) {
    Start();
    Referee referee;
    fault();
    WaitAtMost(61, [&] { return !referee.failure().empty(); });
    EXPECT_THAT(referee.failure(), testing::HasSubstr(complaint));
  }
}

}  // namespace
}  // namespace carrom

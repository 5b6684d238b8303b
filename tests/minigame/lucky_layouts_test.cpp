/*
 * Checks the Lucky Shot mini game and its table of layouts: that each layout can be won, that the
 * cycle through them wraps round, that the prize does not hang on timing or order, and that faulty
 * tables are refused. The play tests open a layout, take a planned shot and wait for the prize,
 * where 5000 is the highest. The current layout is a stored key, so it carries over from one visit
 * to the next.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "minigame/lucky_shot/layouts.h"
#include "minigame/lucky_shot/mini_game_start_manager.h"
#include "minigame/lucky_shot/mini_game_ui_handler.h"
#include "selfplay/lucky_shot.h"
#include "support/game_test.h"

namespace carrom {
namespace {

using LuckyLayouts = GameTest;

// One for each layout, found by carrom-lucky-search.
constexpr LuckyShotPlan kWinningShots[] = {
    {-1.62f, 50.82f, 0.45f}, {1.62f, 121.91f, 0.45f}, {-1.62f, 35.22f, 0.6f}, {-1.08f, 81.75f, 0.6f},
    {1.62f, 140.76f, 0.8f},  {1.62f, 130.16f, 0.45f}, {1.62f, 102.83f, 0.8f}, {1.08f, 94.36f, 0.45f},
    {1.62f, 151.51f, 0.6f},  {1.62f, 110.25f, 0.45f},
};

TEST_F(LuckyLayouts, EachHasAShotThatWinsTheTopPrizeOnEveryScreenAndAfterEveryVariant) {
  ASSERT_EQ(Shared<LuckyShotLayouts>().AllPuckPos.size(), std::size(kWinningShots));
  const std::pair<Vec2, Variant> cases[] = {{{1080, 1920}, Variant::kDiscPool},
                                            {{1080, 2160}, Variant::kCarromGame},
                                            {{1080, 2400}, Variant::kFreeStyle},
                                            {{720, 1600}, Variant::kDiscPool}};
  for (const auto& [screen, variant] : cases) {
    options().screen = screen;
    Restart();
    // Chosen before the mini game opens, to show that the variant played last has no effect on its
    // board or its pieces.
    Match().SelectVariant(variant);
    for (int layout = 0; const LuckyShotPlan& shot : kWinningShots) {
      SCOPED_TRACE(testing::Message() << "layout " << layout << " on a screen " << screen.y << " high");
      // The count goes up here, after the trace above has named the layout, and not in the loop's
      // header.
      OpenLuckyShot(*this, layout++);
      EXPECT_NEAR(Striker::Instance->position().y, BoardGeometry::Instance->posmin->WorldPosition().y, 0.001);
      TakeLuckyShot(*this, shot);
      EXPECT_EQ(AwaitLuckyPrize(*this), 5000);
    }
  }
}

TEST_F(LuckyLayouts, TheCycleStartsAgainAfterTheLastAndFromAPlacePastTheEnd) {
  const LuckyShotLayouts& layouts = Shared<LuckyShotLayouts>();
  const int count = static_cast<int>(layouts.AllPuckPos.size());
  keys::SelectedMiniGamePosition.Set(count - 1);
  layouts.Advance();
  EXPECT_EQ(keys::SelectedMiniGamePosition.Get(), 0);

  // A stored place past the end falls back to the first layout rather than wrapping. With ten
  // layouts, 15 is played as 0 and not as 5, and the next one is then 1.
  OpenLuckyShot(*this, count + 5);
  EXPECT_EQ(MiniGameTutorialUIHandler::Instance->layout().pucks, layouts.AllPuckPos[0].pucks);
  layouts.Advance();
  EXPECT_EQ(keys::SelectedMiniGamePosition.Get(), 1);
}

TEST_F(LuckyLayouts, TheYellowRingPaysInWhateverOrderTheRingsReport) {
  // Starts in ascending order, so the loop passes through all six orders before next_permutation
  // reports that there are no more.
  std::array order{0, 1, 2};
  do {
    OpenLuckyShot(*this, 0);
    // Far too weak to decide anything. It only gets the attempt going, and the rings are then
    // reported by hand.
    TakeLuckyShot(*this, {0, 90, 0.06f});
    for (const int ring : order) MiniGameTutorialStartManager::Instance->Report(lucky_shot::kRings[ring]);
    EXPECT_EQ(AwaitLuckyPrize(*this), 5000) << testing::PrintToString(order);
  } while (std::ranges::next_permutation(order).found);
}

TEST_F(LuckyLayouts, AQueenAtRestIsNotJudgedWhileAPieceRollsTowardsHer) {
  OpenLuckyShot(*this, 0);
  TakeLuckyShot(*this, {0, 90, 0.06f});
  Wait(0.1);
  const BoardGeometry& board = *BoardGeometry::Instance;
  const Vec2 queen = board.GetPucks(CarromMenType::QUEEN).front()->position();
  const Vec2 towards_target = Normalized(board._Pockets[1]->position() - queen);
  CarromMen& man = *board.GetPucks(CarromMenType::WHITE).front();
  // The man starts two units behind the queen, on the line from the target pocket through her, and
  // rolls at her. The striker is stopped, so he is the only piece moving. Were she judged as soon
  // as she lay still, the prize would be settled before he arrived.
  man.node().SetWorldPosition(queen - towards_target * 2);
  man.body().velocity = towards_target * 5.4f;
  board.striker->body().velocity = {};
  EXPECT_EQ(AwaitLuckyPrize(*this), 5000);
}

TEST(LuckyLayoutTable, ALayoutThatCannotBePlayedIsRefused) {
  // Each entry breaks one rule and keeps the rest in order, so the complaint can only come from
  // that one. In the third, the queen at 0.9 lies just 0.1 from a puck at 1.
  const std::pair<std::string, std::string> cases[] = {
      {R"("target": 4, "queen": [0, 0], "pucks": [[1, 0], [0, 1]])", "layouts[0].target"},
      {R"("target": 0, "queen": [0, 0], "pucks": [[1, 0]])", "2 to 6"},
      {R"("target": 0, "queen": [0.9, 0], "pucks": [[1, 0], [0, 1]])", "overlap"},
      {R"("target": 0, "queen": [2.3, 2.3], "pucks": [[1, 0], [0, 1]])", "pocket"},
  };
  for (const auto& [layout, complaint] : cases) {
    const Json table = Json::Parse(R"({"layouts": [{"striker": 0, )" + layout + "}]}", "LuckyShot.json");
    EXPECT_THAT([&] { LuckyShotLayouts{table}; },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace carrom

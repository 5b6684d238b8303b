/*
 * Checks the verdicts on shots, the piece given up as a penalty, the scores and the board's scale
 * without starting a game. Positions are written as short strings: PieceBox turns letters into
 * pieces, CheckVerdicts builds a Shot from them and passes it to GameRule::Validate, and Summary
 * turns the response back into a string to compare. A table row therefore reads as stack, other
 * stack, potted pieces and expected verdict.
 */
#include <deque>

#include <gmock/gmock.h>

#include "match/board/carrom_men.h"
#include "match/controller/hexa_scale.h"
#include "match/rules/game_rule.h"

namespace carrom {
namespace {

using enum CarromMenType;
using enum Variant;

/// Makes pieces from letters: White, Black (worth 10), Light (black, worth 20), Queen and Striker.
class PieceBox {
 public:
  // The box owns the pieces and the result merely refers to them, so the box must outlive what it
  // made. Each letter must occur in kLetters, because its position there is the index into the
  // other two tables.
  Pieces Make(std::string_view letters) {
    Pieces made;
    for (const char letter : letters) {
      const std::size_t row = kLetters.find(letter);
      made.emplace_back(pieces_.emplace_back(kKinds[row], kValues[row]));
    }
    return made;
  }
  static std::string Letters(const Pieces& pieces) {
    std::string letters;
    // Looks the letter up by value, since Black and Light share a type. A piece worth 20 is found
    // at index 2 and gives L. This works only while the values are all different.
    for (const auto& piece : pieces)
      letters += kLetters[std::ranges::find(kValues, piece->ScoreValue) - kValues];
    return letters;
  }

 private:
  // The three tables run in parallel: a letter, its type and its value stand at the same index.
  static constexpr std::string_view kLetters = "WBLQS";
  static constexpr CarromMenType kKinds[] = {WHITE, BLACK, BLACK, QUEEN, STRIKER};
  static constexpr int kValues[] = {1, 10, 20, 50, 0};

  // A deque keeps its elements in place when more are added at the end; a vector could move them
  // and leave the pieces handed out earlier dangling.
  std::deque<CarromMen> pieces_;
};

/// The flags that are set, then what goes to the shooter (+), to the other side (>) and back (<).
std::string Summary(const RuleResponse& verdict) {
  // The order here is the order of the words in the tables below. The turn's row always holds, so
  // no summary is empty.
  const std::pair<bool, std::string> parts[] = {
      {verdict.pPlayerLostOnInvalidShot, "foul"},
      {verdict.queen_too_early, "early"},
      {verdict.pIsPenalty, "penalty"},
      {verdict.pIsCoverRequired, "must-cover"},
      {verdict.pIsQueenCovered, "covered"},
      {true, verdict.pIsTurnChange ? "pass" : "again"},
      {!verdict._PlayerPucks.empty(), "+" + PieceBox::Letters(verdict._PlayerPucks)},
      {!verdict._OpponentPucks.empty(), ">" + PieceBox::Letters(verdict._OpponentPucks)},
      {!verdict._PucksToReset.empty(), "<" + PieceBox::Letters(verdict._PucksToReset)}};
  std::string summary;
  for (const auto& [holds, text] : parts) {
    if (holds) summary += (summary.empty() ? "" : " ") + text;
  }
  return summary;
}

/// Each side has three men. A stack that ends in "?" holds a queen who awaits her cover.
struct Row {
  std::string_view stack;
  std::string_view other_stack;
  std::string_view potted;
  std::string_view verdict;
};

void CheckVerdicts(Variant variant, std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    PieceBox box;
    const bool pending = row.stack.ends_with('?');
    // Without a question mark find gives npos, and substr then takes the whole stack. In Free
    // Style the shooter plays black, like the other side.
    const Player player{.pCarromStack = box.Make(row.stack.substr(0, row.stack.find('?'))),
                        ._Type = variant == kFreeStyle ? BLACK : WHITE};
    const Player opponent{.pCarromStack = box.Make(row.other_stack), ._Type = BLACK};
    // Black men in both stacks and among the potted are off the board. With BBB, BB and B all six
    // are gone, which leaves 0.
    const auto men_gone = std::ranges::count(
        std::string(row.stack) + std::string(row.other_stack) + std::string(row.potted), 'B');
    const Shot shot{player, opponent, box.Make(row.potted), pending, 3, 3, 6 - static_cast<int>(men_gone)};
    EXPECT_EQ(Summary(GameRule::Validate(variant, shot)), row.verdict)
        << "stacks " << row.stack << " and " << row.other_stack << ", potted " << row.potted;
  }
}

TEST(Verdicts, DiscPool) {
  // The queen needs a white man, potted earlier or in the same shot; otherwise she goes back, as
  // QB with an empty stack shows. When the striker falls, the shooter's own men and the queen
  // return but the other side's stay potted: WSBQ gives >B <WQ.
  CheckVerdicts(kDiscPool, {{"", "", "", "pass"},
                            {"", "", "W", "again +W"},
                            {"", "", "B", "pass >B"},
                            {"", "", "BWW", "again +WW >B"},
                            {"W", "", "WSBQ", "penalty pass >B <WQ"},
                            {"", "", "QW", "covered again +QW"},
                            {"W", "", "QB", "must-cover again +Q >B"},
                            {"", "", "QB", "early pass >B <Q"},
                            {"WQ?", "", "W", "covered again +W"},
                            {"WQ?", "", "B", "pass >B"},
                            {"WQ?", "", "WS", "penalty pass <W"},
                            {"WW", "BB", "WB", "again +W >B"}});
}

TEST(Verdicts, CarromGame) {
  // Potting either side's last man while the queen is neither won nor covered is a foul: WW and
  // then W loses, but not if the other side already holds her. Unlike in disc pool, she may be
  // potted with no man taken before.
  CheckVerdicts(kCarromGame, {{"", "", "", "pass"},
                              {"", "", "WB", "again +W >B"},
                              {"", "", "B", "pass >B"},
                              {"W", "", "WS", "penalty pass <W"},
                              {"", "", "Q", "must-cover again +Q"},
                              {"WW", "", "WQ", "covered again +WQ"},
                              {"WWQ?", "", "W", "covered again +W"},
                              {"Q?", "", "B", "pass >B"},
                              {"WW", "", "W", "foul pass +W"},
                              {"WW", "", "WS", "foul penalty pass <W"},
                              {"WW", "Q", "W", "again +W"},
                              {"", "BB", "B", "foul pass >B"},
                              {"", "BB", "QB", "foul must-cover again +Q >B"},
                              {"Q?", "BB", "WB", "foul covered pass +W >B"},
                              {"QW", "BB", "B", "pass >B"}});
}

TEST(Verdicts, FreeStyle) {
  // Both sides share the six black men, so the foul looks at the last one on the board: after BBB
  // and BB, a further B loses unless the queen is covered with it or already won.
  CheckVerdicts(kFreeStyle, {{"", "", "", "pass"},
                             {"", "", "BB", "again +BB"},
                             {"", "", "BBS", "penalty pass <BB"},
                             {"", "", "Q", "must-cover again +Q"},
                             {"", "", "BQ", "covered again +BQ"},
                             {"Q?", "", "B", "covered again +B"},
                             {"Q?", "", "", "pass"},
                             {"BBB", "BB", "B", "foul pass +B"},
                             {"BBB", "BB", "BQ", "covered again +BQ"},
                             {"BBBQ?", "BB", "B", "covered again +B"},
                             {"BBB", "BBQ", "B", "again +B"}});
}

TEST(Sides, APenaltyCostsTheCheapestNewestPiece) {
  // `chosen` is the index in the stack, or -1 for no piece. In BLBL the cheapest are the two at 0
  // and 2, and the newer one, 2, is given up. A queen alone is given up in Free Style but not in
  // the carrom game.
  const struct {
    Variant variant;
    std::string_view stack;
    int chosen;
  } kRows[] = {{kFreeStyle, "BLBL", 2}, {kFreeStyle, "LLQ", 1}, {kFreeStyle, "Q", 0},
               {kFreeStyle, "", -1},    {kDiscPool, "WWQ", 1},  {kCarromGame, "Q", -1}};
  for (const auto& [variant, stack, chosen] : kRows) {
    PieceBox box;
    const Player player{.pCarromStack = box.Make(stack)};
    // Compares addresses, so a different piece of the same value does not pass.
    EXPECT_EQ(player.Pop(variant), chosen < 0 ? nullptr : player.pCarromStack[chosen].Get()) << stack;
  }
}

TEST(Sides, TheQueenCountsOnlyInFreeStyleAndOnceCovered) {
  PieceBox box;
  const Player player{.pCarromStack = box.Make("LQ")};
  // The flag says that the queen still awaits her cover: 20 for the light man while it is set, 20
  // + 50 once it is not.
  EXPECT_EQ(player.GetScore({kFreeStyle, true}), 20);
  EXPECT_EQ(player.GetScore({kFreeStyle, false}), 70);
  EXPECT_EQ(player.GetScore({kCarromGame, false}), 20);
}

TEST(HexaScale, FollowsTheScreensShape) {
  // The last two screens have the same proportions, 20 to 9, but different scales, so the size in
  // pixels matters as well as the shape.
  EXPECT_EQ(HexaScaleFor({1440, 2560}), 1);
  EXPECT_EQ(HexaScaleFor({1080, 2160}), 0.9f);
  EXPECT_EQ(HexaScaleFor({1080, 2400}), 0.85f);
  EXPECT_EQ(HexaScaleFor({720, 1600}), 0.825f);
}

}  // namespace
}  // namespace carrom

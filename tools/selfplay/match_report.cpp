/*
 * Turns the events of a running match into one JSON line for its start, one for each judged shot
 * and one for its end. A shot is gathered in two halves: judging stores what is known before the
 * verdict, and the change of turn adds the scores and the next side and writes the line. The
 * constructor reads the variant, table and opener from the match, so the match must be set up
 * first. Finish belongs after the game-over event, which supplies the end time and win type.
 */
#include "selfplay/match_report.h"

#include <fmt/format.h>

#include "bot/ai_bot.h"
#include "match/board/carrom_men.h"
#include "match/controller/game_manager.h"

namespace carrom {

MatchReport::MatchReport(std::ostream& out, bool rungs) : out_(out), start_(Time().now), turn_start_(start_) {
  GameManager& match = Match();
  out_ << fmt::format(R"({{"event":"start","variant":"{}","table":{},"opener":{}}})",
                      kVariantNames[static_cast<std::size_t>(match.variant())],
                      match.pSelectedLobbyTableData.ID, IndexOf(match._PlayerTurn))
       << '\n';

  // Each tick moves the stop to the end of its frame, so the last tick before a shot fixes it. A
  // turn begun at 10.00 whose last tick is at 13.98 in a 0.02 s frame gives a think_s of 4.00.
  match.OnTimerTick.Subscribe(*this, [this](Turn, float, float) { timer_stop_ = Time().now + DeltaTime(); });
  match.JudgingEvent.Subscribe(*this, [this] { OnJudging(); });
  match.ChangeTurnEvent.Subscribe(*this, [this](Turn, bool) {
    ReportShot();
    turn_start_ = Time().now;
  });
  // Finish may run later, as it does in PlayWholeMatch, so the time is taken here to keep that
  // wait out of game_s.
  match.GameOverEvent.Subscribe(*this, [this](const Player&, WinType type) {
    end_ = Time().now;
    win_type_ = type;
  });
  if (!rungs) return;
  // The text brings its own leading comma, so ReportShot can append it or nothing after "next" and
  // the JSON stays valid.
  AIBot::Instance->ShotPlayed.Subscribe(
      *this, [this](const BotShot& shot) { rung_ = fmt::format(R"(,"rung":"{}")", NameOf(shot.rung)); });
}

// Runs before the verdict, while _PlayerTurn still names the side that shot. The result is a
// fragment without braces, which ReportShot completes.
void MatchReport::OnJudging() {
  std::vector<std::string> potted;
  for (const auto& piece : Match().mPottedList) {
    potted.push_back(
        fmt::format(R"({{"kind":"{}","value":{}}})", NameOf(piece->_CarromMenType), piece->ScoreValue));
  }
  judged_ =
      fmt::format(R"("side":{},"potted":[{}],"timed_out":{},"think_s":{:.2f})", IndexOf(Match()._PlayerTurn),
                  fmt::join(potted, ","), Match().IsAiming(), timer_stop_ - turn_start_);
}

void MatchReport::ReportShot() {
  // Emptying judged_ on writing means that a shot is reported once, whether the change of turn or
  // Finish gets here first.
  if (!judged_) return;
  const GameManager& match = Match();
  out_ << fmt::format(R"({{"event":"shot",{},"scores":[{},{}],"next":{}{}}})",
                      *std::exchange(judged_, std::nullopt), match._Player[0].pScore, match._Player[1].pScore,
                      IndexOf(match._PlayerTurn), std::exchange(rung_, {}))
       << '\n';
}

void MatchReport::Finish() {
  constexpr const char* kWinTypeNames[] = {"Normal", "Leave", "ConntivityIssue"};
  // Writes the last shot if no change of turn has done so.
  ReportShot();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start_;
  out_ << fmt::format(R"({{"event":"end","winner":{},"win_type":"{}","game_s":{:.1f},"wall_s":{:.3f}}})",
                      IndexOf(Match().mWinningPalyer->side()),
                      kWinTypeNames[static_cast<std::size_t>(win_type_)], end_ - start_, wall.count())
       << std::endl;
}

}  // namespace carrom

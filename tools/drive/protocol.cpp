/*
 * Answers a line of text with a line of JSON. The first word picks an entry of the command table,
 * whose function acts on the driver through a Call. The reply starts as a bare success, and only
 * `look` adds to it. A DriveError from the parsing or the driver becomes a failed reply, while
 * other exceptions go on to the caller.
 */
#include "drive/protocol.h"

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "engine/graphics/camera.h"
#include "match/board/board_geometry.h"
#include "match/striker/striker.h"
#include "shell/data/records.h"
#include "shell/data/wallet.h"

namespace carrom {
namespace {

using Reply = nlohmann::ordered_json;

/// A command as it was given, and what is answered so far.
struct Call {
  Driver& driver;
  // A view into the caller's line, which must outlive the call.
  std::string_view rest;  ///< The line after the command's name.
  Reply reply = {{"ok", true}};
};

constexpr double kLongestWait = 1e7;
constexpr double kLongestJump = 1e10;
constexpr double kFarthestPixel = 1e5;

Vec2 ParsePoint(std::string_view text) {
  const auto coordinate = [](std::string_view word) {
    return static_cast<float>(ParseNumber(word, -kFarthestPixel, kFarthestPixel));
  };
  const float x = coordinate(TakeWord(text));
  // TakeWord has removed x, so y must be all that is left: "5 7 9" leaves "7 9", which is refused,
  // as is a missing y.
  return {x, coordinate(text)};
}

bool ParseSwitch(std::string_view text) {
  if (text != "on" && text != "off") throw DriveError("say on or off");
  return text == "on";
}

Reply ListControls(Driver& driver) {
  Reply controls = Reply::array();
  for (const auto& [name, at] : driver.Controls()) {
    controls.push_back({{"name", name}, {"x", std::lround(at.x)}, {"y", std::lround(at.y)}});
  }
  return controls;
}

Reply ListPieces() {
  Reply pieces = Reply::array();
  // An empty list and not an error, so that `look` also works in scenes without a board.
  if (!BoardGeometry::Instance) return pieces;
  // A copy, so that adding the striker leaves the board's own list alone.
  Pieces all = BoardGeometry::Instance->pieces();
  all.emplace_back(BoardGeometry::Instance->striker);
  for (const auto& piece : all) {
    if (!piece->node().IsShown()) continue;
    // Given in screen pixels, the same measure that `down` and `move` take.
    const Vec2 place = Camera::Main->WorldToScreen(piece->position());
    pieces.push_back({{"kind", NameOf(piece->_CarromMenType)},
                      {"x", std::lround(place.x)},
                      {"y", std::lround(place.y)},
                      {"potted", piece->pIsPotted}});
  }
  return pieces;
}

void Look(Call& call) {
  // Once the game has quit this throws, so the answer is an error and not a half-filled reply.
  call.reply["scene"] = call.driver.SceneName();
  call.reply["coins"] = WholeCoins(wallet::Coins());
  call.reply["diamonds"] = wallet::Diamonds();
  call.reply["texts"] = call.driver.Texts();
  call.reply["controls"] = ListControls(call.driver);
  call.reply["pieces"] = ListPieces();
}

struct Command {
  std::string_view name;
  // Doubles as a rule: empty means that the command takes nothing, and otherwise the text
  // completes the error, as in "wait needs SECONDS".
  std::string_view operands;
  void (*run)(Call&);
};

// Names, texts and paths take the rest of the line whole, so they may contain spaces.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Call& call) { call.driver.Wait(ParseNumber(call.rest, 0, kLongestWait)); }},
    {"clock", "SECONDS",
     [](Call& call) { call.driver.MoveClock(ParseNumber(call.rest, -kLongestJump, kLongestJump)); }},
    {"net", "on|off", [](Call& call) { call.driver.SetNetwork(ParseSwitch(call.rest)); }},
    {"pause", "", [](Call& call) { call.driver.Pause(); }},
    {"resume", "", [](Call& call) { call.driver.Resume(); }},
    {"back", "", [](Call& call) { call.driver.Back(); }},
    {"type", "TEXT", [](Call& call) { call.driver.Type(std::string(call.rest)); }},
    {"down", "X Y", [](Call& call) { call.driver.Down(ParsePoint(call.rest)); }},
    {"move", "X Y", [](Call& call) { call.driver.Move(ParsePoint(call.rest)); }},
    {"up", "", [](Call& call) { call.driver.Up(); }},
    {"tap", "NAME", [](Call& call) { call.driver.Tap(call.rest); }},
    {"picture", "FILE.png", [](Call& call) { call.driver.SavePicture(call.rest); }},
    {"look", "", Look},
};

Reply Run(Driver& driver, std::string_view line) {
  // This also shortens `line` to the operands, which the checks below rely on. An empty line gives
  // an empty name, which no command has.
  const std::string name(TakeWord(line));
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriveError("there is no command \"" + name + '"');
  if (command->operands.empty() && !line.empty()) throw DriveError(name + " takes nothing");
  if (!command->operands.empty() && line.empty())
    throw DriveError(name + " needs " + std::string(command->operands));
  Call call{driver, line};
  command->run(call);
  return call.reply;
}

// Without indentation the reply stays on one line, as line breaks inside strings are escaped.
// Invalid UTF-8 is replaced, where the default would throw.
std::string ToLine(const Reply& reply) { return reply.dump(-1, ' ', false, Reply::error_handler_t::replace); }

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  try {
    // Drops trailing blanks and the carriage return of Windows line ends. For a blank line the
    // search gives npos, and adding 1 wraps it to 0, which leaves nothing.
    return ToLine(Run(driver, line.substr(0, line.find_last_not_of(" \t\r") + 1)));
  } catch (const DriveError& error) {
    return ToLine({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace carrom

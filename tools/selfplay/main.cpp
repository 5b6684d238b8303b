// carrom-selfplay: plays whole matches without a window, and reports them as JSON lines.
#include <iostream>
#include <span>

#include "drive/arguments.h"
#include "selfplay/match_report.h"
#include "selfplay/self_play.h"
#include "shell/data/keys.h"

namespace carrom {
namespace {

// Printed by main after the message of any DriveError that reaches it.
constexpr char kUsage[] =
    "usage: carrom-selfplay [--variant DiscPool|CarromGame|FreeStyle] [--table N] [--matches N] [--seed N] "
    "[--two-players] [--rungs]";

struct Options {
  MatchSetup setup{.two_players = false};
  std::uint64_t matches = 1;
  std::uint64_t seed = 1;
  bool rungs = false;
};

// The index in kVariantNames becomes the enum value, so that array must keep the order of Variant:
// "CarromGame" sits at index 1 and gives the Variant of value 1. The comparison is exact, capitals
// included.
Variant ParseVariant(std::string_view name) {
  const auto* found = std::ranges::find(kVariantNames, name);
  if (found == std::end(kVariantNames)) throw DriveError("there is no variant \"" + std::string(name) + "\"");
  return static_cast<Variant>(found - kVariantNames);
}

// The number passes through a double, so the limit must stay below 2^53 for every whole number to
// keep its value; 1e15 does. A fraction such as 2.5 is refused, not cut down to 2.
std::uint64_t ParseWhole(std::string_view text, double most) {
  const double number = ParseNumber(text, 0, most);
  if (number != std::floor(number)) throw DriveError("\"" + std::string(text) + "\" is not a whole number");
  return static_cast<std::uint64_t>(number);
}

Options Parse(std::span<char* const> arguments) {
  constexpr double kLargest = 1e15;
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string option = *next++;
    // Moves next past the value it returns, so a branch may call it only once. When an option is
    // repeated, the last value wins.
    const auto value = [&] {
      if (next == arguments.end()) throw DriveError(option + " needs a value");
      return std::string_view(*next++);
    };
    if (option == "--two-players") {
      options.setup.two_players = true;
    } else if (option == "--rungs") {
      options.rungs = true;
    } else if (option == "--variant") {
      options.setup.variant = ParseVariant(value());
    } else if (option == "--table") {
      options.setup.table = static_cast<int>(ParseWhole(value(), kTableCount - 1));
    } else if (option == "--matches") {
      options.matches = ParseWhole(value(), kLargest);
    } else if (option == "--seed") {
      options.seed = ParseWhole(value(), kLargest);
    } else {
      throw DriveError("there is no option " + option);
    }
  }
  return options;
}

// Each match gets its own seed: --seed 5 --matches 3 plays 5, 6 and 7. The first
// std::runtime_error ends the run with status 1, and the seed it prints replays that match alone
// when given with the same setup. Zero matches play nothing and return 0.
int Play(const Options& options) {
  for (std::uint64_t seed = options.seed; seed < options.seed + options.matches; ++seed) {
    try {
      PlayWholeMatch(options.setup, seed, std::cout, options.rungs);
    } catch (const std::runtime_error& error) {
      std::cerr << "carrom-selfplay: the match with seed " << seed << " failed: " << error.what() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace carrom

int main(int argc, char** argv) {
  try {
    return carrom::Play(carrom::Parse({argv + 1, argv + argc}));
  } catch (const carrom::DriveError& error) {
    std::cerr << "carrom-selfplay: " << error.what() << '\n' << carrom::kUsage << '\n';
    return 2;
  }
}

/*
 * Formats amounts for display, taking the first unit whose threshold the amount reaches, or
 * grouped digits below them all.
 */
#include "shell/data/number_text.h"

#include <cmath>

#include <fmt/format.h>

namespace carrom {
namespace {

struct Unit {
  double from;
  double size;
  char letter;
};

// Largest first, as the first match wins.
constexpr Unit kUnits[] = {{1e9, 1e9, 'B'}, {1e6, 1e6, 'M'}, {1e4, 1e3, 'K'}};

}  // namespace

std::string Grouped(int amount) {
  return fmt::format("{}", fmt::group_digits(static_cast<unsigned>(amount)));
}

std::string Abbreviated(double amount) {
  for (const Unit& unit : kUnits) {
    if (amount < unit.from) continue;
    // Rounded here so that halves go up: 12,345 becomes 1234.5, then 1235, shown as "12.35K".
    const double hundredths = std::round(amount / (unit.size / 100));
    return fmt::format("{:.2f}{}", hundredths / 100, unit.letter);
  }
  return Grouped(static_cast<int>(std::lround(std::fmax(amount, 0))));
}

std::string DiamondShortage(int missing) {
  return fmt::format("You need {} more diamond{}", missing, missing == 1 ? "" : "s");
}

}  // namespace carrom

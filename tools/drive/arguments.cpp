/*
 * Turns typed text into checked values for the command line and the line protocol. ParseOptions
 * walks the arguments in pairs of option and value, and a repeated option overrides its earlier
 * value. The zone acts beyond the returned options: it changes the environment of the whole
 * process as soon as it is read.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

namespace carrom {
namespace {

template <class T>
T Parse(std::string_view text, T least, T most) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses leftovers such as "12x". The range test is negated so that NaN, which
  // fails every comparison, is refused as well.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
    throw DriveError(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
  }
  return value;
}

Vec2 ParseScreen(std::string_view text) {
  constexpr int kLeastSide = 64;
  constexpr int kGreatestSide = 8192;
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos)
    throw DriveError(fmt::format("\"{}\" is not a size like 1080x1920", text));
  const auto side = [&](std::string_view digits) {
    return static_cast<float>(Parse(digits, kLeastSide, kGreatestSide));
  };
  // A second cross, as in 1080x1920x2, stays in the height and is refused there.
  return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

DeviceClock::TimePoint ParseMoment(std::string_view text) {
  using namespace std::chrono;
  constexpr int kFirstYear = 1900;
  std::istringstream stream{std::string(text)};
  std::tm fields{};
  stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
  // The tm fields count years from 1900 and months from 0: March 2026 arrives as 126 and 2.
  const year_month_day date = year(fields.tm_year + kFirstYear) / (fields.tm_mon + 1) / fields.tm_mday;
  // The length check refuses trailing text and short forms such as 2026-3-2, while `ok` refuses
  // days the month lacks, such as 30 February.
  if (stream.fail() || text.size() != std::string_view("YYYY-MM-DDTHH:MM:SS").size() || !date.ok()) {
    throw DriveError(fmt::format("\"{}\" is not a time like 2026-03-02T12:00:00", text));
  }
  return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

/// Makes `name` (as in Europe/London) the process's time zone.
void UseZone(std::string_view name) {
  const std::filesystem::path kZones = "/usr/share/zoneinfo";
  // Joining an absolute path would replace the zone folder, and ".." could lead out of it.
  const bool inside = !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
  if (!inside || !std::filesystem::is_regular_file(kZones / name))
    throw DriveError(fmt::format("\"{}\" is not a time zone in {}", name, kZones.string()));
  setenv("TZ", std::string(name).c_str(), 1);
  tzset();
}

}  // namespace

std::string_view TakeWord(std::string_view& text) {
  constexpr std::string_view kSpaces = " \t";
  const auto skip_spaces = [&] {
    // When only spaces are left the search gives npos, and the minimum then removes the whole
    // text.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  };
  skip_spaces();
  const std::string_view word = text.substr(0, text.find_first_of(kSpaces));
  text.remove_prefix(word.size());
  skip_spaces();
  return word;
}

double ParseNumber(std::string_view text, double least, double most) { return Parse(text, least, most); }

DriverOptions ParseOptions(std::span<char* const> arguments) {
  DriverOptions options;
  for (; !arguments.empty(); arguments = arguments.subspan(2)) {
    const std::string_view option = arguments[0];
    // Both `arguments[1]` and the step of two need a pair, so this check comes first.
    if (arguments.size() < 2) throw DriveError(fmt::format("{} needs a value", option));
    const std::string_view value = arguments[1];
    if (option == "--data") {
      options.data = value;
    } else if (option == "--seed") {
      options.seed = Parse<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (option == "--screen") {
      options.screen = ParseScreen(value);
    } else if (option == "--now") {
      options.now = ParseMoment(value);
    } else if (option == "--zone") {
      UseZone(value);
      options.local_zone = true;
    } else {
      throw DriveError(fmt::format("there is no option {}", option));
    }
  }
  return options;
}

}  // namespace carrom

// carrom-monkey: random play against the real game on a virtual clock. Prints what it did as one JSON line,
// and exits with 1 at the first fault, after the actions that led to it.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <span>
#include <thread>

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "monkey/monkey.h"
#include "monkey/rich_save.h"

namespace carrom {
namespace {

constexpr char kUsage[] =
    "usage: carrom-monkey [--actions N] [--seed N] [--rich] [--data DIR] [--screen WxH] [--patience SECONDS] "
    "[--spread PERCENT] [--milestones]";

struct Options {
  DriverOptions driver;
  MonkeyOptions monkey;
  bool rich = false;
  double patience = 120;  ///< Wall-clock seconds that one action may take before the run counts as hung.
};

// Takes the monkey's own options and collects the others for ParseOptions, so `--seed` ends up in
// the driver's options, from where Play hands it to the monkey too.
Options Parse(std::span<char* const> arguments) {
  // A double holds whole numbers of this size exactly, and they fit into 64 bits.
  constexpr double kMost = 1e12;
  Options options;
  std::vector<char*> for_driver;
  for (auto next = arguments.begin(); next != arguments.end(); ++next) {
    const std::string_view option = *next;
    // Moves `next` on to the value, so it may be called only once for each option.
    const auto value = [&] {
      if (++next == arguments.end()) throw DriveError(std::string(option) + " needs a value");
      return std::string_view(*next);
    };
    if (option == "--rich") {
      options.rich = true;
    } else if (option == "--actions") {
      options.monkey.actions = static_cast<std::uint64_t>(ParseNumber(value(), 0, kMost));
    } else if (option == "--milestones") {
      options.monkey.milestones = true;
    } else if (option == "--spread") {
      options.monkey.spread = ParseNumber(value(), 0, 100);
    } else if (option == "--patience") {
      options.patience = ParseNumber(value(), 1, kMost);
    } else {
      for_driver.push_back(*next);
      // An option for the driver is taken to have one value. If it comes last, it is passed on
      // alone for ParseOptions to judge.
      if (next + 1 != arguments.end()) for_driver.push_back(*++next);
    }
  }
  options.driver = ParseOptions(for_driver);
  return options;
}

/// Ends the process when no action has finished for `patience` seconds: the game hangs.
class Watchdog {
 public:
  // The thread reads `monkey` by reference, so the monkey must outlive the watchdog.
  explicit Watchdog(double patience, const Monkey& monkey)
      : thread_([this, patience, &monkey] { Watch(std::chrono::duration<double>(patience), monkey); }) {}
  ~Watchdog() {
    // Set before the join, which would otherwise wait forever; the thread notices at its next
    // look, within about 200 ms.
    done_ = true;
    thread_.join();
  }
  void Fed() { ++meals_; }

 private:
  void Watch(std::chrono::duration<double> patience, const Monkey& monkey) {
    auto last_meal = std::chrono::steady_clock::now();
    for (std::uint64_t seen = meals_; !done_; std::this_thread::sleep_for(std::chrono::milliseconds(200))) {
      const auto now = std::chrono::steady_clock::now();
      // The patience is for a single action and starts anew with each meal: at 120 s, two actions
      // of 100 s each pass.
      if (meals_ != seen) {
        seen = meals_;
        last_meal = now;
      } else if (now - last_meal > patience) {
        // The trail is read without a lock: the thread that writes it is stuck.
        std::cerr << "hung: no action finished in " << patience.count() << " s; the last were:\n";
        for (const std::string& step : monkey.Trail()) std::cerr << step << '\n';
        // Leaves without running destructors or exit handlers, as the stuck thread cannot be
        // relied on to finish.
        std::_Exit(EXIT_FAILURE);
      }
    }
  }

  std::atomic<std::uint64_t> meals_ = 0;
  std::atomic<bool> done_ = false;
  // Declared last, so that the counter and the flag are ready before the thread starts to read
  // them.
  std::thread thread_;
};

nlohmann::ordered_json ToJson(const MonkeyReport& report) {
  // The ordered kind of JSON keeps the keys as listed here; `fault` is null when there was none.
  return {{"actions", report.actions},
          {"scenes", report.scenes},
          {"milestones", report.milestones},
          {"refused", report.refused},
          {"quits", report.quits},
          {"probes", report.probes},
          {"most_steps_home", report.most_steps_home},
          {"fault", report.fault ? nlohmann::json(*report.fault) : nlohmann::json()}};
}

int Play(const Options& options) {
  Driver driver(options.driver);
  if (options.rich) MakeRichSave(driver);
  Monkey monkey(driver, options.driver.seed);
  MonkeyReport report;
  {
    // The inner block ends the watchdog before the report is printed, so its thread no longer
    // reads the trail and the patience does not cover the printing.
    Watchdog watchdog(options.patience, monkey);
    // Run calls this after a step that threw as well, so a fault is not taken for a hang.
    report = monkey.Run(options.monkey, [&] { watchdog.Fed(); });
  }
  // Only the report goes to standard output; the fault and the trail go to standard error, which
  // keeps the output a single line.
  std::cout << ToJson(report).dump() << std::endl;
  if (!report.fault) return EXIT_SUCCESS;
  std::cerr << "fault: " << *report.fault << "\nafter:\n";
  for (const std::string& step : monkey.Trail()) std::cerr << step << '\n';
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace carrom

int main(int argc, char** argv) {
  // Differs from the 1 that a fault or a hang gives, so that a caller can tell a bad command line
  // from a failed run.
  constexpr int kBadUsage = 2;
  try {
    const carrom::Options options = carrom::Parse({argv + 1, argv + argc});
    return carrom::Play(options);
  } catch (const carrom::DriveError& error) {
    std::cerr << error.what() << '\n' << carrom::kUsage << '\n';
    return kBadUsage;
  }
}

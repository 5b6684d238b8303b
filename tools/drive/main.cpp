// carrom-drive: the real game on a virtual clock, played by lines of text.
#include <iostream>

#include "drive/arguments.h"
#include "drive/protocol.h"

int main(int argc, char** argv) {
  constexpr int kBadUsage = 2;
  try {
    carrom::Driver driver(carrom::ParseOptions({argv + 1, argv + argc}));
    // Flushed after every answer, so that a program at the other end of a pipe can wait for it
    // before sending more. Answer handles a command's DriveError itself.
    for (std::string line; std::getline(std::cin, line);) std::cout << Answer(driver, line) << std::endl;
    // Called explicitly because the destructor would not report a failed last save.
    driver.Quit();
    return EXIT_SUCCESS;
  } catch (const carrom::DriveError& error) {
    engine::LogError(error.what());
    std::cerr << "usage: carrom-drive [--data DIR] [--seed N] [--screen WxH] [--now YYYY-MM-DDTHH:MM:SS] "
                 "[--zone NAME]\n";
    return kBadUsage;
  } catch (const engine::FatalError& error) {
    engine::LogError(error.what());
    return EXIT_FAILURE;
  }
}

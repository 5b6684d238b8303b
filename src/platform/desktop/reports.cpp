/*
 * Queues callbacks in one shared mailbox, created on first use, and runs them as a frame begins.
 */
#include "platform/desktop/reports.h"

#include <utility>
#include <vector>

#include "engine/app.h"

namespace platform {
namespace {

struct Mailbox : engine::Object {
  Mailbox() {
    engine::App::Current().FrameBeginning.Subscribe(*this, [this] {
      // The list is emptied before the loop, so a report may post another without changing the
      // vector being walked.
      for (const auto& report : std::exchange(reports, {})) report();
    });
  }

  std::vector<std::function<void()>> reports;
};

}  // namespace

void Post(std::function<void()> report) { engine::Shared<Mailbox>().reports.push_back(std::move(report)); }

}  // namespace platform

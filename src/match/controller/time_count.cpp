/*
 * Adds up frame time once started and redraws the label at each update.
 */
#include "match/controller/time_count.h"

#include <fmt/format.h>

namespace carrom {

void TimeCount::OnCreate() {
  if (!Instance) Instance = this;
}

void TimeCount::Time0Method1() {
  seconds_ = 0;
  Time0Method();
}

void TimeCount::Time0Method() {
  text_->text = "00:00";
  started_ = true;
}

void TimeCount::OnUpdate() {
  if (!started_) return;
  seconds_ += DeltaTime();
  const int whole = static_cast<int>(seconds_);
  // Minutes run on past an hour: 3725 seconds show as "62:05".
  text_->text = fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace carrom

// How the local services answer.
#pragma once

#include <functional>

#include "platform/pending.h"

namespace platform {

/// Runs `report` when a later frame begins, as an outside service's answer would come. Reports run in the
/// order in which they were posted; one that a report posts waits for the frame after.
void Post(std::function<void()> report);

/// An answer that comes in the next frame.
template <class T>
Pending<T> AnswerSoon(T value) {
  Pending<T> answer;
  Post([answer, value] { answer.Finish(value); });
  return answer;
}

}  // namespace platform

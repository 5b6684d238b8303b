/*
 * Goes through the store's review in two steps, request and launch, checking each once a frame; a
 * failed request ends the routine before the launch.
 */
#include "shell/services/review_request.h"

#include "platform/platform.h"

namespace carrom {

Routine rMnagaer::Requestreview() {
  Log("requesting a review");
  const auto request = platform::Current().review->RequestFlow();
  while (!request.IsDone()) co_await NextFrame();
  if (!request.value()) co_return;

  const auto flow = platform::Current().review->LaunchFlow();
  while (!flow.IsDone()) co_await NextFrame();
}

}  // namespace carrom

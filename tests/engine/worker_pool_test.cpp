#include "engine/core/worker_pool.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/diagnostics.h"
#include "engine/core/system_limits.h"

namespace engine {
namespace {

TEST(WorkerPool, DoesAllThatItIsGivenOnItsFewThreadsAndHandsBackWhatThrows) {
  WorkerPool pool(2, "count");
  std::vector<std::shared_future<int>> squares;
  for (int i = 0; i < 50; ++i) squares.push_back(pool.Submit([i] { return i * i; }));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(squares[i].get(), i * i);
  const auto unreadable = pool.Submit([]() -> int { throw FatalError("cannot read the picture"); });
  EXPECT_THROW(unreadable.get(), FatalError);
}

// In a process of its own, as a user of its own that may have no thread but its first: root could make
// threads past any limit. It says what it was told, or exits with 1 when nothing was refused.
[[noreturn]] void RefusedThreads() {
  constexpr uid_t kUserOfItsOwn = 64999;
  const rlimit one{1, 1};
  if (setrlimit(RLIMIT_NPROC, &one) != 0 || setgid(kUserOfItsOwn) != 0 || setuid(kUserOfItsOwn) != 0)
    std::_Exit(2);
  std::string said;
  try {
    WorkerPool pool(2, "load the pictures");
  } catch (const FatalError& error) {
    said = error.what();
  }
  try {
    SecureThreads(4, "start the game");
  } catch (const FatalError& error) {
    said += std::string(" / ") + error.what();
  }
  std::fputs(said.c_str(), stderr);
  std::_Exit(said.empty() ? 1 : 0);
}

TEST(WorkerPool, ThreadsThatTheSystemRefusesAreAnErrorThatNamesTheLimit) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become a user that a limit on threads binds";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RefusedThreads(), testing::ExitedWithCode(0),
              "^cannot load the pictures: too many threads: .* / cannot start the game: too many threads: ");
}

}  // namespace
}  // namespace engine

/*
 * Loads a real system library to check that functions are found by name, and that failures name
 * the library and the function.
 */
#include "engine/core/shared_library.h"

#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SharedLibrary, FindsFunctionsAndNamesWhatIsMissing) {
  // This is glibc's name for its maths library, so the test needs a Linux system that has it.
  const SharedLibrary maths("libm.so.6");
  EXPECT_EQ(maths.Find<double (*)(double)>("sqrt")(2.25), 1.5);
  EXPECT_THAT([&] { maths.Find<void (*)()>("no_such_function"); },
              ThrowsMessage<FatalError>(AllOf(HasSubstr("libm.so.6"), HasSubstr("no_such_function"))));
  EXPECT_THAT([] { SharedLibrary("libcarrom-absent.so.1"); },
              ThrowsMessage<FatalError>(HasSubstr("libcarrom-absent.so.1")));
}

}  // namespace
}  // namespace engine

/*
 * Gives the fake run a routine that ends without waiting.
 */
#include "FakeLevelRun.h"

namespace testing_support {

platform::Routine FakeLevelRun::nothing() { co_return; }

}  // namespace testing_support

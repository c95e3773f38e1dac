/*
 * Wraps a bare wait in a coroutine, giving firstOf a frame to own.
 */
#include "platform/Routine.h"

namespace platform::detail {

Routine asRoutine(WaitAwaiter waitFor) { co_await std::move(waitFor); }

}  // namespace platform::detail

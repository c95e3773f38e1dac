#include "platform/TweenRunner.h"

namespace platform {

void TweenRunner::step(float) { (void)engine_; }

}  // namespace platform

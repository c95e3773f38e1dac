#pragma once
#include <cmath>

namespace platform {

// The frame time a float stands for, as game time adds it up. A float that is the one
// nearest to 1/n s for a whole n (the fixed rate the driver and the screenshot renderer step
// at) counts as exactly 1/n: summed as the float, an hour of 60 Hz frames would come to
// 3600.000188 s. Any other time (a measured one) counts as it is.
inline double wholeFrameTime(float frameTime) {
  if (!(frameTime > 0)) return frameTime;
  const double rate = std::round(1.0 / frameTime);
  return static_cast<float>(1.0 / rate) == frameTime ? 1.0 / rate : frameTime;
}

}  // namespace platform

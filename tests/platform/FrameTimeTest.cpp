/*
 * Checks that wholeFrameTime turns the float 1/rate into the exact double 1.0/rate, while measured
 * times are only widened to double.
 */
#include <gtest/gtest.h>

#include "platform/FrameTime.h"

namespace {

TEST(FrameTime, FixedRatesCountAsWholeFractionsOfASecondAndMeasuredTimesAsThemselves) {
  for (int rate : {10, 24, 30, 60, 144})
    EXPECT_EQ(platform::wholeFrameTime(1.0f / static_cast<float>(rate)), 1.0 / rate) << rate;
  for (float measured : {0.0171f, 0.033f, 0.0f})
    EXPECT_EQ(platform::wholeFrameTime(measured), static_cast<double>(measured)) << measured;
}

}  // namespace

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "platform/RawImage.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "run/StopPointController.h"

namespace testing_support {
namespace {

class LevelSetup : public RunFixture {};

TEST_F(LevelSetup, ResumingAtStep37Of60BuildsWhatIsAheadAndPutsTheStudentThere) {
  addStop(20, StopType::Question);
  addStop(20, StopType::Chance);
  addStop(20, StopType::ChapterCompleted);
  startRun(37, {}, 1);

  std::vector<float> built;
  for (auto* object : run().QuestionContainer->children()) {
    ASSERT_NE(object->getComponent<Vantorel::Managers::StopPointController>(), nullptr);
    built.push_back(object->transform().position().x);
  }
  EXPECT_EQ(built, (std::vector<float>{20, 30}));
  EXPECT_FLOAT_EQ(studentX(), 18.5f);
  EXPECT_FLOAT_EQ(run().StudentCharacter->transform().position().z, -0.5f);
  EXPECT_EQ(run().StepCount->text, "23");
  EXPECT_EQ(run().ProgressSlider->value(), 0);
  EXPECT_EQ(run().ActiveChepterIcon->texture.id, "icon-2");
  EXPECT_FALSE(run().PressLock);
}

}  // namespace
}  // namespace testing_support

/*
 * Checks single scene components through their public calls: the slider's limits, the choice of
 * the live camera and where it looks, the animator's states and the run time of particle effects.
 * Each test builds its own engine, so nothing carries over between them. Most results are read
 * straight after the call that causes them; the particle test alone steps the engine, since
 * playing time passes with its frames.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/CameraBrain.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Slider.h"
#include "platform/VirtualCamera.h"

namespace {

using platform::Engine;

constexpr float kFrame = 1.0f / 60;

TEST(Slider, KeepsItsValueInsideTheRangeAndWholeWhenAsked) {
  Engine e;
  auto& slider = e.create("S").addComponent<platform::Slider>();
  slider.setMaxValue(45);
  slider.setValue(50);
  EXPECT_EQ(slider.value(), 45);
  slider.setMaxValue(30);
  EXPECT_EQ(slider.value(), 30) << "a smaller range pulls the value in";
  slider.setWholeNumbers(true);
  // The value is rounded to the nearest whole number, 12.6 to 13, and the normalized value is
  // taken from the rounded one.
  slider.setValue(12.6f);
  EXPECT_EQ(slider.value(), 13);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 13.0f / 30);
}

TEST(VirtualCameras, TheHighestPriorityIsLiveAndAmongEqualsTheLastEnabled) {
  Engine e;
  auto& main = e.create("Main").addComponent<platform::VirtualCamera>();
  auto& question = e.create("Question").addComponent<platform::VirtualCamera>();
  main.setPriority(10);
  question.setPriority(5);
  EXPECT_EQ(e.cameras().live(), &main);
  question.setPriority(11);
  EXPECT_EQ(e.cameras().live(), &question);
  main.setPriority(13);  // the resolution raises the main camera by 2
  EXPECT_EQ(e.cameras().live(), &main);
  // At equal priority the question camera wins, as it was enabled after the main one. Hiding it
  // below hands the view back although its priority stays 13.
  question.setPriority(13);
  EXPECT_EQ(e.cameras().live(), &question);
  question.gameObject().setActive(false);
  EXPECT_EQ(e.cameras().live(), &main) << "a hidden camera is not live";
}

TEST(VirtualCameras, FollowAndLookAtTheirTargets) {
  Engine e;
  auto& student = e.create("Student");
  student.transform().setLocalPosition({4, 0, -0.5f});
  auto& camera = e.create("Cam").addComponent<platform::VirtualCamera>();
  camera.follow = &student;
  camera.lookAt = &student;
  camera.followOffset = {0, 2, -5};
  camera.lookOffset = {0, 1, 0};
  // Each offset is added to the target's position: (4, 0, -0.5) + (0, 2, -5) gives the eye and (4,
  // 0, -0.5) + (0, 1, 0) the point looked at.
  EXPECT_EQ(camera.eyePosition(), platform::Vec3(4, 2, -5.5f));
  EXPECT_EQ(camera.targetPosition(), platform::Vec3(4, 1, -0.5f));
}

TEST(Animator, PlaysKnownStatesRemembersTheLastAndWarnsOfUnknownOnes) {
  Engine e;
  auto& animator = e.create("Student").addComponent<platform::Animator>();
  animator.controller = "Student";
  animator.states = {"Base Layer.Idle", "Base Layer.Walk"};
  animator.play("Base Layer.Walk");
  // An unknown state leaves the current one in place and writes a warning to the log; nothing is
  // thrown.
  animator.play("Base Layer.Fly");
  EXPECT_EQ(animator.currentState(), "Base Layer.Walk");
  EXPECT_NE(e.log().lines().back().text.find("has no state \"Base Layer.Fly\""), std::string::npos);
  animator.setFloat("Speed", 2.2f);
  EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 2.2f);
  // A parameter that was not set before reads as 0.
  EXPECT_EQ(animator.getInteger("pose"), 0);
  animator.setEnabled(false);
  animator.play("Base Layer.Idle");
  EXPECT_EQ(animator.currentState(), "Base Layer.Walk")
      << "a switched-off controller plays nothing";
}

TEST(ParticleEffect, AOneShotStopsAfterItsDurationOnTheGameClockAndALoopDoesNot) {
  Engine e;
  auto& burst = e.create("Burst").addComponent<platform::ParticleEffect>();
  burst.duration = 0.5f;
  auto& loop = e.create("Loop").addComponent<platform::ParticleEffect>();
  loop.looping = true;
  burst.play();
  loop.play();
  // The duration of 0.5 s is 30 frames, so the burst still plays after 29 and the next step ends
  // it.
  for (int i = 0; i < 29; ++i) e.step(kFrame);
  EXPECT_TRUE(burst.isPlaying());
  e.step(kFrame);
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_TRUE(loop.isPlaying());
  // Stopping takes effect at once, with no step needed.
  loop.stop();
  EXPECT_FALSE(loop.isPlaying());
}

}  // namespace

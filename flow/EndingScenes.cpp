#include "flow/EndingScenes.h"

#include "flow/SceneObjects.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/VirtualCamera.h"

namespace flow {

namespace {

// The student stands on the rug in the middle of the room, turned to face the camera.
constexpr platform::Vec3 kStandInPlace{0, 0, -0.2f};
constexpr platform::Vec3 kFacingTheCamera{0, 90, 0};

platform::Animator& animator(platform::Engine& engine, platform::GameObject& holder,
                             const std::string& controller) {
  auto& object = engine.create(controller, &holder);
  auto& animator = object.addComponent<platform::Animator>();
  animator.controller = controller;
  animator.states = {"Base Layer.Idle"};
  return animator;
}

}  // namespace

EndingStage buildEndingStage(platform::Engine& engine, const std::string& ending) {
  EndingStage stage{};
  stage.standIn = &engine.create("CharacterOnScene");
  stage.standIn->transform().setPosition(kStandInPlace);
  stage.standIn->transform().setLocalEulerAngles(kFacingTheCamera);
  platform::GameObject& animators = engine.create("Animators");
  stage.maleAnimator = &animator(engine, animators, ending + "Male");
  stage.femaleAnimator = &animator(engine, animators, ending + "Female");
  animators.setActive(false);

  // From the front of the room, a little down on the student, who stands above the panels.
  stage.mainCamera = &camera(engine, "MainCamera", {0, 1.4f, -5.6f}, 10, 50);
  platform::GameObject& focus = engine.create("MainFocus");
  focus.transform().setPosition({0, 0.55f, 0});
  stage.mainCamera->lookAt = &focus;
  stage.mainCamera->lookOffset = {0, 0, 0};
  return stage;
}

}  // namespace flow

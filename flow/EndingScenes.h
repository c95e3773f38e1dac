#pragma once
// What the two endings' scenes share: where the student stands in the room, facing the main
// camera, and the animation controllers the student plays with there.
#include <string>

namespace platform {
class Animator;
class Engine;
class GameObject;
class VirtualCamera;
}  // namespace platform

namespace flow {

struct EndingStage {
  platform::VirtualCamera* mainCamera;
  platform::GameObject* standIn;  // replaced by the profile's student
  platform::Animator* maleAnimator;
  platform::Animator* femaleAnimator;
};

// The stage of the ending named (its animation controllers are "<ending>Male" and
// "<ending>Female").
EndingStage buildEndingStage(platform::Engine& engine, const std::string& ending);

}  // namespace flow

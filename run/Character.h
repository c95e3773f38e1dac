#pragma once
// The student in the corridor: a copy of a character template from the settings catalog.
// On its first frame it becomes a trigger body (a rigid body without gravity and a capsule
// trigger) whose contacts reach the subscribers of TriggerEnter and TriggerExit. Each frame
// it dresses the student with the selected profile's items and awards when those lists
// change length, and lets an animated carried item repeat the student's animation.
//
// Container fields are set on the character template. When GangActive is set, the gang
// groups are the shown objects tagged "GangMaleContainer" and "GangFemaleContainer" at
// start, which it hides until the award shows one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Animator;
class Collider;
class GameObject;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class Character : public platform::ComponentOf<Character> {
 public:
  using EventHandler = std::function<void(platform::Collider&)>;

  // Handlers called with a collider, in the order they subscribed. Unsubscribing (any
  // handler, itself included) during a raise is safe: a handler gone before its turn is not
  // called, and one subscribed during a raise is first called at the next raise. A copied
  // character starts with no subscribers.
  class Event {
   public:
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    // Returns the token that unsubscribes this handler; tokens are never 0 and never reused.
    Token subscribe(EventHandler handler);
    // Returns whether the token was subscribed.
    bool unsubscribe(Token token);
    bool empty() const { return handlers_.empty(); }
    void raise(platform::Collider& collider) const;

   private:
    struct Entry {
      Token token;
      std::shared_ptr<const EventHandler> handler;
    };
    std::vector<Entry> handlers_;
    Token nextToken_ = 1;
  };

  // Raised when the student's trigger starts or stops touching another collider.
  Event TriggerEnter;
  Event TriggerExit;

  // Set by the level run before the first frame: the gang award may be shown.
  bool GangActive = false;

  platform::GameObject* BackPackContainer = nullptr;   // parent of the backpack copy
  platform::GameObject* GuitarContainer = nullptr;     // holds a hidden "Guitar"
  platform::GameObject* CharacterContainer = nullptr;  // holds a hidden "TeddyBear"
  platform::GameObject* HeadphoneContainer = nullptr;  // the headphones, hidden
  platform::GameObject* WingsContainer = nullptr;
  platform::GameObject* CrownContainer = nullptr;
  platform::GameObject* GangMaleContainer = nullptr;
  platform::GameObject* GangFemaleContainer = nullptr;

  // The profile's lists as last applied.
  std::vector<std::string> _CharacterItems;
  std::vector<std::string> _PersonlityAwards;

  Managers::GameDataController* GameDataController = nullptr;  // found by tag at start
  Managers::Settings* Settings = nullptr;                      // found by tag at start

  // The animated carried item (the teddy bear), which repeats the student's animation.
  platform::Animator* GainedCharacterAnimator = nullptr;
  // The state the level run last played on the student, and the one last repeated.
  std::string LastAnimation;
  std::string LastSettedAnimation;

  // The first object named name in parent's subtree, depth first, parent first, hidden
  // ones included; null when there is none (or no parent).
  static platform::GameObject* FindObject(platform::GameObject* parent, const std::string& name);

  void remapReferences(platform::ReferenceMap& map) override;

  // It only follows the profile and the animation asked for: it moves while one of them
  // differs from what it shows.
  bool isMoving() const override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;

 private:
  void SetCharacterItems();
  void SetPersonlityAwards();
};

}  // namespace Vantorel::Managers

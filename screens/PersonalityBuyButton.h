#pragma once
// A boost button on the heads-up display, tied to one score: a press opens the boost screen
// (the scene's PersonalityBuyUIController, hidden or not) for that score.
#include "data/Enums.h"
#include "platform/Component.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Vantorel::Managers {

class PersonalityBuyButton : public platform::ComponentOf<PersonalityBuyButton> {
 public:
  // Scene.
  Helpers::PersonalityType PersonalityType = Helpers::PersonalityType::Diligence;
  platform::Button* Button = nullptr;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;

 private:
  void openBoostScreen();

  platform::GameObject* PersonaltyBuyUI = nullptr;
};

}  // namespace Vantorel::Managers

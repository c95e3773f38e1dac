/*
 * Ties a button to the boost screen, which is looked up once at creation; if the scene has none, a
 * press does nothing.
 */
#include "screens/PersonalityBuyButton.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ReferenceMap.h"
#include "screens/PersonalityBuyUIController.h"

namespace Vantorel::Managers {

void PersonalityBuyButton::onCreate() {
  if (auto* screen = engine().findComponent<PersonalityBuyUIController>(true))
    PersonaltyBuyUI = &screen->gameObject();
  Button->addAction([this] { openBoostScreen(); });
}

void PersonalityBuyButton::openBoostScreen() {
  if (!PersonaltyBuyUI) return;
  // Set before the screen is shown, because its onEnable reads the type to pick the picture, label
  // and title.
  PersonaltyBuyUI->getComponent<PersonalityBuyUIController>()->PersonalityType = PersonalityType;
  PersonaltyBuyUI->setActive(true);
}

void PersonalityBuyButton::remapReferences(platform::ReferenceMap& map) { map(Button); }

}  // namespace Vantorel::Managers

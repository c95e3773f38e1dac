/*
 * Runs the journey map on top of the shared ProfileChoice. Each time the panel is enabled it opens
 * the choice for the selected profile's gender; ProfileChoice calls back into bindUnlockedProfile
 * and onProfileChoiceOpened, where this class marks the current profile and hides the overview.
 * The overview is reached by its own button and left by picking a gender.
 */
#include "flow/JourneyUIController.h"

#include "data/Settings.h"
#include "flow/ProfileProgress.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using Helpers::ProfileType;

void JourneyUIController::onStart() {
  setUpKeyOffer();
  findSceneObjectsByTag("the journey map");
  initializeChoiceFeedback();
  SwitchGenderButton->addAction([this] { ShowGenderOverview(); });
  SelectMaleButton->addAction([this] { SelectMale(); });
  SelectFemaleButton->addAction([this] { SelectFemale(); });
}

void JourneyUIController::onEnable() {
  // Looked up at each opening and before the next line, which reads the store through
  // GameDataController.
  findSceneObjectsByTag("the journey map");
  if (GameDataController->SelectedProfile->Male)
    SelectMale();
  else
    SelectFemale();
}

// Type and gender together identify a profile: a male Nerd and a female Nerd are two different
// ones.
bool JourneyUIController::isCurrent(const Models::UserProfile& profile) const {
  const auto& selected = *GameDataController->SelectedProfile;
  return selected.ProfileType == profile.ProfileType && selected.Male == profile.Male;
}

void JourneyUIController::bindUnlockedProfile(platform::Button& select, const ProfileRef& profile) {
  const bool current = isCurrent(*profile);
  if (auto* plate = select.gameObject().getComponent<platform::Image>())
    plate->picture = current ? SelectedButton : SelectButton;
  setButtonLabel(select, engine().localization().text("Character selection button 1"));
  if (current)
    select.addAction([this] { gameObject().setActive(false); });
  else
    select.addAction([this, profile] { chooseProfileAndEnter(profile); });
}

void JourneyUIController::onProfileChoiceOpened() { GenderUI->setActive(false); }

void JourneyUIController::ShowGenderOverview() {
  JourneyUI->setActive(false);
  GenderUI->setActive(true);
  std::vector<ProfileRef> profiles;
  // The order fixes the indexes used below: male Nerd, Cool and Rich are 0 to 2, the female ones 3
  // to 5. Changing either loop means changing those indexes.
  for (bool male : {true, false})
    for (ProfileType type : {ProfileType::Nerd, ProfileType::Cool, ProfileType::Rich})
      profiles.push_back(GameDataController->GetUserProfile(type, male));
  TotalFemaleProgress->setValue(
      genderProgress(*Settings, false, {profiles[3].get(), profiles[4].get(), profiles[5].get()}));
  TotalMaleProgress->setValue(
      genderProgress(*Settings, true, {profiles[0].get(), profiles[1].get(), profiles[2].get()}));
}

platform::EventParams JourneyUIController::keyRewardParams() const {
  return services::rewards::journeyKey(*GameDataController->SelectedProfile);
}

void JourneyUIController::remapReferences(platform::ReferenceMap& map) {
  // The shared base remaps its own fields; a new pointer field of this class has to be added to
  // the list below.
  remapProfileChoice(map);
  map(GenderUI);
  map(TotalMaleProgress);
  map(TotalFemaleProgress);
}

}  // namespace Vantorel::Managers

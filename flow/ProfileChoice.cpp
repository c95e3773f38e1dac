/*
 * Fills the three profile cards for one gender from the store and turns a press on a card into a
 * scene load. findSceneObjectsByTag has to run first, since the card and key methods use Settings
 * and GameDataController without a check. openProfileChoice then rebuilds the cards: an open card
 * leads to chooseProfileAndEnter unless a subclass binds it otherwise, and a locked one to
 * unlockProfileAndEnter, which ends in the same call. The key count lives in the store's UserData,
 * and the label only catches up with it in showKeyCount.
 */
#include "flow/ProfileChoice.h"

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "flow/ProfileProgress.h"
#include "flow/ProfileScene.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "services/FindByTag.h"

namespace Vantorel::Managers {

using Helpers::ProfileType;

// Nerd leaves the switch and is returned below it, so every path yields a card. The pointers are
// copies: writing through them reaches the widgets, while reassigning one would leave the field as
// it was.
ProfileChoice::Card ProfileChoice::card(ProfileType type) const {
  switch (type) {
    case ProfileType::Cool:
      return {CoolProgress, CoolSelectButton, CoolSelectPassiveButton, CoolLockImage,
              CoolImageSlot};
    case ProfileType::Rich:
      return {RichProgress, RichSelectButton, RichSelectPassiveButton, RichLockImage,
              RichImageSlot};
    case ProfileType::Nerd:
      break;
  }
  return {NerdProgress, NerdSelectButton, NerdSelectPassiveButton, NerdLockImage, NerdImageSlot};
}

void ProfileChoice::findSceneObjectsByTag(const std::string& who) {
  platform::Engine& engine = owner().engine();
  GameDataController =
      &services::findByTag<Managers::GameDataController>(engine, data::kGameDataTag, who);
  Settings = &services::findByTag<Managers::Settings>(engine, data::kSettingsTag, who);
}

void ProfileChoice::initializeChoiceFeedback() {
  if (ChoiceFeedBack) ChoiceFeedBack->initialize();
}

// Both callbacks and the press action hold this and run later, so the controller has to outlive
// them.
void ProfileChoice::setUpKeyOffer() {
  keyOffer_.setUp(owner(), {[this] { return keyRewardParams(); }, [this] { addKeyAndSave(); }});
  GetkeyButton->addAction([this] { keyOffer_.show(); });
}

// Leaves the label alone: with 2 keys shown the store goes to 3, which no longer equals
// LastKeyValue, so the next showKeyCount writes it.
void ProfileChoice::addKeyAndSave() {
  GameDataController->UserData->KeyCount += 1;
  GameDataController->SaveGame(GameDataController->UserData);
}

bool ProfileChoice::showsKeyCount() const {
  return GameDataController->UserData->KeyCount == LastKeyValue;
}

// LastKeyValue starts at -1, so even a count of 0 is written the first time; after that the text
// is rebuilt only on a change.
void ProfileChoice::showKeyCount() {
  const int keys = GameDataController->UserData->KeyCount;
  if (keys == LastKeyValue) return;
  LastKeyValue = keys;
  KeyValue->text = std::to_string(keys);
}

void ProfileChoice::openProfileChoice(bool male) {
  GenderSpriteSlot->picture = male ? MaleSprite : FemaleSprite;
  for (ProfileType type : {ProfileType::Nerd, ProfileType::Cool, ProfileType::Rich})
    card(type).avatar->picture = Settings->GetCharacterSprite(type, male, 0);
  if (ChoiceFeedBack) ChoiceFeedBack->play();
  // Comes before the first GetUserProfile, so the locks and progress on the cards are those just
  // loaded.
  GameDataController->LoadGame();

  // Nerd is always open, whatever its file says.
  showUnlockedCard(card(ProfileType::Nerd),
                   GameDataController->GetUserProfile(ProfileType::Nerd, male));
  const std::pair<ProfileType, int> lockable[] = {{ProfileType::Cool, Settings->KeyForCool},
                                                  {ProfileType::Rich, Settings->KeyForRich}};
  // The price is handed on by value, so a locked card charges what Settings said when the choice
  // was opened.
  for (const auto& [type, price] : lockable) {
    auto profile = GameDataController->GetUserProfile(type, male);
    if (profile->Locked) {
      showLockedCard(card(type), profile, price,
                     type == ProfileType::Cool ? "Character selection button 2"
                                               : "Character selection button 3");
    } else {
      showUnlockedCard(card(type), profile);
    }
  }
  JourneyUI->setActive(true);
  onProfileChoiceOpened();
}

void ProfileChoice::showUnlockedCard(const Card& c, const ProfileRef& profile) {
  c.passive->gameObject().setActive(false);
  c.select->gameObject().setActive(true);
  c.lock->gameObject().setActive(false);
  c.progress->setValue(profileProgress(*Settings, *profile));
  // Clearing comes before binding. The cards are reused for both genders, so an action left from
  // the last opening would still enter the earlier profile, and clearing afterwards would drop the
  // new binding.
  c.select->removeAllActions();
  c.passive->removeAllActions();
  bindUnlockedProfile(*c.select, profile);
}

void ProfileChoice::showLockedCard(const Card& c, const ProfileRef& profile, int price,
                                   const char* labelKey) {
  c.select->removeAllActions();
  c.passive->removeAllActions();
  setButtonLabel(*c.passive, owner().engine().localization().text(labelKey));
  c.passive->gameObject().setActive(true);
  c.select->gameObject().setActive(false);
  c.lock->gameObject().setActive(true);
  // A locked profile shows an empty bar whatever its ActiveStep.
  c.progress->setValue(0);
  c.passive->addAction([this, profile, price] { unlockProfileAndEnter(profile, price); });
}

void ProfileChoice::bindUnlockedProfile(platform::Button& select, const ProfileRef& profile) {
  select.addAction([this, profile] { chooseProfileAndEnter(profile); });
}

// The profile becomes the selected one before its scene is worked out, because that step may start
// the line over and save it, which refreshes the selected copy.
void ProfileChoice::chooseProfileAndEnter(const ProfileRef& profile) {
  GameDataController->SetSelectedProfile(profile);
  onProfileSelected();
  owner().engine().loadScene(profileSceneRepairingLevel(*GameDataController, *Settings, profile));
}

// Ends as an ordinary choice once paid. With 5 keys and a price of 3, the store is saved with 2
// keys and the profile is saved unlocked.
void ProfileChoice::unlockProfileAndEnter(const ProfileRef& profile, int price) {
  auto& userData = *GameDataController->UserData;
  // A count equal to the price is enough: 3 keys at a price of 3 leave 0.
  if (userData.KeyCount < price) return;
  userData.KeyCount -= price;
  GameDataController->SaveGame(GameDataController->UserData);
  profile->Locked = false;
  GameDataController->SetUserProfile(profile);
  chooseProfileAndEnter(profile);
}

// Looks at direct children only and stops at the first that has a text; a button without one is
// left unchanged.
void ProfileChoice::setButtonLabel(platform::Button& button, const std::string& text) {
  for (auto* child : button.gameObject().children()) {
    if (auto* label = child->getComponent<platform::Text>()) {
      label->text = text;
      return;
    }
  }
}

// The loops go over the addresses of the fields, so that map receives each field itself and not a
// copy of the pointer. Settings and GameDataController are absent because findSceneObjectsByTag
// fills them.
void ProfileChoice::remapProfileChoice(platform::ReferenceMap& map) {
  map(GenderSpriteSlot);
  for (auto* slider : {&NerdProgress, &CoolProgress, &RichProgress}) map(*slider);
  for (auto* button : {&NerdSelectButton, &NerdSelectPassiveButton, &CoolSelectButton,
                       &CoolSelectPassiveButton, &RichSelectButton, &RichSelectPassiveButton,
                       &SelectMaleButton, &SelectFemaleButton, &GetkeyButton, &SwitchGenderButton})
    map(*button);
  for (auto* image : {&NerdLockImage, &NerdImageSlot, &CoolLockImage, &CoolImageSlot,
                      &RichLockImage, &RichImageSlot})
    map(*image);
  map(ChoiceFeedBack);
  map(JourneyUI);
  map(KeyValue);
}

}  // namespace Vantorel::Managers

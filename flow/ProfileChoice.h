#pragma once
// What the onboarding (OnBoardingManager) and the journey map (JourneyUIController) share:
// the profile choice for a gender, with a card per profile (avatar, progress, lock and a
// select or unlock button), unlocking with keys, the key count and the rewarded offer of a
// key. Each controller derives from it beside its component base and fills in how it
// differs through the hooks at the bottom.
#include <string>

#include "data/Enums.h"
#include "data/GameDataController.h"
#include "platform/Picture.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class Component;
class FeedbackPlayer;
class GameObject;
class Image;
class ReferenceMap;
class Slider;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class Settings;

class ProfileChoice {
 public:
  using ProfileRef = Managers::GameDataController::ProfileRef;

  platform::Picture MaleSprite, FemaleSprite;
  platform::Image* GenderSpriteSlot = nullptr;
  platform::Slider* NerdProgress = nullptr;
  platform::Button* NerdSelectButton = nullptr;
  platform::Button* NerdSelectPassiveButton = nullptr;
  platform::Image* NerdLockImage = nullptr;
  platform::Image* NerdImageSlot = nullptr;
  platform::Slider* CoolProgress = nullptr;
  platform::Button* CoolSelectButton = nullptr;
  platform::Button* CoolSelectPassiveButton = nullptr;
  platform::Image* CoolLockImage = nullptr;
  platform::Image* CoolImageSlot = nullptr;
  platform::Slider* RichProgress = nullptr;
  platform::Button* RichSelectButton = nullptr;
  platform::Button* RichSelectPassiveButton = nullptr;
  platform::Image* RichLockImage = nullptr;
  platform::Image* RichImageSlot = nullptr;
  platform::Button* SelectMaleButton = nullptr;
  platform::Button* SelectFemaleButton = nullptr;
  platform::Button* GetkeyButton = nullptr;
  platform::Button* SwitchGenderButton = nullptr;
  platform::FeedbackPlayer* ChoiceFeedBack = nullptr;
  platform::GameObject* JourneyUI = nullptr;
  platform::Text* KeyValue = nullptr;
  Managers::Settings* Settings = nullptr;
  Managers::GameDataController* GameDataController = nullptr;
  int LastKeyValue = -1;

  // The profile choice for a gender: pictures, the three cards rebuilt from the save files
  // (every press action of their buttons bound anew), then JourneyUI shown.
  void openProfileChoice(bool male);

 protected:
  // One profile's widgets.
  struct Card {
    platform::Slider* progress;
    platform::Button* select;
    platform::Button* passive;
    platform::Image* lock;
    platform::Image* avatar;
  };
  Card card(Helpers::ProfileType type) const;

  virtual ~ProfileChoice() = default;
  virtual platform::Component& owner() = 0;

  // Finds the store and the catalog of the scene.
  void findSceneObjectsByTag(const std::string& who);
  void initializeChoiceFeedback();
  // Form A: the request is made once and GetkeyButton shows it.
  void setUpKeyOffer();
  // Each frame: the key count, written when it changed.
  void showKeyCount();
  // Whether the key count shown is the one in the store: the screen rests while it is.
  bool showsKeyCount() const;
  // Selects the profile and enters it.
  void chooseProfileAndEnter(const ProfileRef& profile);
  // With enough keys: pays, unlocks, selects and enters the profile; else changes nothing.
  void unlockProfileAndEnter(const ProfileRef& profile, int price);
  void remapProfileChoice(platform::ReferenceMap& map);
  // Sets the text widget among the button's children.
  static void setButtonLabel(platform::Button& button, const std::string& text);

  // --- How the two screens differ ---------------------------------------------------------
  // Binds the select button of an unlocked profile (it has no press action left).
  virtual void bindUnlockedProfile(platform::Button& select, const ProfileRef& profile);
  // Right after a profile is selected, before its scene is loaded.
  virtual void onProfileSelected() {}
  // After JourneyUI is shown.
  virtual void onProfileChoiceOpened() {}
  // The "rv_complete" parameters of the key reward.
  virtual platform::EventParams keyRewardParams() const = 0;

 private:
  void showUnlockedCard(const Card& card, const ProfileRef& profile);
  void showLockedCard(const Card& card, const ProfileRef& profile, int price, const char* labelKey);
  // The key reward: one more key, saved.
  void addKeyAndSave();

  services::BoundRewardedOffer keyOffer_;
};

}  // namespace Vantorel::Managers

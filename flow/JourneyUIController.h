#pragma once
// The journey map, a panel the top bar opens: the profile choice for the selected profile's
// gender, with the current profile marked (pressing it only closes the panel), and the
// gender overview with each gender's total progress.
#include "flow/ProfileChoice.h"
#include "platform/Component.h"

namespace Vantorel::Managers {

class JourneyUIController : public platform::ComponentOf<JourneyUIController>,
                            public ProfileChoice {
 public:
  platform::GameObject* GenderUI = nullptr;
  platform::Picture SelectedButton;  // the current profile's select button
  platform::Picture SelectButton;    // the other profiles'
  platform::Slider* TotalMaleProgress = nullptr;
  platform::Slider* TotalFemaleProgress = nullptr;

  void SelectMale() { openProfileChoice(true); }
  void SelectFemale() { openProfileChoice(false); }
  // Hides the profile choice and shows both genders' total progress (reading, and so
  // creating, all six profiles).
  void ShowGenderOverview();

  void remapReferences(platform::ReferenceMap& map) override;

  bool isMoving() const override { return !showsKeyCount(); }

 protected:
  void onStart() override;
  void onEnable() override;
  void onUpdate() override { showKeyCount(); }

  platform::Component& owner() override { return *this; }
  void bindUnlockedProfile(platform::Button& select, const ProfileRef& profile) override;
  void onProfileChoiceOpened() override;
  platform::EventParams keyRewardParams() const override;

 private:
  bool isCurrent(const Models::UserProfile& profile) const;
};

}  // namespace Vantorel::Managers

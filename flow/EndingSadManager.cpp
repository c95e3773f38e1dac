/*
 * Shows which score failed the level and lets the player try it again. onStart loads the profile,
 * puts its student on the stage, and fills the score and icon from weakestScore and textureOf.
 * Nothing more happens until the restart button calls RestartLevel, which resets the attempt,
 * stores the profile and loads the start scene.
 */
#include "flow/EndingSadManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/GameDataController.h"
#include "data/LevelLine.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "flow/EndingStudent.h"
#include "flow/FindByTag.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/RawImage.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "services/AnalyticsEvents.h"

namespace Vantorel::Managers {

using Helpers::PersonalityType;

void EndingSadManager::onStart() {
  const std::string who = "the sad ending's manager";
  Settings = &flow::findByTag<Managers::Settings>(engine(), data::kSettingsTag, who);
  GameDataController =
      &flow::findByTag<Managers::GameDataController>(engine(), data::kGameDataTag, who);
  UserData = GameDataController->LoadGame();
  UserProfile = GameDataController->SelectedProfile;
  // Has to come before LevelIndex is read: chapterOfLine throws for an index past the end of the
  // line.
  data::startLineOverWhenPlayed(*GameDataController, *Settings, UserProfile);
  // A failed level does not move the profile on, so the index is used as it is, without the happy
  // ending's step back by one.
  LastLevelIndex = UserProfile->LevelIndex;
  const Content::Chapter& chapter = chapterOfLine(*Settings, *UserProfile, LastLevelIndex);

  replaceStandInStudent(*CharacterOnScene, *Settings, *UserProfile, LastLevelIndex,
                        *MaleCharacterAnimator, *FemaleCharacterAnimator);
  CharacterOnScene = nullptr;

  const Models::PersonalityScore weakest = weakestScore(*UserProfile);
  ScoreSlot->text = std::to_string(weakest.Score);
  PersonalityIconSlot->texture = textureOf(weakest.PersonalityType);

  services::logEvent(engine(), "Level Failed",
                     services::events::levelFailedAtEnding(*UserProfile, chapter.LevelTitle));
  RestartButton->addAction([this] { RestartLevel(); });
}

// Scores of 3, 0, 0 and 5 give the second entry, as min_element keeps the first of equals. A
// missing or empty list throws, since there would be no element to return.
Models::PersonalityScore EndingSadManager::weakestScore(const Models::UserProfile& profile) {
  if (!profile.PersonalityScores || profile.PersonalityScores->empty())
    throw std::logic_error("the sad ending shows the weakest score, and the profile has none");
  // The first of the lowest: the entry a stable sort, lowest first, puts in front, and so the
  // first at 0 or below whenever there is one.
  const auto& scores = *profile.PersonalityScores;
  return *std::min_element(scores.begin(), scores.end(),
                           [](const auto& a, const auto& b) { return a.Score < b.Score; });
}

const platform::Picture& EndingSadManager::textureOf(PersonalityType type) const {
  // There is no default case, so a compiler that checks enum switches can point here when a type
  // is added. A value outside the enum falls through to the throw.
  switch (type) {
    case PersonalityType::Diligence:
      return DiligenceTexture;
    case PersonalityType::Kindness:
      return KindnessTexture;
    case PersonalityType::Sociability:
      return SociabilityTexture;
    case PersonalityType::Punishment:
      return PunishmentTexture;
  }
  throw std::logic_error("a personality type that is no member has no icon");
}

// The event is logged first, while the profile still holds the failed attempt's scores. LevelIndex
// is left alone, which is what makes this a restart of the same level.
void EndingSadManager::RestartLevel() {
  services::logEvent(engine(), "Level Restart", services::events::levelRestart(*UserProfile));
  UserProfile->ActiveStep = 0;
  UserProfile->PersonalityScores = Models::freshScores();
  // The profile is handed to the store before the scene changes, so the reset is in place when the
  // start scene loads.
  GameDataController->SetUserProfile(UserProfile);
  engine().loadScene(data::kStartScene);
}

// The four textures are values held by the component and not pointers to scene objects, so they
// need no mapping.
void EndingSadManager::remapReferences(platform::ReferenceMap& map) {
  map(RestartButton);
  map(ScoreSlot);
  map(PersonalityIconSlot);
  map(MaleCharacterAnimator);
  map(FemaleCharacterAnimator);
  map(CharacterOnScene);
}

}  // namespace Vantorel::Managers

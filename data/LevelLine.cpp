/*
 * Tells whether a profile has finished the levels that the settings hold for its type and sex, and
 * if so puts it back at the start and saves it through the store.
 */
#include "data/LevelLine.h"

#include "data/GameDataController.h"
#include "data/Settings.h"

namespace data {

std::size_t levelCount(const Vantorel::Managers::Settings& settings,
                       const Vantorel::Models::UserProfile& profile) {
  return settings.levelsOf(profile.ProfileType, profile.Male).size();
}

bool hasPlayedWholeLine(const Vantorel::Managers::Settings& settings,
                        const Vantorel::Models::UserProfile& profile) {
  // The sign is tested before the cast, which would turn -1 into a huge index. With 5 levels,
  // index 4 is the last one and 5 means played.
  return profile.LevelIndex >= 0 &&
         static_cast<std::size_t>(profile.LevelIndex) >= levelCount(settings, profile);
}

void startLineOver(Vantorel::Models::UserProfile& profile) {
  profile.LevelIndex = 0;
  profile.ActiveStep = 0;
  profile.Locked = false;
  profile.PersonalityScores = Vantorel::Models::freshScores();
}

bool startLineOverWhenPlayed(Vantorel::Managers::GameDataController& store,
                             const Vantorel::Managers::Settings& settings,
                             const std::shared_ptr<Vantorel::Models::UserProfile>& profile) {
  if (!hasPlayedWholeLine(settings, *profile)) return false;
  startLineOver(*profile);
  store.SetUserProfile(profile);
  return true;
}

}  // namespace data

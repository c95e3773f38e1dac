/*
 * Turns steps walked into a fraction of the steps available, for one profile or for a whole
 * gender; both go through stepsOf for the total and share for the division.
 */
#include "flow/ProfileProgress.h"

#include "data/Settings.h"

namespace Vantorel::Managers {

namespace {

long long stepsOf(const Settings::Chapters& chapters) {
  long long steps = 0;
  for (const auto* chapter : chapters) steps += chapter->totalSteps();
  return steps;
}

// Converts before dividing, since whole numbers would give 0 for 30 of 120 instead of 0.25. The
// result is not clamped.
float share(long long part, long long whole) {
  return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

float profileProgress(const Settings& settings, const Models::UserProfile& profile) {
  return share(profile.ActiveStep, stepsOf(settings.levelsOf(profile.ProfileType, profile.Male)));
}

// Profiles are not checked against male, so the caller passes those of the matching gender. Steps
// of 10, 20 and 0 over a list of 300 give 0.1.
float genderProgress(const Settings& settings, bool male,
                     const std::vector<const Models::UserProfile*>& profiles) {
  long long walked = 0;
  for (const auto* profile : profiles) walked += profile->ActiveStep;
  return share(walked,
               stepsOf(male ? settings.SchoolLevelsForMale : settings.SchoolLevelsForFemale));
}

}  // namespace Vantorel::Managers

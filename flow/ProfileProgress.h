#pragma once
// How far the profiles have come, as the profile cards and the gender overview show it.
#include <vector>

#include "data/UserProfile.h"

namespace Vantorel::Managers {

class Settings;

// The profile's ActiveStep over the steps of all of its chapters in its gender's list;
// LevelIndex plays no part. 0 for a line with no steps.
float profileProgress(const Settings& settings, const Models::UserProfile& profile);
// The summed ActiveStep of the gender's profiles over the steps of every chapter in the
// gender's list. 0 for a list with no steps.
float genderProgress(const Settings& settings, bool male,
                     const std::vector<const Models::UserProfile*>& profiles);

}  // namespace Vantorel::Managers

#pragma once
// The "rv_complete" parameters of every screen's offer, in the order the catalog fixes.
// The common parameters are the profile's ("Level" is LevelIndex + 1) unless a row says
// otherwise.
#include <string>

#include "data/Enums.h"
#include "data/UserProfile.h"
#include "platform/AnalyticsEvent.h"

namespace services::rewards {

using Vantorel::Models::UserProfile;

platform::EventParams questionSelection(const UserProfile& profile, int questionOrder);
platform::EventParams skipByQuestion(const UserProfile& profile, int questionOrder);
platform::EventParams whereIsQuestion(const UserProfile& profile, int questionOrder);
platform::EventParams chanceCard(const UserProfile& profile);
platform::EventParams itemUnlocked(const UserProfile& profile, const std::string& itemAssetName);
platform::EventParams bully(const UserProfile& profile);
platform::EventParams awardUnlocked(const UserProfile& profile,
                                    Vantorel::Helpers::PersonalityType award);
platform::EventParams classCompleted(const UserProfile& profile, int classNumber);
platform::EventParams detentionAlert(const UserProfile& profile, int questionOrder);
platform::EventParams detentionOver(const UserProfile& profile);
platform::EventParams recovery(const UserProfile& profile);
platform::EventParams personalityBoost(const UserProfile& profile,
                                       Vantorel::Helpers::PersonalityType type);
// completedLevelNumber: the number of the level just completed.
platform::EventParams happyEnding(const UserProfile& profile, int completedLevelNumber);
platform::EventParams journeyKey(const UserProfile& selectedProfile);
// No profile is chosen yet: "Level" 0 and nothing else.
platform::EventParams onboardingKey();

}  // namespace services::rewards

#pragma once
// The game's analytics events: each builds its parameters in the order the event catalog
// fixes and hands the event to the advertising and analytics kit. Integers stay integers;
// everything else is text.
#include <string>

#include "data/Enums.h"
#include "data/UserProfile.h"
#include "platform/AnalyticsEvent.h"

namespace platform {
class Engine;
}

namespace services {

using Vantorel::Models::UserProfile;

// The common parameters, one at a time (events set them in different orders).
platform::EventParams::value_type levelParam(
    const UserProfile& profile);  // "Level": LevelIndex + 1
platform::EventParams::value_type profileParam(const UserProfile& profile);  // "Profile": "Nerd"
platform::EventParams::value_type genderParam(
    const UserProfile& profile);  // "Profile_Gender": "Male"
// "Level", "Profile", "Profile_Gender".
platform::EventParams commonParams(const UserProfile& profile);

void logEvent(platform::Engine& engine, const std::string& name,
              const platform::EventParams& params);

// The parameters of each catalog event but "rv_complete" (see RewardedOffer.h for that).
namespace events {
platform::EventParams levelStarted(const UserProfile& profile, const std::string& levelTitle);
// Applied at a question stop point, and a quiz round left or rewarded (Description second).
platform::EventParams questionAnswered(const UserProfile& profile, int questionOrder,
                                       const std::string& description);
// Passed while moved automatically (Description fourth).
platform::EventParams questionPassed(const UserProfile& profile, int questionOrder,
                                     const std::string& questionTitle);
platform::EventParams chanceCardChosen(const UserProfile& profile, int cardOrder);
platform::EventParams classCompleted(const UserProfile& profile, int classNumber);
// levelNumber is the completed level's number (LevelIndex after completion).
platform::EventParams levelCompleted(const UserProfile& profile, int levelNumber,
                                     const std::string& levelTitle);
platform::EventParams allLevelsCompleted(const UserProfile& profile);
// Restart pressed on the detention-over or recovery screen.
platform::EventParams levelFailed(const UserProfile& profile);
// The sad ending starting.
platform::EventParams levelFailedAtEnding(const UserProfile& profile,
                                          const std::string& levelTitle);
platform::EventParams levelRestart(const UserProfile& profile);
}  // namespace events

}  // namespace services

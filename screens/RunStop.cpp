/*
 * Finds the score a stopped run is about, lifts the scores at 0 or below, and ends a level by
 * logging the failure before loading the sad ending. The score functions work directly on the
 * profile's own list and accept a profile without one.
 */
#include "screens/RunStop.h"

#include <algorithm>

#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "services/AnalyticsEvents.h"

namespace screens {

using Vantorel::Helpers::PersonalityType;
using Vantorel::Models::PersonalityScore;

int rescueRaise(PersonalityType type) { return type == PersonalityType::Punishment ? 1 : 20; }

const PersonalityScore* weakestScore(const Vantorel::Models::UserProfile& profile) {
  if (!profile.PersonalityScores || profile.PersonalityScores->empty()) return nullptr;
  const auto& scores = *profile.PersonalityScores;
  // The result points into the profile's list, so it holds only while that list keeps its entries
  // in place.
  return &*std::min_element(scores.begin(), scores.end(),
                            [](const auto& a, const auto& b) { return a.Score < b.Score; });
}

void rescueScoresInPlace(Vantorel::Models::UserProfile& profile) {
  if (!profile.PersonalityScores) return;
  for (PersonalityScore& entry : *profile.PersonalityScores) {
    if (entry.Score > 0) continue;
    // A trait at -5 becomes 15; one at -30 would only reach -10, so the floor makes it 1.
    entry.Score = std::max(1, entry.Score + rescueRaise(entry.PersonalityType));
  }
}

void restartLevel(platform::Engine& engine, const Vantorel::Models::UserProfile& profile) {
  services::logEvent(engine, "Level Failed", services::events::levelFailed(profile));
  engine.loadScene(data::kSadEndingScene);
}

}  // namespace screens

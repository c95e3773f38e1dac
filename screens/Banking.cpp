/*
 * Moves the three traits' pending gains into their scores within the profile's own list, and
 * reports the amounts through pointers into the result.
 */
#include "screens/Banking.h"

#include <algorithm>

namespace screens {

using Vantorel::Helpers::PersonalityType;

BankedGains bankPendingGains(Vantorel::Models::UserProfile& profile) {
  BankedGains banked;
  if (!profile.PersonalityScores) return banked;
  auto& scores = *profile.PersonalityScores;
  const std::pair<PersonalityType, int*> traits[] = {
      {PersonalityType::Diligence, &banked.diligence},
      {PersonalityType::Kindness, &banked.kindness},
      {PersonalityType::Sociability, &banked.sociability}};
  for (const auto& [type, moved] : traits) {
    const auto entry = std::find_if(scores.begin(), scores.end(), [type = type](const auto& e) {
      return e.PersonalityType == type;
    });
    // A trait with no entry or nothing pending keeps its place and reports 0.
    if (entry == scores.end() || entry->TempScore == 0) continue;
    // Copied because the erase below ends the entry: Score 10 with TempScore 3 returns as 13 and
    // 0.
    Vantorel::Models::PersonalityScore updated = *entry;
    *moved = updated.TempScore;
    updated.Score += updated.TempScore;
    updated.TempScore = 0;
    scores.erase(entry);
    scores.push_back(updated);
  }
  return banked;
}

}  // namespace screens

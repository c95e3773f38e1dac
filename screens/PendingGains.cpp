/*
 * Moves pending gains into banked scores by taking out copies of the three entries, erasing the
 * originals, changing the copies and appending them. A missing trait throws before the list is
 * touched.
 */
#include "screens/PendingGains.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace screens {

using Vantorel::Helpers::PersonalityType;
using Vantorel::Models::PersonalityScore;

const PersonalityScore& traitScore(const Vantorel::Models::UserProfile& profile,
                                   PersonalityType trait) {
  const PersonalityScore* entry = profile.score(trait);
  if (!entry)
    throw std::logic_error("the profile has no " + Vantorel::Helpers::toString(trait) +
                           " score, which the store gives every profile");
  return *entry;
}

void bankPendingGains(Vantorel::Models::UserProfile& profile, int times) {
  // All three are looked up before any is touched, so a broken profile is left as it was.
  std::vector<PersonalityScore> banked;
  for (PersonalityType trait :
       {PersonalityType::Diligence, PersonalityType::Kindness, PersonalityType::Sociability})
    banked.push_back(traitScore(profile, trait));
  auto& list = *profile.PersonalityScores;
  for (PersonalityScore& entry : banked) {
    // The erase finds the original by equality, so it must run before the copy is changed.
    list.erase(std::find(list.begin(), list.end(), entry));
    // With a Score of 20, a TempScore of 5 and times 2, the score becomes 30. A times of 0 would
    // drop the gain.
    entry.Score += times * entry.TempScore;
    entry.TempScore = 0;
  }
  list.insert(list.end(), banked.begin(), banked.end());
}

}  // namespace screens

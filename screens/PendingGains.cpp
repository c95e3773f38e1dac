#include "screens/PendingGains.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace screens {

using Vantorel::Helpers::PersonalityType;
using Vantorel::Models::PersonalityScore;

void bankPendingGains(Vantorel::Models::UserProfile& profile, int times) {
  constexpr PersonalityType kTraits[] = {PersonalityType::Diligence, PersonalityType::Kindness,
                                         PersonalityType::Sociability};
  // All three are checked before any is touched, so a broken profile is left as it was.
  std::vector<PersonalityScore> banked;
  for (PersonalityType trait : kTraits) {
    const PersonalityScore* entry = profile.score(trait);
    if (!entry)
      throw std::logic_error("banking the class's gains needs the profile's " +
                             Vantorel::Helpers::toString(trait) +
                             " score; the store gives every profile all four");
    banked.push_back(*entry);
  }
  auto& list = *profile.PersonalityScores;
  for (PersonalityScore& entry : banked) {
    list.erase(std::find(list.begin(), list.end(), entry));
    entry.Score += times * entry.TempScore;
    entry.TempScore = 0;
  }
  list.insert(list.end(), banked.begin(), banked.end());
}

}  // namespace screens

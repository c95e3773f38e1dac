/*
 * Finds a profile's score entry by type and supplies the starting set of scores.
 */
#include "data/UserProfile.h"

namespace Vantorel::Models {

PersonalityScore* UserProfile::score(Helpers::PersonalityType type) {
  // An absent list gives null, just as a missing type does. The result points into the list, so
  // adding entries may invalidate it.
  if (!PersonalityScores) return nullptr;
  for (auto& entry : *PersonalityScores)
    if (entry.PersonalityType == type) return &entry;
  return nullptr;
}

const PersonalityScore* UserProfile::score(Helpers::PersonalityType type) const {
  // The shared lookup changes nothing.
  return const_cast<UserProfile*>(this)->score(type);
}

std::vector<PersonalityScore> freshScores() {
  using Helpers::PersonalityType;
  return {{PersonalityType::Diligence, 20, 0},
          {PersonalityType::Kindness, 20, 0},
          {PersonalityType::Sociability, 20, 0},
          {PersonalityType::Punishment, 3, 0}};
}

}  // namespace Vantorel::Models

/*
 * Checks a profile in a fixed order, the level index, then the identity, then the scores, and adds
 * one text to the returned list per repair. The scores are rebuilt in a second list in two passes:
 * the first filters the entries read, the second fills the gaps from freshScores.
 */
#include "data/ProfileRepair.h"

#include <algorithm>

namespace data {

using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::toString;
using Vantorel::Models::PersonalityScore;
using Vantorel::Models::UserProfile;

std::vector<std::string> repairProfileInvariants(
    UserProfile& profile, const std::optional<ProfileIdentity>& fileIdentity) {
  std::vector<std::string> repairs;
  if (profile.LevelIndex < 0) {
    repairs.push_back("LevelIndex " + std::to_string(profile.LevelIndex) + " set to 0");
    profile.LevelIndex = 0;
  }
  // A known identity overrules both fields, so the membership test is needed only in the branch
  // without one.
  if (fileIdentity) {
    if (profile.ProfileType != fileIdentity->type) {
      repairs.push_back("ProfileType " + toString(profile.ProfileType) + " set to " +
                        toString(fileIdentity->type) + " as the file name says");
      profile.ProfileType = fileIdentity->type;
    }
    if (profile.Male != fileIdentity->male) {
      repairs.push_back(std::string("Male set to ") + (fileIdentity->male ? "true" : "false") +
                        " as the file name says");
      profile.Male = fileIdentity->male;
    }
  } else if (!Vantorel::Helpers::isMember(profile.ProfileType)) {
    repairs.push_back("ProfileType " + toString(profile.ProfileType) + " set to Nerd");
    profile.ProfileType = Vantorel::Helpers::ProfileType::Nerd;
  }

  if (!profile.PersonalityScores) {
    repairs.push_back("missing PersonalityScores given their starting values");
    profile.PersonalityScores = Vantorel::Models::freshScores();
    // Nothing is left to fill, since the list is now the very one the second pass fills from.
    return repairs;
  }
  std::vector<PersonalityScore> kept;
  for (const PersonalityScore& entry : *profile.PersonalityScores) {
    // Tested before repetition, so two entries of the same unknown type are both reported as
    // unknown.
    if (!Vantorel::Helpers::isMember(entry.PersonalityType)) {
      repairs.push_back("score entry of unknown type " + toString(entry.PersonalityType) +
                        " removed");
    } else if (std::any_of(kept.begin(), kept.end(), [&](const auto& k) {
                 // The comparison is by type alone: of two Diligence entries with scores 5 and 9
                 // the first, 5, stays and the 9 is lost.
                 return k.PersonalityType == entry.PersonalityType;
               })) {
      repairs.push_back("repeated " + toString(entry.PersonalityType) + " entry removed");
    } else {
      kept.push_back(entry);
    }
  }
  for (const PersonalityScore& fresh : Vantorel::Models::freshScores()) {
    if (std::none_of(kept.begin(), kept.end(),
                     [&](const auto& k) { return k.PersonalityType == fresh.PersonalityType; })) {
      repairs.push_back("missing " + toString(fresh.PersonalityType) +
                        " entry given its starting value");
      // Missing types go to the end, so a repaired list need not be in the order of freshScores.
      kept.push_back(fresh);
    }
  }
  profile.PersonalityScores = std::move(kept);
  return repairs;
}

}  // namespace data

#pragma once
// Banking: the pending gains of Diligence, Kindness and Sociability (TempScore) go into their
// banked Score and are cleared, so a gain is banked once however often a screen banks. The
// three entries move to the end of the profile's list in that order, as every writer of the
// list moves what it changes.
#include "data/UserProfile.h"

namespace screens {

// The profile's entry of a trait; throws, naming the trait, when it has none.
const Vantorel::Models::PersonalityScore& traitScore(const Vantorel::Models::UserProfile& profile,
                                                     Vantorel::Helpers::PersonalityType trait);
// Adds `times` the pending gain of each of the three traits to its score and clears it.
// Throws, naming the trait, when the profile lacks one of them.
void bankPendingGains(Vantorel::Models::UserProfile& profile, int times = 1);

}  // namespace screens

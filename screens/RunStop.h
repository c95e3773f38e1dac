#pragma once
// What the detention over and recovery screens share: the weakest score they are about, the
// rescue their advert buys, and giving the level up.
#include "data/Enums.h"
#include "data/UserProfile.h"

namespace platform {
class Engine;
}

namespace screens {

// What the rescue adds to a score at 0 or below: one detention chance, or 20 points of a trait.
int rescueRaise(Vantorel::Helpers::PersonalityType type);

// The lowest score, the first in list order among equals; null without scores. A run stops for
// a score at 0 or below, so this is the one that stopped it, or the nearest to it when none
// is at 0 any more.
const Vantorel::Models::PersonalityScore* weakestScore(
    const Vantorel::Models::UserProfile& profile);

// Raises every score at 0 or below by its rescue raise, in place (no entry moves). A score that
// the raise leaves at 0 or below is lifted to 1, so the run never resumes still stopped.
void rescueScoresInPlace(Vantorel::Models::UserProfile& profile);

// Logs "Level Failed" for the profile and loads the sad ending; nothing is saved.
void restartLevel(platform::Engine& engine, const Vantorel::Models::UserProfile& profile);

}  // namespace screens

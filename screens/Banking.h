#pragma once
// Banking a profile's pending gains: the slider panel and the class completed screen turn what
// answers won (each trait's TempScore) into banked Score. A gain is banked once: banking
// clears what it moved, so showing either screen again banks nothing more, and the running
// totals (Score + TempScore) the meters show stay as they were.
#include "data/UserProfile.h"

namespace screens {

// What one banking moved, per trait.
struct BankedGains {
  int diligence = 0;
  int kindness = 0;
  int sociability = 0;
  bool any() const { return diligence != 0 || kindness != 0 || sociability != 0; }
};

// Adds the pending TempScore of Diligence, Kindness and Sociability into their Score and
// clears it. The entries that change move to the end of the list, in that order, as every
// writer of the list does; Punishment is left alone. Returns what was moved; saving is the
// caller's.
BankedGains bankPendingGains(Vantorel::Models::UserProfile& profile);

}  // namespace screens

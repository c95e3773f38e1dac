#pragma once
// The score rules of the run, on the profile alone: what an answer, an automatic pass and a
// class end do to the four scores. A score entry that changes is moved to the end of the
// profile's list, as every writer of the list does.
#include <optional>
#include <vector>

#include "data/Enums.h"
#include "data/Option.h"
#include "data/UserProfile.h"

namespace run {

using Vantorel::Helpers::PersonalityType;

// Answers never raise the detention allowance above this.
inline constexpr int kPunishmentCap = 3;
// From this allowance on, an answer that carries a punishment opens the detention alert.
inline constexpr int kDetentionAlertAllowance = 2;

// One change as it reached the profile: never 0.
struct ScoreChange {
  PersonalityType type;
  int amount;
};

// The allowance after an answer's change: the change is added, but a raise stops at the cap
// (an allowance already above it, from a boost, is not lowered by a raise).
int allowanceAfter(int allowance, int change);

// An answer: its Punishment entry changes the allowance at once (unless ignorePunishment);
// a gain of 1 or more of any other entry (and of a waived Punishment entry) goes to the
// pending TempScore; a change of 0 or below of those is dropped. Returns what was applied,
// in the option's order.
std::vector<ScoreChange> applyAnswerScores(Vantorel::Models::UserProfile& profile,
                                           const Vantorel::Models::Option& option,
                                           bool ignorePunishment);

// A question passed during an automatic move: every entry goes straight into the banked
// Score, the allowance still capped.
void applyPassScores(Vantorel::Models::UserProfile& profile,
                     const Vantorel::Models::Option& option);

// The option an automatic pass takes: the largest forward move, the first of equals; none
// when no option moves forward.
const Vantorel::Models::Option* bestForwardOption(
    const std::vector<Vantorel::Models::Option>& options);

bool carriesPunishment(const Vantorel::Models::Option& option);
// Whether the answer opens the detention alert first.
bool opensDetentionAlert(const Vantorel::Models::UserProfile& profile,
                         const Vantorel::Models::Option& option);

// A score at 0 or below stops the run: the detention is over when it is the allowance,
// otherwise the student needs recovering.
enum class RunStop { None, Recover, DetentionOver };
RunStop runStopOf(const Vantorel::Models::UserProfile& profile);

// The award a class end offers: the first trait, Diligence first, whose banked score reached
// its award point and which the profile has not been awarded yet.
struct AwardPoints {
  int diligence;
  int kindness;
  int sociability;
};
std::optional<PersonalityType> awardDue(const Vantorel::Models::UserProfile& profile,
                                        AwardPoints points);

}  // namespace run

#include "run/ScoreRules.h"

#include <algorithm>

namespace run {

using Vantorel::Models::Option;
using Vantorel::Models::PersonalityScore;
using Vantorel::Models::UserProfile;

namespace {

// The profile's entry of that type, taken out of the list to be appended again.
PersonalityScore takeEntry(UserProfile& profile, PersonalityType type) {
  auto& scores = profile.PersonalityScores.value();
  auto it = std::find_if(scores.begin(), scores.end(),
                         [type](const PersonalityScore& s) { return s.PersonalityType == type; });
  PersonalityScore entry = it != scores.end() ? *it : PersonalityScore{type, 0, 0};
  if (it != scores.end()) scores.erase(it);
  return entry;
}

void putBack(UserProfile& profile, const PersonalityScore& entry) {
  profile.PersonalityScores->push_back(entry);
}

}  // namespace

int allowanceAfter(int allowance, int change) {
  if (change <= 0) return allowance + change;
  return std::max(allowance, std::min(allowance + change, kPunishmentCap));
}

std::vector<ScoreChange> applyAnswerScores(UserProfile& profile, const Option& option,
                                           bool ignorePunishment) {
  std::vector<ScoreChange> applied;
  for (const PersonalityScore& change : option.Scores) {
    const bool allowance = change.PersonalityType == PersonalityType::Punishment;
    if (allowance && !ignorePunishment) {
      PersonalityScore entry = takeEntry(profile, change.PersonalityType);
      const int before = entry.Score;
      entry.Score = allowanceAfter(before, change.Score);
      putBack(profile, entry);
      if (entry.Score != before) applied.push_back({change.PersonalityType, entry.Score - before});
    } else if (change.Score >= 1) {
      PersonalityScore entry = takeEntry(profile, change.PersonalityType);
      entry.TempScore += change.Score;
      putBack(profile, entry);
      applied.push_back({change.PersonalityType, change.Score});
    }
  }
  return applied;
}

void applyPassScores(UserProfile& profile, const Option& option) {
  for (const PersonalityScore& change : option.Scores) {
    PersonalityScore entry = takeEntry(profile, change.PersonalityType);
    entry.Score = change.PersonalityType == PersonalityType::Punishment
                      ? allowanceAfter(entry.Score, change.Score)
                      : entry.Score + change.Score;
    putBack(profile, entry);
  }
}

const Option* bestForwardOption(const std::vector<Option>& options) {
  const Option* best = nullptr;
  for (const Option& option : options)
    if (option.Move > 0 && (!best || option.Move > best->Move)) best = &option;
  return best;
}

bool carriesPunishment(const Option& option) {
  return std::any_of(option.Scores.begin(), option.Scores.end(), [](const PersonalityScore& s) {
    return s.PersonalityType == PersonalityType::Punishment;
  });
}

bool opensDetentionAlert(const UserProfile& profile, const Option& option) {
  const PersonalityScore* allowance = profile.score(PersonalityType::Punishment);
  return carriesPunishment(option) && allowance && allowance->Score >= kDetentionAlertAllowance;
}

RunStop runStopOf(const UserProfile& profile) {
  if (!profile.PersonalityScores) return RunStop::None;
  const auto& scores = *profile.PersonalityScores;
  const auto atOrBelowZero = [](const PersonalityScore& s) { return s.Score <= 0; };
  if (std::none_of(scores.begin(), scores.end(), atOrBelowZero)) return RunStop::None;
  const bool detention = std::any_of(scores.begin(), scores.end(), [](const PersonalityScore& s) {
    return s.PersonalityType == PersonalityType::Punishment && s.Score <= 0;
  });
  return detention ? RunStop::DetentionOver : RunStop::Recover;
}

std::optional<PersonalityType> awardDue(const UserProfile& profile, AwardPoints points) {
  const auto awarded = [&](PersonalityType type) {
    if (!profile.PersonlityAwards) return false;
    const auto& list = *profile.PersonlityAwards;
    return std::find(list.begin(), list.end(), Vantorel::Helpers::toString(type)) != list.end();
  };
  const std::pair<PersonalityType, int> traits[] = {
      {PersonalityType::Diligence, points.diligence},
      {PersonalityType::Kindness, points.kindness},
      {PersonalityType::Sociability, points.sociability}};
  for (auto [type, point] : traits) {
    const PersonalityScore* entry = profile.score(type);
    if (entry && entry->Score >= point && !awarded(type)) return type;
  }
  return std::nullopt;
}

}  // namespace run

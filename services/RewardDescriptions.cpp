/*
 * Builds the parameter lists logged with "rv_complete", one function per kind of offer and with no
 * state kept between calls. Each list passes through describedAs, which puts "Description" in
 * front; the caller supplies the remaining entries, either from commonParams or spelled out where
 * an offer has its own order or an extra entry. The order written here is the order the event
 * carries, so moving an entry changes what is logged.
 */
#include "services/RewardDescriptions.h"

#include "services/AnalyticsEvents.h"

namespace services::rewards {

using platform::EventParams;
using Vantorel::Helpers::toString;

namespace {

// Taking the list by value gives this function its own copy to extend; inserting at the front
// keeps the other entries in their order, so {Level, Gender} becomes {Description, Level, Gender}.
EventParams describedAs(const std::string& description, EventParams rest) {
  rest.insert(rest.begin(), {"Description", description});
  return rest;
}

// "Level" and "question_order" lead here, while detentionAlert logs the same keys with "Level"
// last, so the two cannot share this helper without reordering an event.
EventParams withQuestionOrder(const char* description, const UserProfile& p, int order) {
  return describedAs(description,
                     {levelParam(p), {"question_order", order}, profileParam(p), genderParam(p)});
}

}  // namespace

EventParams questionSelection(const UserProfile& p, int order) {
  return withQuestionOrder("Question Selection Reward", p, order);
}
EventParams skipByQuestion(const UserProfile& p, int order) {
  return withQuestionOrder("Skip By Question Reward", p, order);
}
EventParams whereIsQuestion(const UserProfile& p, int order) {
  return withQuestionOrder("Where Question Reward", p, order);
}
EventParams chanceCard(const UserProfile& p) {
  return describedAs("Chance Card Reward", {profileParam(p), levelParam(p), genderParam(p)});
}
EventParams itemUnlocked(const UserProfile& p, const std::string& itemAssetName) {
  return describedAs("Unlock " + itemAssetName, commonParams(p));
}
EventParams bully(const UserProfile& p) { return describedAs("Bully Reward", commonParams(p)); }
EventParams awardUnlocked(const UserProfile& p, Vantorel::Helpers::PersonalityType award) {
  return describedAs("Unlocked Personality Award - " + toString(award), commonParams(p));
}
EventParams classCompleted(const UserProfile& p, int classNumber) {
  return describedAs("Class Completed Reward",
                     {profileParam(p), genderParam(p), {"Class", classNumber}, levelParam(p)});
}
EventParams detentionAlert(const UserProfile& p, int order) {
  return describedAs("Detention Rig Reward",
                     {profileParam(p), genderParam(p), {"question_order", order}, levelParam(p)});
}
EventParams detentionOver(const UserProfile& p) {
  return describedAs("detention_failed_reward", commonParams(p));
}
EventParams recovery(const UserProfile& p) {
  return describedAs("level_failed_reward", commonParams(p));
}
EventParams personalityBoost(const UserProfile& p, Vantorel::Helpers::PersonalityType type) {
  return describedAs("Personality Buy " + toString(type), commonParams(p));
}
// "Level" is the caller's number, not levelParam(p), so it does not depend on where the profile's
// LevelIndex points at that moment.
EventParams happyEnding(const UserProfile& p, int completedLevelNumber) {
  return describedAs("Chapter Completed",
                     {profileParam(p), genderParam(p), {"Level", completedLevelNumber}});
}
EventParams journeyKey(const UserProfile& p) {
  return describedAs("Key Journey UI", commonParams(p));
}
EventParams onboardingKey() { return describedAs("Key OnBoarding", {{"Level", 0}}); }

}  // namespace services::rewards

/*
 * Builds the parameter lists of the analytics events from the player's profile and passes events
 * on to the kit. Small builders make the level, profile and gender entries, so that events write
 * them alike while each keeps its own order. The functions in the events namespace only return a
 * list; sending it takes a separate call to logEvent.
 */
#include "services/AnalyticsEvents.h"

#include "platform/AdsKit.h"
#include "platform/Engine.h"

namespace services {

using platform::EventParams;

// LevelIndex counts from 0, so index 0 is reported as level 1.
EventParams::value_type levelParam(const UserProfile& p) { return {"Level", p.LevelIndex + 1}; }

EventParams::value_type profileParam(const UserProfile& p) {
  return {"Profile", Vantorel::Helpers::toString(p.ProfileType)};
}

EventParams::value_type genderParam(const UserProfile& p) {
  return {"Profile_Gender", std::string(p.Male ? "Male" : "Female")};
}

EventParams commonParams(const UserProfile& p) {
  return {levelParam(p), profileParam(p), genderParam(p)};
}

// Nothing here ties the name to the list, so the caller has to pair the two correctly.
void logEvent(platform::Engine& engine, const std::string& name, const EventParams& params) {
  engine.ads().logEvent(name, params);
}

namespace events {

EventParams levelStarted(const UserProfile& p, const std::string& levelTitle) {
  return {levelParam(p), {"Description", levelTitle}, profileParam(p), genderParam(p)};
}

EventParams questionAnswered(const UserProfile& p, int questionOrder,
                             const std::string& description) {
  return {levelParam(p),
          {"question_order", questionOrder},
          {"Description", description},
          profileParam(p),
          genderParam(p)};
}

// Holds the same keys as questionAnswered, but with the profile before the description; the two
// orders are not interchangeable.
EventParams questionPassed(const UserProfile& p, int questionOrder,
                           const std::string& questionTitle) {
  return {levelParam(p),
          {"question_order", questionOrder},
          profileParam(p),
          {"Description", questionTitle},
          genderParam(p)};
}

// The order is used as given, with nothing added: 2 is sent as 2 and described as "2. chance
// card".
EventParams chanceCardChosen(const UserProfile& p, int cardOrder) {
  return {levelParam(p),
          {"change_card_order", cardOrder},
          {"Description", std::to_string(cardOrder) + ". chance card"},
          profileParam(p),
          genderParam(p)};
}

EventParams classCompleted(const UserProfile& p, int classNumber) {
  return {levelParam(p),
          {"class_number", classNumber},
          {"Description", std::to_string(classNumber) + ". class"},
          profileParam(p),
          genderParam(p)};
}

// Takes the number from the caller, because LevelIndex has already moved on: after the first level
// it is 1, which levelParam would report as 2.
EventParams levelCompleted(const UserProfile& p, int levelNumber, const std::string& levelTitle) {
  return {{"Level", levelNumber}, {"Description", levelTitle}, profileParam(p), genderParam(p)};
}

EventParams allLevelsCompleted(const UserProfile& p) { return {profileParam(p), genderParam(p)}; }

EventParams levelFailed(const UserProfile& p) { return commonParams(p); }

// The list is built just as for levelStarted, so only the event name tells the two apart.
EventParams levelFailedAtEnding(const UserProfile& p, const std::string& levelTitle) {
  return {levelParam(p), {"Description", levelTitle}, profileParam(p), genderParam(p)};
}

EventParams levelRestart(const UserProfile& p) { return commonParams(p); }

}  // namespace events

}  // namespace services

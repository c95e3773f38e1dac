/*
 * Pins down the parameters of the analytics events and the advert rewards, one table row for each
 * case. Every row calls a builder on a small made-up profile and keeps the result beside the text
 * expected for it. A single test body turns the parameters into text and compares the two, so a
 * changed key, value, type or order fails that row. Nothing is sent anywhere, and no state is
 * shared between rows.
 */
#include <gtest/gtest.h>

#include "data/GameDataController.h"
#include "services/AnalyticsEvents.h"
#include "services/RewardDescriptions.h"

namespace {

using platform::EventParams;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Models::UserProfile;

// Parameters written as "key=value" in order, integers bare and texts quoted, so a table
// row reads like the catalog.
std::string shown(const EventParams& params) {
  // Walks the parameters in the order the builder put them and never sorts them, so two events
  // with the same pairs in another order give different texts.
  std::string out;
  for (const auto& [key, value] : params) {
    if (!out.empty()) out += ", ";
    out += key + "=";
    // The quotes keep the types apart: the integer 3 gives Level=3, while the text "3" would give
    // Level="3". A value that is not an integer is read as a string, and std::get would throw if
    // it were neither.
    out += std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                              : "\"" + std::get<std::string>(value) + "\"";
  }
  return out;
}

// The second argument picks the gender, and true is logged as "Male". A new profile stands on its
// first level, so its events carry Level=1.
UserProfile firstLevelCoolMale() { return Vantorel::Managers::newProfile(ProfileType::Cool, true); }

UserProfile thirdLevelRichFemale() {
  UserProfile p = Vantorel::Managers::newProfile(ProfileType::Rich, false);
  // The stored index counts from 0 and the logged level from 1, so 2 here comes out as Level=3.
  // The rows using this profile would catch a builder that logged the bare index.
  p.LevelIndex = 2;
  return p;
}

// The event text is only a label for the row and is not compared with anything. That is why it can
// hold remarks such as "(restart)" and tell apart two rows for the same event.
struct EventRow {
  const char* event;
  EventParams params;
  const char* expected;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of EventRow. It
// makes a failing row show its label instead of the raw bytes of the struct.
void PrintTo(const EventRow& row, std::ostream* os) { *os << row.event; }

class EventCatalog : public ::testing::TestWithParam<EventRow> {};

TEST_P(EventCatalog, ParametersComeInTheCatalogsOrderWithTheirTypes) {
  // The builder has already run while the table was put together, so only the comparison happens
  // here.
  EXPECT_EQ(shown(GetParam().params), GetParam().expected);
}

namespace events = services::events;
namespace rewards = services::rewards;

// The order differs from row to row and has to be kept as it is. An applied question has
// Description before Profile, a passed one has it between Profile and Profile_Gender, and the
// chance card reward puts Level after Profile. The onboarding key takes no profile, so it has
// Level=0 and no profile parameters. No name function is given: the labels contain spaces and
// brackets, which test names may not, so the tests are numbered from 0. A new row is best added at
// the end, which leaves the earlier numbers alone.
INSTANTIATE_TEST_SUITE_P(
    Analytics, EventCatalog,
    ::testing::Values(
        EventRow{
            "Level Started", events::levelStarted(firstLevelCoolMale(), "Cool Level 1 - title"),
            R"(Level=1, Description="Cool Level 1 - title", Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "Question Answered (applied)",
            events::questionAnswered(thirdLevelRichFemale(), 15, "q-key"),
            R"(Level=3, question_order=15, Description="q-key", Profile="Rich", Profile_Gender="Female")"},
        EventRow{
            "Question Answered (passed)",
            events::questionPassed(thirdLevelRichFemale(), 4, "q-key"),
            R"(Level=3, question_order=4, Profile="Rich", Description="q-key", Profile_Gender="Female")"},
        EventRow{
            "Chance Card Choosed", events::chanceCardChosen(firstLevelCoolMale(), 4),
            R"(Level=1, change_card_order=4, Description="4. chance card", Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "Class Completed", events::classCompleted(firstLevelCoolMale(), 2),
            R"(Level=1, class_number=2, Description="2. class", Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "Level Completed",
            events::levelCompleted(firstLevelCoolMale(), 1, "Cool Level 1 - title"),
            R"(Level=1, Description="Cool Level 1 - title", Profile="Cool", Profile_Gender="Male")"},
        EventRow{"All Levels Completed", events::allLevelsCompleted(firstLevelCoolMale()),
                 R"(Profile="Cool", Profile_Gender="Male")"},
        EventRow{"Level Failed (restart)", events::levelFailed(thirdLevelRichFemale()),
                 R"(Level=3, Profile="Rich", Profile_Gender="Female")"},
        EventRow{"Level Failed (sad ending)",
                 events::levelFailedAtEnding(thirdLevelRichFemale(), "t"),
                 R"(Level=3, Description="t", Profile="Rich", Profile_Gender="Female")"},
        EventRow{"Level Restart", events::levelRestart(thirdLevelRichFemale()),
                 R"(Level=3, Profile="Rich", Profile_Gender="Female")"},
        EventRow{
            "rv_complete: question", rewards::questionSelection(firstLevelCoolMale(), 3),
            R"(Description="Question Selection Reward", Level=1, question_order=3, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: skip-by", rewards::skipByQuestion(firstLevelCoolMale(), 3),
            R"(Description="Skip By Question Reward", Level=1, question_order=3, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: where-is", rewards::whereIsQuestion(firstLevelCoolMale(), 3),
            R"(Description="Where Question Reward", Level=1, question_order=3, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: chance card", rewards::chanceCard(firstLevelCoolMale()),
            R"(Description="Chance Card Reward", Profile="Cool", Level=1, Profile_Gender="Male")"},
        EventRow{"rv_complete: item", rewards::itemUnlocked(firstLevelCoolMale(), "Cap"),
                 R"(Description="Unlock Cap", Level=1, Profile="Cool", Profile_Gender="Male")"},
        EventRow{"rv_complete: bully", rewards::bully(firstLevelCoolMale()),
                 R"(Description="Bully Reward", Level=1, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: award",
            rewards::awardUnlocked(firstLevelCoolMale(), PersonalityType::Kindness),
            R"(Description="Unlocked Personality Award - Kindness", Level=1, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: class", rewards::classCompleted(thirdLevelRichFemale(), 2),
            R"(Description="Class Completed Reward", Profile="Rich", Profile_Gender="Female", Class=2, Level=3)"},
        EventRow{
            "rv_complete: detention alert", rewards::detentionAlert(firstLevelCoolMale(), 9),
            R"(Description="Detention Rig Reward", Profile="Cool", Profile_Gender="Male", question_order=9, Level=1)"},
        EventRow{
            "rv_complete: detention over", rewards::detentionOver(firstLevelCoolMale()),
            R"(Description="detention_failed_reward", Level=1, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: recovery", rewards::recovery(firstLevelCoolMale()),
            R"(Description="level_failed_reward", Level=1, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: boost",
            rewards::personalityBoost(firstLevelCoolMale(), PersonalityType::Kindness),
            R"(Description="Personality Buy Kindness", Level=1, Profile="Cool", Profile_Gender="Male")"},
        EventRow{
            "rv_complete: happy ending", rewards::happyEnding(firstLevelCoolMale(), 1),
            R"(Description="Chapter Completed", Profile="Cool", Profile_Gender="Male", Level=1)"},
        EventRow{
            "rv_complete: journey key", rewards::journeyKey(thirdLevelRichFemale()),
            R"(Description="Key Journey UI", Level=3, Profile="Rich", Profile_Gender="Female")"},
        EventRow{"rv_complete: onboarding key", rewards::onboardingKey(),
                 R"(Description="Key OnBoarding", Level=0)"}));

}  // namespace

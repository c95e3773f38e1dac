/*
 * Lets a script steer the adverts and reviews the game will meet, and read back its analytics
 * events. The handlers cast the engine's kits to their headless types and set an outcome on them
 * or take events from them. No command here runs a frame, so a setting shows its effect only when
 * the game next uses the kit.
 */
#include <utility>

#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/HeadlessReviewKit.h"

namespace app {

namespace {

using platform::HeadlessAdsKit;

// The error code `review next error` sets: any non-zero code is a failure.
constexpr int kReviewErrorCode = 1;

// The engine exposes its kit by a general type; the cast finds the steerable one, and a mismatch
// becomes a failed answer instead of a null dereference.
HeadlessAdsKit& headlessAds(platform::Engine& engine) {
  auto* kit = dynamic_cast<HeadlessAdsKit*>(&engine.ads());
  if (!kit)
    throw CommandError(
        "the engine's ads kit is not the headless one, so the driver cannot "
        "steer adverts or read events; the run must keep HeadlessAdsKit");
  return *kit;
}

platform::HeadlessReviewKit& headlessReview(platform::Engine& engine) {
  auto* kit = dynamic_cast<platform::HeadlessReviewKit*>(&engine.review());
  if (!kit)
    throw CommandError(
        "the engine's review kit is not the headless one, so the driver "
        "cannot steer reviews; the run must keep HeadlessReviewKit");
  return *kit;
}

// The two words of "ads ready yes" or "review next ok", or a CommandError with the usage.
std::vector<std::string> twoWords(const std::string& argument, const char* usage) {
  // Exactly two words pass, so callers may index 0 and 1 without checking.
  std::vector<std::string> words = splitWords(argument);
  if (words.size() != 2)
    throw CommandError(std::string("expected ") + usage + ", not \"" + argument + "\"");
  return words;
}

Json ads(DriverContext& context, const std::string& argument) {
  constexpr const char* kUsage = "ads ready yes|no or ads next reward|close|fail";
  const auto words = twoWords(argument, kUsage);
  HeadlessAdsKit& kit = headlessAds(context.engine);
  const std::string& choice = words[1];
  // "ready" with another choice, such as "ready maybe", falls through: the loop below needs
  // "next", so it ends in the usage error.
  if (words[0] == "ready" && (choice == "yes" || choice == "no")) {
    kit.setReady(choice == "yes");
    return Json{{"ready", choice == "yes"}};
  }
  constexpr std::pair<const char*, HeadlessAdsKit::Outcome> kOutcomes[] = {
      {"reward", HeadlessAdsKit::Outcome::Reward},
      {"close", HeadlessAdsKit::Outcome::Close},
      {"fail", HeadlessAdsKit::Outcome::Fail}};
  for (const auto& [name, outcome] : kOutcomes) {
    if (words[0] == "next" && choice == name) {
      kit.setNextOutcome(outcome);
      return Json{{"next", choice}};
    }
  }
  throw CommandError(std::string("expected ") + kUsage + ", not \"" + argument + "\"");
}

Json review(DriverContext& context, const std::string& argument) {
  constexpr const char* kUsage = "review next ok|error";
  const auto words = twoWords(argument, kUsage);
  // Both words are checked before the kit is looked up, so a mistyped command leaves the review
  // setting as it was.
  if (words[0] != "next" || (words[1] != "ok" && words[1] != "error"))
    throw CommandError(std::string("expected ") + kUsage + ", not \"" + argument + "\"");
  const int code = words[1] == "ok" ? 0 : kReviewErrorCode;
  headlessReview(context.engine).setNextErrorCode(code);
  return Json{{"next", words[1]}, {"errorCode", code}};
}

// Each parameter becomes a [key, value] pair in an array, not an object field, so order and
// repeated keys survive. An int stays a number: a key "level" with 3 gives ["level", 3].
Json eventJson(const platform::AnalyticsEvent& event) {
  Json params = Json::array();
  for (const auto& [key, value] : event.params) {
    if (const int* number = std::get_if<int>(&value)) {
      params.push_back(Json::array({key, *number}));
    } else {
      params.push_back(Json::array({key, std::get<std::string>(value)}));
    }
  }
  return Json{{"name", event.name}, {"params", std::move(params)}};
}

}  // namespace

void registerKitCommands(CommandRegistry& commands) {
  commands.add("ads", ads);
  commands.add("review", review);
  commands.add("events", [](DriverContext& context, const std::string& argument) {
    expectNoArgument(argument, "events");
    auto& kit = headlessAds(context.engine);
    // Read before takeEvents, so the answer does not depend on whether taking the events changes
    // the count.
    const std::size_t dropped = kit.droppedEvents();
    Json events = Json::array();
    for (const auto& event : kit.takeEvents()) events.push_back(eventJson(event));
    Json answer{{"events", std::move(events)}};
    // The field appears only when events were lost; its absence means the list is complete as far
    // as the kit counted.
    if (dropped > 0) answer["dropped"] = dropped;
    return answer;
  });
}

}  // namespace app

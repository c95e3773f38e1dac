/*
 * Prepares an engine for play from the saved preferences: feedback, the walk latch and the
 * question about advert consent. The preferences are read once at set-up, and read again when the
 * player answers the dialog. Whether the dialog opens by itself depends on a country, taken from
 * the preferences or from the locale variables, and on no answer having been saved yet.
 */
#include "app/core/GameKits.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "data/Preferences.h"
#include "platform/EffectsFeedbackKit.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/Input.h"
#include "platform/KitDialog.h"
#include "platform/RecordingSoundKit.h"
#include "screens/GameStyle.h"

namespace app {

namespace {

void openConsentWindow(platform::Engine& engine) {
  platform::openKitDialog(
      engine, screens::gameStyle(),
      {"ConsentDialog", "Your privacy",
       "Hall Pass shows adverts only when you choose to watch one. May they be picked for you "
       "from how you use the game?",
       "Accept", "Decline"},
      [&engine](bool accepted) {
        // Reads the preferences afresh instead of capturing those from set-up, so that settings
        // changed while the dialog was open are not overwritten; only the consent field is
        // replaced.
        const data::SaveFolder folder(engine.persistentDataPath());
        auto preferences = data::readPreferences(folder, engine.log());
        preferences.consent = accepted ? "accepted" : "declined";
        data::writePreferences(folder, preferences, engine.log());
      });
}

}  // namespace

void setUpGameKits(platform::Engine& engine, bool regionFromLocale) {
  engine.setFeedbackKit(std::make_unique<platform::EffectsFeedbackKit>(
      engine, std::make_unique<platform::RecordingSoundKit>()));
  const data::SaveFolder folder(engine.persistentDataPath());
  const auto preferences = data::readPreferences(folder, engine.log());
  engine.input().setWalkLatch(preferences.walkLatch);
  // With another kind of advertising kit the cast gives null, and the whole consent set-up is
  // skipped.
  if (auto* ads = dynamic_cast<platform::HeadlessAdsKit*>(&engine.ads())) {
    const std::string region = preferences.region.empty() && regionFromLocale
                                   ? regionOfLocale(systemLocale())
                                   : preferences.region;
    ads->setConsentWindow([&engine] { openConsentWindow(engine); });
    // Either saved answer, "accepted" or "declined", keeps the dialog from opening again. An empty
    // region matches no country, so it does not open then either.
    ads->setOpenConsentAtFirstStart(consentApplies(region) && preferences.consent.empty());
  }
}

std::string regionOfLocale(std::string_view locale) {
  const auto underscore = locale.find('_');
  // Two characters must follow the underscore: in "de_DE" it is at 2, and 2 + 3 equals the length
  // 5, which just fits. "C" has no underscore and gives an empty region.
  if (underscore == std::string_view::npos || underscore + 3 > locale.size()) return {};
  std::string region(locale.substr(underscore + 1, 2));
  // Capitals only, so that a script name is not taken for a country: "zh_Hans" yields "Ha" and is
  // refused.
  if (!std::all_of(region.begin(), region.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    return {};
  return region;
}

std::string systemLocale() {
  // A variable that is set but empty counts as not set, and the next one is tried.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}

bool consentApplies(std::string_view region) {
  constexpr std::string_view kCountries[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE",
                                             "FI", "FR", "DE", "GR", "HU", "IS", "IE", "IT",
                                             "LV", "LI", "LT", "LU", "MT", "NL", "NO", "PL",
                                             "PT", "RO", "SK", "SI", "ES", "SE", "GB", "CH"};
  return std::find(std::begin(kCountries), std::end(kCountries), region) != std::end(kCountries);
}

}  // namespace app

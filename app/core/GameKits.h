#pragma once
// The kits every run of the game shares (the window, screenshots and the driver), set up from
// the player's preferences before the first scene: the feedback kit that plays sounds and
// haptic pulses (sounds are only recorded until a front end gives its speaker), the walk
// latch, and the consent dialog, opened at the first start where consent applies. The
// device's region is the preferences' "region", else (unless told not to, as the driver
// does, and screenshots, so that they come out the same on every machine) the system
// locale's country.
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace app {

void setUpGameKits(platform::Engine& engine, bool regionFromLocale);

// The country of a locale name ("de_DE.UTF-8" -> "DE"), or empty when it names none.
std::string regionOfLocale(std::string_view locale);
// The system's locale from LC_ALL, LC_MESSAGES or LANG, the first one set.
std::string systemLocale();
// Whether the advertising kit must ask for consent in the country: the European Economic
// Area, the United Kingdom and Switzerland.
bool consentApplies(std::string_view region);

}  // namespace app

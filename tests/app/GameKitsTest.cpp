/*
 * Runs each locale through regionOfLocale and hands the region it returns to consentApplies, so a
 * wrong region can fail both checks of a case.
 */
#include <gtest/gtest.h>

#include "app/core/GameKits.h"

namespace {

TEST(GameKits, TheRegionComesFromTheLocalesCountryAndDecidesWhetherConsentApplies) {
  struct Case {
    const char* locale;
    const char* region;
    bool consent;
  };
  // A lower-case country, as in de_de, counts as none, and an empty region asks no consent.
  for (const Case& c : {Case{"de_DE.UTF-8", "DE", true}, Case{"en_GB", "GB", true},
                        Case{"fr_CH.UTF-8@euro", "CH", true}, Case{"en_US.UTF-8", "US", false},
                        Case{"C.UTF-8", "", false}, Case{"POSIX", "", false},
                        Case{"de_de", "", false}, Case{"", "", false}}) {
    EXPECT_EQ(app::regionOfLocale(c.locale), c.region) << c.locale;
    EXPECT_EQ(app::consentApplies(app::regionOfLocale(c.locale)), c.consent) << c.locale;
  }
}

}  // namespace

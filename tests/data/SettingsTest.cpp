/*
 * Exercises the Settings catalog in an engine of its own per test. The lookup tests fill the lists
 * by hand and call the getters directly, while the other two register scenes and let a scene load
 * run the component's own start-up. Those then fetch the catalog by its tag, so the tag lookup is
 * itself part of what they check.
 */
#include <gtest/gtest.h>

#include "data/Settings.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/HeadlessAdsKit.h"

namespace {

using platform::Engine;
using platform::GameObject;
using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::Settings;

constexpr float kFrame = 1.0f / 60;

// A catalog object as a scene builder makes it, with one feedback player per Android role.
Settings& createCatalog(Engine& e, const char* name) {
  auto& object = e.create(name);
  object.setTag("Settings");
  auto& s = object.addComponent<Settings>();
  return s;
}

TEST(SettingsCatalog, GetCharacterPicksTheListByProfileAndGenderAndTheEntryByLevelIndex) {
  Engine e;
  auto& s = createCatalog(e, "Settings");
  std::vector<GameObject*> templates;
  for (const char* name : {"a", "b", "c"}) templates.push_back(&e.createTemplate(name));
  s.CoolFemaleCharacters = templates;
  s.NerdMaleCharacters = {templates[1]};
  EXPECT_EQ(s.GetCharacter(ProfileType::Cool, false, 2), templates[2]);
  EXPECT_EQ(s.GetCharacter(ProfileType::Nerd, true, 0), templates[1]);
  // A value that matches no profile gives null, whereas a level index past the end of a known list
  // throws.
  EXPECT_EQ(s.GetCharacter(static_cast<ProfileType>(5), true, 0), nullptr);
  // The list has three entries, so index 3 is the first one past its end. The error has to name
  // the list that was too short.
  try {
    s.GetCharacter(ProfileType::Cool, false, 3);
    FAIL() << "expected an error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("CoolFemaleCharacters"), std::string::npos)
        << error.what();
  }
}

TEST(SettingsCatalog, GetCharacterSpriteIgnoresTheLevelAndFallsBackToTheNerdMaleAvatar) {
  Engine e;
  auto& s = createCatalog(e, "Settings");
  s.RichMaleSprite = {"avatar-rich-male"};
  s.NerdMaleSprite = {"avatar-nerd-male"};
  EXPECT_EQ(s.GetCharacterSprite(ProfileType::Rich, true, 7).id, "avatar-rich-male");
  // The female flag is ignored here too: an unknown profile gets the male nerd avatar for either
  // gender.
  EXPECT_EQ(s.GetCharacterSprite(static_cast<ProfileType>(-1), false, 0).id, "avatar-nerd-male");
}

TEST(SettingsCatalog, InitializeFeedbacksCopiesTheAndroidSetAndInitializesEachOnce) {
  Engine e;
  e.scenes().add("S", [](Engine& en) {
    auto& s = createCatalog(en, "Settings");
// Expands once per role: ## forms the member name Android plus role, and # turns the role into the
// object's name. The players are assigned inside the scene builder so that they are in place when
// the load initializes the catalog.
#define HALLPASS_TEST_PLAYER(role) \
  s.Android##role = &en.create(#role, &s.gameObject()).addComponent<platform::FeedbackPlayer>();
    HALLPASS_FEEDBACK_ROLES(HALLPASS_TEST_PLAYER)
#undef HALLPASS_TEST_PLAYER
  });
  e.loadSceneNow("S");
  auto& s = *e.findWithTag("Settings")->getComponent<Settings>();
// Comparing pointers shows that the role uses the Android player itself and not a clone of it.
#define HALLPASS_TEST_CHECK(role)              \
  EXPECT_EQ(s.role, s.Android##role) << #role; \
  EXPECT_EQ(s.role->initializeCount(), 1) << #role;
  HALLPASS_FEEDBACK_ROLES(HALLPASS_TEST_CHECK)
#undef HALLPASS_TEST_CHECK
  EXPECT_EQ(e.targetFrameRate(), 60);
  EXPECT_EQ(dynamic_cast<platform::HeadlessAdsKit&>(e.ads()).initializeCount(), 1);
}

TEST(SettingsCatalog, TheFirstCatalogSurvivesLoadsAndALaterCopyIsNeverFound) {
  Engine e;
  e.scenes().add("A", [](Engine& en) { createCatalog(en, "First").DiligenceRewardPoint = 45; });
  e.scenes().add("B", [](Engine& en) {
    createCatalog(en, "Copy").DiligenceRewardPoint = 99;
    en.create("Reader");
  });
  e.loadSceneNow("A");
  Settings* first = e.findWithTag("Settings")->getComponent<Settings>();
  first->DiligenceRewardPoint += 50;  // an award turned down
  e.loadSceneNow("B");
  // Checked before any step, when the copy's frame has not ended yet, so the copy must already be
  // out of reach of the tag lookup.
  EXPECT_EQ(e.findWithTag("Settings")->getComponent<Settings>(), first)
      << "within the copy's own frame";
  EXPECT_EQ(Settings::Instance.get(), first);
  e.step(kFrame);
  EXPECT_EQ(e.findWithTag("Settings")->getComponent<Settings>(), first);
  // 45 from scene A plus the 50 added above; 99 would mean that the copy had taken over.
  EXPECT_EQ(first->DiligenceRewardPoint, 95) << "raised points last as long as the catalog";
  // A tag lookup yields one object and could not reveal a leftover copy, so the objects are
  // counted.
  int catalogs = 0;
  e.visitObjects(true, [&](GameObject& o) {
    catalogs += o.getComponent<Settings>() ? 1 : 0;
    return true;
  });
  EXPECT_EQ(catalogs, 1) << "the copy is gone at the end of its frame";
}

}  // namespace

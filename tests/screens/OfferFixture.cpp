/*
 * Builds a small playable scene for the offer screens and gives tests the means to drive it. The
 * constructor fills the content first, then registers a scene that is built from it, loads that
 * scene and only then looks up the catalog and the store, which do not exist before the load. The
 * fake level run and the store work with one selected profile, so a test can compare the profile
 * in memory with the saved one. Time moves only when a helper steps the engine, and the take
 * functions hand over what was recorded since they were last called.
 */
#include "OfferFixture.h"

#include "data/SceneNames.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/RecordingFeedbackKit.h"
#include "platform/SceneKit.h"
#include "platform/StringTable.h"
#include "screens/BullyQuestionController.h"
#include "screens/GameStyle.h"
#include "screens/ScreenEffects.h"
#include "screens/ScreenLayouts.h"
#include "services/SceneShell.h"

namespace testing_support {

using platform::GameObject;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;

namespace {

constexpr const char* kScene = "Offers";

// Nests the model three deep, as name, Part and Body, so a preview that moved only its top object
// to another layer would be noticed by onPreviewLayer.
GameObject& modelTemplate(platform::Engine& e, const char* name) {
  GameObject& model = e.createTemplate(name);
  e.create("Body", &e.create("Part", &model));
  return model;
}

}  // namespace

OfferFixture::OfferFixture() : engine(platform::EngineConfig{1, dir.path(), true}) {
  for (const char* role : data::kFeedbackRoles) pack.androidFeedbacks[role] = {role, {}};
  student = &modelTemplate(engine, "Student");
  student->addComponent<platform::Animator>().states = {"Base Layer.Idle", "Happy"};
  for (bool male : {true, false})
    pack.look(ProfileType::Nerd, male).characters = {student, student};
  pack.catalog.DiligenceRewardPoint = 100;
  pack.catalog.KindnessRewardPoint = 100;
  pack.catalog.SociabiltyRewardPoint = 100;
  // item refers to an entry inside pack.items, so filling it here fills the catalog the scene is
  // built from.
  item.AssetName = "Cap";
  item.ItemName = "Cap - name";
  item.ItemUniqName = "cap";
  // The two models differ in name, which is how a test tells the gender that was chosen.
  item.ObjectForMale = &modelTemplate(engine, "CapForMale");
  item.ObjectForFemale = &modelTemplate(engine, "CapForFemale");
  GameObject* bullyModel = &modelTemplate(engine, "BullyForRenderTexture");
  GameObject* crownModel = &modelTemplate(engine, "CrownForDiligence");

  auto& texts = static_cast<platform::StringTable&>(engine.localization());
  texts.set("Class Compelte UI - title", "Class [number] complete!");
  // ItemName holds this key and not the text, so a title reading "Lucky cap" proves the lookup
  // took place.
  texts.set("Cap - name", "Lucky cap");

  // The two models are captured by value because the scene list keeps this function after the
  // constructor's local variables are gone.
  engine.scenes().add(kScene, [this, bullyModel, crownModel](platform::Engine& e) {
    services::createSceneShell(e, pack);
    GameObject& manager = e.create("GameManager");
    manager.setTag(screens::kGameManagerTag);
    run = &manager.addComponent<FakeLevelRun>();

    GameObject& previews = e.create("Previews");
    bully = &e.instantiate(*bullyModel, &previews);
    crown = &e.instantiate(*crownModel, &previews);
    for (GameObject* preview : {bully, crown}) {
      // Layers are set on the whole subtree before the preview is hidden, so it is ready to be
      // shown by activation alone.
      preview->setLayerRecursively(screens::kPreviewLayer);
      preview->setActive(false);
    }

    platform::SceneKit kit(e, screens::overlayStyle());
    GameObject& canvas = kit.canvas("Screens");
    unlockedUI = &screens::buildUnlockedUI(kit, canvas);
    bullyUI = &screens::buildBullyQuestionUI(kit, canvas);
    bullyUI->getComponent<Vantorel::Managers::BullyQuestionController>()->BullyForRenderTexture =
        bully;
    awardUI = &screens::buildPersonalityUnlockedUI(kit, canvas);
    classCompletedUI = &screens::buildClassCompletedUI(kit, canvas);
  });
  engine.loadSceneNow(kScene);
  settings = engine.findComponentWithTag<Vantorel::Managers::Settings>(data::kSettingsTag);
  store = engine.findComponentWithTag<Vantorel::Managers::GameDataController>(data::kGameDataTag);
  // The false asks for the female Nerd. The run gets the profile the store returns as selected.
  run->_UserProfile = store->SetSelectedProfile(store->GetUserProfile(ProfileType::Nerd, false));
  // Drops what loading the scene may have recorded, so a test's first take holds only its own
  // events and plays.
  ads().takeEvents();
  takePlays();
}

Vantorel::Models::UserProfile OfferFixture::savedProfile() {
  // Looks the profile up by the type and gender it has now, so a test that changes Male also
  // changes which saved profile is read.
  return *store->GetUserProfile(profile().ProfileType, profile().Male);
}

void OfferFixture::setScores(int diligence, int diligencePending, int kindness, int kindnessPending,
                             int sociability, int sociabilityPending) {
  // Replaces the whole list. setScores(90, 10, ...) stores Diligence with 90 banked and 10
  // pending.
  profile().PersonalityScores = {{PersonalityType::Diligence, diligence, diligencePending},
                                 {PersonalityType::Kindness, kindness, kindnessPending},
                                 {PersonalityType::Sociability, sociability, sociabilityPending},
                                 {PersonalityType::Punishment, 3, 0}};
  store->SetUserProfile(run->_UserProfile);
}

void OfferFixture::frames(int n, float frameTime) {
  for (int i = 0; i < n; ++i) engine.step(frameTime);
}

void OfferFixture::runSeconds(double seconds, float frameTime) {
  // Rounds because the float frame time lies slightly above a sixtieth: 2 s divided by it gives
  // just under 120, which plain truncation would turn into 119 frames.
  frames(static_cast<int>(std::lround(seconds / frameTime)), frameTime);
}

void OfferFixture::press(platform::Button* button) {
  // On failure this returns from press alone, so neither the action nor the frame below happens,
  // and the calling test goes on.
  ASSERT_TRUE(button->canBePressed()) << button->gameObject().path() << " cannot be pressed";
  button->runActions();
  frames(1);
}

std::vector<std::string> OfferFixture::takeEvents() {
  std::vector<std::string> lines;
  for (const auto& event : ads().takeEvents()) {
    std::string line = event.name + "{";
    for (const auto& [key, value] : event.params) {
      // Puts a comma before each pair but the first, which is known by the brace still being the
      // last character.
      if (line.back() != '{') line += ", ";
      line += key + "=";
      line += std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                 : std::get<std::string>(value);
    }
    lines.push_back(line + "}");
  }
  return lines;
}

std::vector<std::string> OfferFixture::takePlays() {
  std::vector<std::string> names;
  for (const auto& play :
       static_cast<platform::RecordingFeedbackKit&>(engine.feedbacks()).takePlays())
    names.push_back(play.player);
  return names;
}

bool onPreviewLayer(GameObject& object) {
  bool all = true;
  object.visitSubtree(true, [&](GameObject& o) {
    // One object on a different layer makes the answer false for good, wherever in the subtree it
    // lies.
    all = all && o.layer() == screens::kPreviewLayer;
    return true;
  });
  return all;
}

}  // namespace testing_support

// The game scene as its builder leaves it, from the shipped pack, before its first frame:
// every reference the level run reads is set, every screen waits hidden with its component,
// the panels hold the children the run fills, previews sit on the preview layer, and what a
// player sees fits a 720x1280 screen; and the pack's props and passers-by the run copies into
// it do their part.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShippedGameScene.h"
#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/PointerArea.h"
#include "platform/RawImage.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/UiLayout.h"
#include "platform/VirtualCamera.h"
#include "run/Character.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "run/Walker.h"
#include "screens/BullyQuestionController.h"
#include "screens/ChanceUIController.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/EmojiQuestionUIController.h"
#include "screens/FireQuestionUIController.h"
#include "screens/LevelRun.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/QuestionUIController.h"
#include "screens/RecoverUIController.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/UnlockedUIController.h"
#include "screens/WhereIsQuestionUIController.h"
#include "screens/YesNoQuestionUIController.h"

namespace {

using platform::GameObject;
using platform::ScreenRect;
using Vantorel::Managers::LevelAndCharacterController;
namespace M = Vantorel::Managers;

constexpr platform::Vec2 kScreen{720, 1280};

class GameScene : public testing_support::ShippedGameScene {
 protected:
  // The scene as its builder leaves it, before its first frame.
  GameScene() { engine.loadSceneNow(data::kGameScene); }

  // Every shown widget under `root` as a 720x1280 screen lays it out.
  std::vector<platform::LaidOutWidget> laidOut(const GameObject& root) {
    std::vector<platform::LaidOutWidget> found;
    for (const auto& w : platform::layOutWidgets(engine, kScreen))
      if (w.object == &root || w.object->isDescendantOf(root)) found.push_back(w);
    return found;
  }
  // The first object of the scene with that name, hidden ones included.
  GameObject* named(const std::string& name) {
    for (GameObject* root : engine.liveRoots())
      if (GameObject* found = root->findInSubtree(name)) return found;
    return nullptr;
  }
  static bool onScreen(const ScreenRect& r) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= kScreen.x + 0.5f &&
           r.y + r.height <= kScreen.y + 0.5f && r.width > 0 && r.height > 0;
  }
};

// The screens the run opens, each on its field's object with its component.
struct Screen {
  const char* field;
  GameObject* LevelAndCharacterController::*object;
  std::function<bool(const GameObject&)> hasComponent;
};
template <class T>
bool has(const GameObject& o) {
  return o.getComponent<T>() != nullptr;
}
const Screen kScreens[] = {
    {"QuestionUI", &LevelAndCharacterController::QuestionUI, has<M::QuestionUIController>},
    {"CompactQuestionUI", &LevelAndCharacterController::CompactQuestionUI,
     has<M::QuestionUIController>},
    {"FireQuestionUI", &LevelAndCharacterController::FireQuestionUI,
     has<M::FireQuestionUIController>},
    {"EmojiQuestionUI", &LevelAndCharacterController::EmojiQuestionUI,
     has<M::EmojiQuestionUIController>},
    {"YesNoQuestionUI", &LevelAndCharacterController::YesNoQuestionUI,
     has<M::YesNoQuestionUIController>},
    {"ChanceCardUI", &LevelAndCharacterController::ChanceCardUI, has<M::ChanceUIController>},
    {"UnlockedUI", &LevelAndCharacterController::UnlockedUI, has<M::UnlockedUIController>},
    {"ClassCompletedUI", &LevelAndCharacterController::ClassCompletedUI,
     has<M::ClassCompletedUIController>},
    {"RecoverUI", &LevelAndCharacterController::RecoverUI, has<M::RecoverUIController>},
    {"DetentionOverUI", &LevelAndCharacterController::DetentionOverUI,
     has<M::DetentionOverUIController>},
    {"SkipByQuestionUI", &LevelAndCharacterController::SkipByQuestionUI,
     has<M::SkipByQuestionUIController>},
    {"WhereIsQuestionUI", &LevelAndCharacterController::WhereIsQuestionUI,
     has<M::WhereIsQuestionUIController>},
    {"FindTheDifferentUI", &LevelAndCharacterController::FindTheDifferentUI,
     has<M::EmojiQuestionUIController>},
    {"BullyQuestionUI", &LevelAndCharacterController::BullyQuestionUI,
     has<M::BullyQuestionController>},
    {"DetentionAlertUI", &LevelAndCharacterController::DetentionAlertUI,
     has<M::DetentionAlertUIController>},
    {"PersonalityUnlockedUI", &LevelAndCharacterController::PersonalityUnlockedUI,
     has<M::PersonalityUnlockedUIController>},
};

TEST_F(GameScene, SetsEveryReferenceTheLevelRunReads) {
  auto& c = run();
  const std::pair<const char*, bool> fields[] = {
      {"reflectionProbe", c.reflectionProbe},
      {"BadChoiceUI", c.BadChoiceUI},
      {"GoodChoiceUI", c.GoodChoiceUI},
      {"TapAndHoldUI", c.TapAndHoldUI},
      {"ProgressSlider", c.ProgressSlider},
      {"ActiveChepterIcon", c.ActiveChepterIcon},
      {"NextChepterIcon", c.NextChepterIcon},
      {"DiligenceTexture", !c.DiligenceTexture.empty()},
      {"KindnessTexture", !c.KindnessTexture.empty()},
      {"SociabilityTexture", !c.SociabilityTexture.empty()},
      {"PunishmentTexture", !c.PunishmentTexture.empty()},
      {"WingsForKindness", c.WingsForKindness},
      {"CrownForDiligence", c.CrownForDiligence},
      {"GangForMaleSociabilty", c.GangForMaleSociabilty},
      {"GangForFemaleSociabilty", c.GangForFemaleSociabilty},
      {"pressHandler", c.pressHandler},
      {"StepCount", c.StepCount},
      {"BaseCamera", c.BaseCamera},
      {"MainCamera", c.MainCamera},
      {"DefaultQuestionCamera", c.DefaultQuestionCamera},
  };
  for (const auto& [field, set] : fields) EXPECT_TRUE(set) << field << " is not set";
  for (const Screen& s : kScreens) EXPECT_NE(c.*s.object, nullptr) << s.field << " is not set";

  // Four different pictures, one per personality.
  EXPECT_NE(c.DiligenceTexture, c.KindnessTexture);
  EXPECT_NE(c.SociabilityTexture, c.PunishmentTexture);
  // The follow camera wins the view until a stop point raises another above it.
  ASSERT_NE(c.MainCamera, nullptr);
  ASSERT_NE(c.DefaultQuestionCamera, nullptr);
  EXPECT_GT(c.MainCamera->priority(), c.DefaultQuestionCamera->priority());
  // The press area is the one the driver's hold finds, and it hears the finger.
  ASSERT_NE(c.pressHandler, nullptr);
  EXPECT_NE(c.pressHandler->gameObject().getComponent<platform::PointerArea>(), nullptr);
  // The gang award finds its groups by their tags.
  for (const char* tag : {"GangMaleContainer", "GangFemaleContainer"})
    EXPECT_NE(engine.findWithTag(tag), nullptr) << "no shown object tagged " << tag;
}

TEST_F(GameScene, EachScreenWaitsHiddenWithItsComponentAndFitsTheScreenWhenShown) {
  auto& c = run();
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.field);
    GameObject* screen = c.*s.object;
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), s.field);
    EXPECT_FALSE(screen->activeSelf()) << "shown before the run opens it";
    EXPECT_TRUE(s.hasComponent(*screen)) << "it lacks its screen's component";

    screen->setActive(true);
    const auto widgets = laidOut(*screen);
    EXPECT_FALSE(widgets.empty()) << "it is not drawn on a canvas";
    for (const auto& w : widgets) {
      EXPECT_TRUE(onScreen(w.rect)) << w.object->path() << " leaves the screen";
      // A finger is about 90 pixels wide on this screen.
      if (w.object->getComponent<platform::Button>()) {
        EXPECT_TRUE(w.rect.width >= 90 && w.rect.height >= 90)
            << w.object->path() << " is too small to press: " << w.rect.width << "x"
            << w.rect.height;
      }
    }
    // Open, it takes every press, so the student does not walk under it.
    EXPECT_NE(platform::pressTargetAt(widgets, {5, 5}), nullptr);
    screen->setActive(false);
  }
}

TEST_F(GameScene, TheResultPanelsHoldWhatTheRunWritesAfterAnAnswer) {
  auto& c = run();
  for (GameObject* panel : {c.GoodChoiceUI, c.BadChoiceUI}) {
    ASSERT_NE(panel, nullptr);
    SCOPED_TRACE(panel->name());
    EXPECT_FALSE(panel->activeSelf());
    GameObject* bottom =
        panel->findChild("Panel") ? panel->findChild("Panel")->findChild("Bottom") : nullptr;
    ASSERT_NE(bottom, nullptr) << "no Panel/Bottom";
    EXPECT_NE(bottom->getComponentInSubtree<platform::Text>(true), nullptr);
    GameObject* personality = panel->findChild("Personality");
    ASSERT_NE(personality, nullptr);
    ASSERT_NE(personality->findChild("Steps"), nullptr);
    EXPECT_NE(personality->findChild("Steps")->getComponentInSubtree<platform::Text>(true),
              nullptr);
    ASSERT_NE(personality->findChild("Icon"), nullptr);
    EXPECT_NE(personality->findChild("Icon")->getComponent<platform::RawImage>(), nullptr);
  }
}

TEST_F(GameScene, PreviewsWaitHiddenOnThePreviewLayerWithAllTheirParts) {
  auto& c = run();
  GameObject* detention = named("DetentionOverGroup");
  ASSERT_NE(detention, nullptr);
  ASSERT_NE(detention->findChild("Figure"), nullptr);
  EXPECT_NE(detention->findChild("Figure")->getComponent<M::Character>(), nullptr)
      << "the stand-in student the detention over screen replaces";
  for (GameObject* preview : {c.CrownForDiligence, c.WingsForKindness, c.GangForMaleSociabilty,
                              c.GangForFemaleSociabilty, detention}) {
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->activeSelf()) << preview->name();
    EXPECT_GT(preview->childCount(), 0u) << preview->name() << " has no model";
    EXPECT_EQ(preview->tag(), "") << preview->name() << " would pass for a scene group";
    preview->visitSubtree(true, [&](GameObject& part) {
      EXPECT_EQ(part.layer(), 8) << part.path();
      return true;
    });
  }
}

TEST_F(GameScene, TheHeadsUpDisplayFitsTheScreenAndLeavesItsMiddleToThePressArea) {
  auto& c = run();
  ASSERT_NE(c.TapAndHoldUI, nullptr);
  EXPECT_FALSE(c.TapAndHoldUI->activeSelf()) << "the hint shows only when the run asks";
  c.TapAndHoldUI->setActive(true);
  const auto widgets = platform::layOutWidgets(engine, kScreen);
  for (const GameObject* w :
       {&c.ProgressSlider->gameObject(), &c.StepCount->gameObject(),
        &c.ActiveChepterIcon->gameObject(), &c.NextChepterIcon->gameObject(), c.TapAndHoldUI}) {
    const auto it = std::find_if(widgets.begin(), widgets.end(),
                                 [&](const auto& laid) { return laid.object == w; });
    ASSERT_NE(it, widgets.end()) << w->path() << " is not drawn";
    EXPECT_TRUE(onScreen(it->rect)) << w->path() << " leaves the screen";
  }
  // The hint and the bar let the finger through to the press area; the middle is its own.
  for (const platform::Vec2 point : {platform::Vec2{360, 640}, platform::Vec2{360, 1030}})
    EXPECT_EQ(platform::pressTargetAt(widgets, point), &c.pressHandler->gameObject())
        << "at (" << point.x << ", " << point.y << ")";
  c.TapAndHoldUI->setActive(false);
}

// Every stop point's prop, placed as the run places it, meets the student walking its line
// (z = -0.5, the student's trigger half a unit up); a fire holds its water; a prop's own
// camera stands inside the corridor's walls (z from -2.5 to 2.5); ghosts walk by.
TEST_F(GameScene, ThePacksPropsStopTheStudentAndItsGhostsWalkBy) {
  constexpr float kLine = -0.5f;
  for (const auto& chapter : pack->chapters) {
    for (const auto& stop : chapter.StopPoints) {
      if (!stop.Object) continue;
      GameObject& prop = *stop.Object;
      SCOPED_TRACE(chapter.AssetName + " " + prop.name());
      std::vector<GameObject*> holders = prop.children();  // the root or a direct child
      holders.insert(holders.begin(), &prop);
      bool stops = false;
      for (GameObject* o : holders)
        for (auto* box : o->getComponents<platform::BoxCollider>()) {
          const platform::WorldBox b = box->worldBounds();
          stops = stops || (box->isTrigger && b.min.y <= 0.5f && b.max.y >= 0.5f &&
                            b.min.z + kLine <= kLine && b.max.z + kLine >= kLine);
        }
      EXPECT_TRUE(stops) << "no trigger on the root or a child reaches the student's line";
      EXPECT_NE(prop.findInSubtree("Model"), nullptr);
      if (stop.StopType == Vantorel::Helpers::StopType::FireQuestion) {
        GameObject* water = prop.findChild("Water");
        ASSERT_NE(water, nullptr) << "the fire has no direct child Water";
        EXPECT_NE(water->getComponent<platform::ParticleEffect>(), nullptr);
      }
      for (auto* camera : prop.getComponentsInSubtree<platform::VirtualCamera>(true)) {
        const float z = camera->gameObject().transform().position().z + kLine;
        EXPECT_TRUE(z > -2.5f && z < 2.5f)
            << camera->gameObject().path() << " stands at z " << z << ", behind a wall";
      }
    }
    for (GameObject* ghost : chapter.Ghosts)
      EXPECT_NE(ghost->getComponent<Vantorel::Helpers::Walker>(), nullptr)
          << ghost->name() << " stands still";
  }
}

}  // namespace

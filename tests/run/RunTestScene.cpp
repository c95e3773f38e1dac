#include "RunTestScene.h"

#include "platform/Engine.h"
#include "platform/PointerArea.h"
#include "platform/RawImage.h"
#include "platform/ReflectionProbe.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "screens/BullyQuestionController.h"
#include "screens/ChanceUIController.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/EmojiQuestionUIController.h"
#include "screens/FireQuestionUIController.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/QuestionUIController.h"
#include "screens/RecoverUIController.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/UnlockedUIController.h"
#include "screens/WhereIsQuestionUIController.h"
#include "screens/YesNoQuestionUIController.h"
#include "services/SceneShell.h"

namespace testing_support {

using platform::GameObject;
using namespace Vantorel::Managers;

namespace {

template <class Screen>
GameObject* screen(platform::Engine& e, const char* name) {
  GameObject& o = e.create(name);
  o.addComponent<Screen>();
  o.setActive(false);
  return &o;
}

GameObject* resultPanel(platform::Engine& e, const char* name) {
  GameObject& panel = e.create(name);
  GameObject& frame = e.create("Panel", &panel);
  e.create("Bottom", &frame).addComponent<platform::Text>();
  GameObject& personality = e.create("Personality", &panel);
  e.create("Steps", &personality).addComponent<platform::Text>();
  e.create("Icon", &personality).addComponent<platform::RawImage>();
  panel.setActive(false);
  return &panel;
}

}  // namespace

void buildRunTestScene(platform::Engine& e, const data::ContentPack& pack, bool withDefaultCamera) {
  services::createSceneShell(e, pack);
  GameObject& manager = e.create("GameManager");
  manager.setTag(screens::kGameManagerTag);
  auto& c = manager.addComponent<LevelAndCharacterController>();
  c.reflectionProbe = &e.create("Probe").addComponent<platform::ReflectionProbe>();
  c.QuestionUI = screen<QuestionUIController>(e, "QuestionUI");
  c.CompactQuestionUI = screen<QuestionUIController>(e, "CompactQuestionUI");
  c.FireQuestionUI = screen<FireQuestionUIController>(e, "FireQuestionUI");
  c.EmojiQuestionUI = screen<EmojiQuestionUIController>(e, "EmojiQuestionUI");
  c.YesNoQuestionUI = screen<YesNoQuestionUIController>(e, "YesNoQuestionUI");
  c.ChanceCardUI = screen<ChanceUIController>(e, "ChanceCardUI");
  c.UnlockedUI = screen<UnlockedUIController>(e, "UnlockedUI");
  c.BadChoiceUI = resultPanel(e, "BadChoiceUI");
  c.GoodChoiceUI = resultPanel(e, "GoodChoiceUI");
  c.TapAndHoldUI = &e.create("TapAndHoldUI");
  c.TapAndHoldUI->setActive(false);
  c.ClassCompletedUI = screen<ClassCompletedUIController>(e, "ClassCompletedUI");
  c.RecoverUI = screen<RecoverUIController>(e, "RecoverUI");
  c.DetentionOverUI = screen<DetentionOverUIController>(e, "DetentionOverUI");
  c.SkipByQuestionUI = screen<SkipByQuestionUIController>(e, "SkipByQuestionUI");
  c.WhereIsQuestionUI = screen<WhereIsQuestionUIController>(e, "WhereIsQuestionUI");
  c.FindTheDifferentUI = screen<EmojiQuestionUIController>(e, "FindTheDifferentUI");
  c.BullyQuestionUI = screen<BullyQuestionController>(e, "BullyQuestionUI");
  c.DetentionAlertUI = screen<DetentionAlertUIController>(e, "DetentionAlertUI");
  c.PersonalityUnlockedUI = screen<PersonalityUnlockedUIController>(e, "PersonalityUnlockedUI");
  c.ProgressSlider = &e.create("ProgressSlider").addComponent<platform::Slider>();
  c.ActiveChepterIcon = &e.create("ActiveChepterIcon").addComponent<platform::RawImage>();
  c.NextChepterIcon = &e.create("NextChepterIcon").addComponent<platform::RawImage>();
  c.DiligenceTexture = {"diligence"};
  c.KindnessTexture = {"kindness"};
  c.SociabilityTexture = {"sociability"};
  c.PunishmentTexture = {"punishment"};
  c.CrownForDiligence = &e.create("Crown");
  c.WingsForKindness = &e.create("Wings");
  c.GangForMaleSociabilty = &e.create("GangMale");
  c.GangForFemaleSociabilty = &e.create("GangFemale");
  GameObject& area = e.create("PressArea");
  area.addComponent<platform::PointerArea>();
  c.pressHandler = &area.addComponent<Vantorel::IO::PressHandler>();
  c.StepCount = &e.create("StepCount").addComponent<platform::Text>();
  c.BaseCamera = &e.create("BaseCamera");
  c.BaseCamera->transform().setPosition({0, 3, -6});
  c.MainCamera = &e.create("MainCamera").addComponent<platform::VirtualCamera>();
  if (withDefaultCamera)
    c.DefaultQuestionCamera =
        &e.create("DefaultQuestionCamera").addComponent<platform::VirtualCamera>();
}

}  // namespace testing_support

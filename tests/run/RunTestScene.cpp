/*
 * Builds a cut-down game scene in code and wires it to the level run. It puts the scene shell in
 * first, then a tagged manager object with the controller, and then creates the screens, widgets
 * and cameras, storing pointers to them in the controller's fields. Screens that need laid-out
 * answers come from the real layout builders on one canvas; the others are bare objects with their
 * component. The engine owns what is created here, and the controller only points to it.
 */
#include "RunTestScene.h"

#include "platform/Engine.h"
#include "platform/PointerArea.h"
#include "platform/RawImage.h"
#include "platform/ReflectionProbe.h"
#include "platform/SceneKit.h"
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
#include "screens/GameStyle.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/RecoverUIController.h"
#include "screens/ScreenLayouts.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/UnlockedUIController.h"
#include "screens/WhereIsQuestionUIController.h"
#include "services/SceneShell.h"

namespace testing_support {

using platform::GameObject;
using namespace Vantorel::Managers;

namespace {

// A screen without a layout: just its component on an object that starts hidden, so it counts as
// shown only after something enables it.
template <class Screen>
GameObject* screen(platform::Engine& e, const char* name) {
  GameObject& o = e.create(name);
  o.addComponent<Screen>();
  o.setActive(false);
  return &o;
}

// The parts are laid under fixed names, Panel/Bottom, Personality/Steps and Personality/Icon. Keep
// the names and the nesting when changing the panel, because the parts are not handed back to the
// caller.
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

// Without the default camera DefaultQuestionCamera stays unset, and a stop point with no camera of
// its own then opens its screen with no camera hold.
void buildRunTestScene(platform::Engine& e, const data::ContentPack& pack, bool withDefaultCamera) {
  services::createSceneShell(e, pack);
  GameObject& manager = e.create("GameManager");
  manager.setTag(screens::kGameManagerTag);
  auto& c = manager.addComponent<LevelAndCharacterController>();
  c.reflectionProbe = &e.create("Probe").addComponent<platform::ReflectionProbe>();
  // The choice screens copy their laid-out answers, so they come with their layouts.
  platform::SceneKit kit(e, screens::overlayStyle());
  GameObject& choices = kit.canvas("Screens");
  c.QuestionUI = &screens::buildQuestionUI(kit, choices, "QuestionUI", true);
  // A question with an image opens QuestionUI and one without opens this compact form, so both
  // have to be there.
  c.CompactQuestionUI = &screens::buildQuestionUI(kit, choices, "CompactQuestionUI", false);
  c.FireQuestionUI = &screens::buildFireQuestionUI(kit, choices);
  c.EmojiQuestionUI = &screens::buildEmojiQuestionUI(kit, choices, "EmojiQuestionUI");
  c.YesNoQuestionUI = &screens::buildYesNoQuestionUI(kit, choices);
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
  // The same layout and component as the emoji question, but an object of its own, so a test can
  // tell the two kinds apart by the screen's name.
  c.FindTheDifferentUI = &screens::buildEmojiQuestionUI(kit, choices, "FindTheDifferentUI");
  c.BullyQuestionUI = screen<BullyQuestionController>(e, "BullyQuestionUI");
  c.DetentionAlertUI = screen<DetentionAlertUIController>(e, "DetentionAlertUI");
  c.PersonalityUnlockedUI = screen<PersonalityUnlockedUIController>(e, "PersonalityUnlockedUI");
  c.ProgressSlider = &e.create("ProgressSlider").addComponent<platform::Slider>();
  c.ActiveChepterIcon = &e.create("ActiveChepterIcon").addComponent<platform::RawImage>();
  c.NextChepterIcon = &e.create("NextChepterIcon").addComponent<platform::RawImage>();
  // Distinct names let a test tell the traits' icons apart.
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
  // The handler sits on the same object as the pointer area, so the area can be reached from
  // pressHandler through its game object.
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

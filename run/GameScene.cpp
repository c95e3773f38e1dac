#include "run/GameScene.h"

#include <stdexcept>
#include <string>

#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/PointerArea.h"
#include "platform/ReflectionProbe.h"
#include "platform/SceneKit.h"
#include "platform/VirtualCamera.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "screens/BullyQuestionController.h"
#include "screens/GameStyle.h"
#include "screens/LevelRun.h"
#include "screens/ScreenLayouts.h"
#include "services/SceneShell.h"

namespace run {

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vec3;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Managers::LevelAndCharacterController;

// The render layer of 3D previews, which only the screens show.
constexpr int kPreviewLayer = 8;

struct CameraSetup {
  const char* name;
  int priority;
  Vec3 followOffset;
  Vec3 lookOffset;
  float fieldOfView;
};
// The follow camera stands behind and above the student and looks down the corridor ahead;
// the question camera, used at stop points that bring no camera of their own, stands ahead
// of the student by the right-hand wall and looks back at the student beside the stop point.
constexpr CameraSetup kFollowCamera{"MainCamera", 10, {-4.6f, 2.9f, -0.4f}, {4, 1.2f, 0.5f}, 55};
constexpr CameraSetup kQuestionCamera{
    "DefaultQuestionCamera", 0, {2.6f, 1.7f, -1.5f}, {0.4f, 1.0f, 0.3f}, 50};

platform::VirtualCamera& camera(Engine& engine, const CameraSetup& setup) {
  auto& object = engine.create(setup.name);
  // Until the run gives it the student to follow, it stands at the corridor's start.
  object.transform().setPosition(Vec3(0, 0, -0.5f) + setup.followOffset);
  auto& camera = object.addComponent<platform::VirtualCamera>();
  camera.setPriority(setup.priority);
  camera.followOffset = setup.followOffset;
  camera.lookOffset = setup.lookOffset;
  camera.fieldOfView = setup.fieldOfView;
  return camera;
}

const GameObject& sceneTemplate(const data::ContentPack& pack, const char* name) {
  if (const GameObject* t = pack.templateNamed(name)) return *t;
  throw std::logic_error(std::string("the game scene copies the template \"") + name +
                         "\", which the content pack lacks; add it to a file in templates/");
}

// A hidden copy of a template on the preview layer, named for the field that holds it.
GameObject& preview(Engine& engine, const data::ContentPack& pack, GameObject& previews,
                    const char* templateName, std::string name) {
  GameObject& copy = engine.instantiate(sceneTemplate(pack, templateName), &previews);
  copy.setName(std::move(name));
  copy.setTag("");  // a preview is never the scene object a tag stands for
  copy.setLayerRecursively(kPreviewLayer);
  copy.setActive(false);
  return copy;
}

// The previews the screens are handed: the bully the bully screen copies into its preview, and
// the detention over screen's 3D group.
struct ScreenPreviews {
  GameObject& bully;
  GameObject& detentionOverGroup;
};

ScreenPreviews buildWorld(Engine& engine, const data::ContentPack& pack,
                          LevelAndCharacterController& run) {
  run.MainCamera = &camera(engine, kFollowCamera);
  run.DefaultQuestionCamera = &camera(engine, kQuestionCamera);
  // The run moves it along to the corridor's far end once the blocks are placed.
  run.BaseCamera = &engine.create("BaseCamera");
  run.BaseCamera->transform().setPosition({0, 3, -0.5f});
  run.reflectionProbe = &engine.create("ReflectionProbe").addComponent<platform::ReflectionProbe>();

  // The groups the gang award brings along; the student finds them by their tags.
  for (const char* name : {data::kMaleGangTemplate, data::kFemaleGangTemplate}) {
    GameObject& gang = engine.instantiate(sceneTemplate(pack, name));
    gang.setName(gang.tag().empty() ? name : gang.tag());
  }

  GameObject& previews = engine.create("Previews");
  run.CrownForDiligence =
      &preview(engine, pack, previews, data::kCrownTemplate, "CrownForDiligence");
  run.WingsForKindness = &preview(engine, pack, previews, data::kWingsTemplate, "WingsForKindness");
  run.GangForMaleSociabilty =
      &preview(engine, pack, previews, data::kMaleGangTemplate, "GangForMaleSociabilty");
  run.GangForFemaleSociabilty =
      &preview(engine, pack, previews, data::kFemaleGangTemplate, "GangForFemaleSociabilty");
  GameObject& bully =
      preview(engine, pack, previews, data::kBullyPreviewTemplate, "BullyForRenderTexture");
  // The detention over screen's 3D group, where the student's figure stands in.
  GameObject& detention = engine.create("DetentionOverGroup", &previews);
  const auto& models = pack.look(Vantorel::Helpers::ProfileType::Nerd, true).characters;
  if (models.empty())
    throw std::logic_error(
        "the detention over screen stands a student in, and the catalog lists no character for "
        "the male Nerd; add one to catalog.json's Characters");
  engine.instantiate(*models.front(), &detention).setName("Figure");
  detention.setLayerRecursively(kPreviewLayer);
  detention.setActive(false);

  run.DiligenceTexture = screens::personalityIcon(PersonalityType::Diligence);
  run.KindnessTexture = screens::personalityIcon(PersonalityType::Kindness);
  run.SociabilityTexture = screens::personalityIcon(PersonalityType::Sociability);
  run.PunishmentTexture = screens::personalityIcon(PersonalityType::Punishment);
  return {bully, detention};
}

void buildHud(platform::SceneKit& kit, LevelAndCharacterController& run) {
  GameObject& canvas = kit.canvas("HUD");
  // First, so that every other widget lies above it; it hears the finger everywhere else.
  auto& area = kit.pressArea(canvas, "PressArea");
  run.pressHandler = &area.gameObject().addComponent<Vantorel::IO::PressHandler>();
  const screens::Hud hud = screens::buildHud(kit, canvas);
  run.ProgressSlider = hud.progress;
  run.StepCount = hud.stepCount;
  run.ActiveChepterIcon = hud.activeChapterIcon;
  run.NextChepterIcon = hud.nextChapterIcon;
  run.TapAndHoldUI = hud.tapAndHold;
}

void buildScreens(platform::SceneKit& kit, LevelAndCharacterController& run,
                  const ScreenPreviews& previews) {
  GameObject& canvas = kit.canvas("Screens");
  canvas.getComponent<platform::Canvas>()->sortOrder = 1;  // over the heads-up display
  run.GoodChoiceUI = &screens::buildResultPanel(kit, canvas, "GoodChoiceUI", true);
  run.BadChoiceUI = &screens::buildResultPanel(kit, canvas, "BadChoiceUI", false);
  run.QuestionUI = &screens::buildQuestionUI(kit, canvas, "QuestionUI", true);
  run.CompactQuestionUI = &screens::buildQuestionUI(kit, canvas, "CompactQuestionUI", false);
  run.EmojiQuestionUI = &screens::buildEmojiQuestionUI(kit, canvas, "EmojiQuestionUI");
  run.FindTheDifferentUI = &screens::buildEmojiQuestionUI(kit, canvas, "FindTheDifferentUI");
  run.YesNoQuestionUI = &screens::buildYesNoQuestionUI(kit, canvas);
  run.FireQuestionUI = &screens::buildFireQuestionUI(kit, canvas);
  run.SkipByQuestionUI = &screens::buildSkipByQuestionUI(kit, canvas);
  run.WhereIsQuestionUI = &screens::buildWhereIsQuestionUI(kit, canvas);
  run.ChanceCardUI = &screens::buildChanceCardUI(kit, canvas);
  run.UnlockedUI = &screens::buildUnlockedUI(kit, canvas);
  run.BullyQuestionUI = &screens::buildBullyQuestionUI(kit, canvas);
  run.BullyQuestionUI->getComponent<Vantorel::Managers::BullyQuestionController>()
      ->BullyForRenderTexture = &previews.bully;
  run.ClassCompletedUI = &screens::buildClassCompletedUI(kit, canvas);
  run.PersonalityUnlockedUI = &screens::buildPersonalityUnlockedUI(kit, canvas);
  // The screens that can follow another come last, to be drawn over it.
  run.DetentionAlertUI = &screens::buildDetentionAlertUI(kit, canvas);
  run.RecoverUI = &screens::buildRecoverUI(kit, canvas);
  run.DetentionOverUI = &screens::buildDetentionOverUI(kit, canvas, previews.detentionOverGroup);
}

}  // namespace

void buildGameScene(Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  GameObject& manager = engine.create("GameManager");
  manager.setTag(screens::kGameManagerTag);
  auto& run = manager.addComponent<LevelAndCharacterController>();
  const ScreenPreviews previews = buildWorld(engine, pack, run);
  platform::SceneKit kit(engine, screens::overlayStyle());
  buildHud(kit, run);
  buildScreens(kit, run, previews);
}

}  // namespace run

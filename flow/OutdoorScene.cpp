/*
 * Builds the outdoor scene: the school yard from a template, the spawn marker, the camera and the
 * HUD. The controller is created early, and the pointers it runs on are filled in as their objects
 * appear, the last of them in buildHud. The student is not made here; the controller puts it at
 * the marker. ChoiceFeedBack stays null, which the controller allows for.
 */
#include <algorithm>
#include <string>

#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "flow/OutdoorLevelAndCharacterController.h"
#include "flow/SceneBuilders.h"
#include "flow/SceneObjects.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/VirtualCamera.h"
#include "screens/GameStyle.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "services/SceneShell.h"

namespace flow {

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kSpawn{0, 0, -0.5f};
// Behind the student and a little to the side, looking ahead to the school's door.
constexpr Vec3 kFollowOffset{-3.4f, 2.4f, -1.5f};
// The look point lies ahead of the student along x, the direction of the run.
constexpr Vec3 kLookOffset{3.5f, 1.2f, -0.1f};

// "Level 2" for the second outdoor scene the catalog lists.
std::string levelName(const data::ContentPack& pack, const std::string& scene) {
  // The list index counts from 0 and the name from 1, so the first scene gives "Level 1". A scene
  // that is not listed gives an empty name.
  const auto& scenes = pack.catalog.OutdoorScenes;
  const auto at = std::find(scenes.begin(), scenes.end(), scene);
  return at == scenes.end() ? "" : "Level " + std::to_string(at - scenes.begin() + 1);
}

void buildHud(platform::Engine& engine, const data::ContentPack& pack,
              Vantorel::Managers::OutdoorLevelAndCharacterController& outdoor) {
  platform::SceneKit kit(engine, screens::overlayStyle());
  GameObject& canvas = kit.canvas("HUD");
  // Made first, so that the widgets created later lie over it and the escape button gets its own
  // presses.
  outdoor.pressHandler = &pressArea(kit, canvas);
  // The top bar (avatar, keys, gear) is added over this by the scene table.
  auto& pill = kit.panel(canvas, "LevelBadge", {0.33f, 0.855f}, {380, 84});
  pill.color = screens::palette::kCard.withAlpha(0.92f);
  pill.cornerRadius = 42;
  // Lets a hold that starts on the badge reach the press area below and still move the student.
  pill.blocksPresses = false;
  screens::text(kit, pill.gameObject(), "Title", "🏫 " + levelName(pack, engine.sceneName()),
                {0.5f, 0.5f}, {380, 84}, {36, screens::palette::kInk, true});
  auto& escape = screens::button(kit, canvas, "EscapeRunButton", "🏃 Escape run", {0.8f, 0.855f},
                                 screens::palette::kChance, {250, 84});
  // The engine is captured by reference and has to outlive the button.
  escape.addAction([&engine] { engine.loadScene(data::kEscapeScene); });
  outdoor.TapAndHoldUI = &screens::buildTapAndHoldHint(kit, canvas);
}

}  // namespace

void buildOutdoorScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  GameObject& yard = copyTemplate(engine, pack, data::kSchoolYardTemplate);

  GameObject& manager = engine.create("OutdoorManager");
  auto& outdoor = manager.addComponent<Vantorel::Managers::OutdoorLevelAndCharacterController>();
  outdoor.CharacterPositionAndRotation = &engine.create("CharacterPositionAndRotation");
  outdoor.CharacterPositionAndRotation->transform().setPosition(kSpawn);
  // The template must have a part named "Door" with an animator that knows the state "DoorOpen",
  // which the controller plays as it is created.
  outdoor.DoorOpenAnimator = partOf(yard, "Door").getComponent<platform::Animator>();
  // Starts at {-3.4, 2.4, -2}, the spawn point plus the follow offset, which is where following a
  // student at the spawn puts it.
  outdoor.MainCamera = &camera(engine, "MainCamera", kSpawn + kFollowOffset, 10, 58);
  outdoor.MainCamera->followOffset = kFollowOffset;
  outdoor.MainCamera->lookOffset = kLookOffset;
  buildHud(engine, pack, outdoor);
}

}  // namespace flow

/*
 * Builds the escape scene from the content pack. The track and the runner are copied first,
 * because the controller and the camera are then pointed at those copies; the HUD comes last and
 * writes its own widgets into the same controller. After that every scene field of the controller
 * is filled, and the result panels' buttons leave the run by loading a scene by name.
 */
#include "data/CatalogObject.h"
#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "flow/EscapeController.h"
#include "flow/SceneBuilders.h"
#include "flow/SceneObjects.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "screens/GameStyle.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "services/SceneShell.h"

namespace flow {

namespace {

using platform::GameObject;
using platform::Vec3;
using screens::palette::kInk;
using screens::palette::kSoftInk;

constexpr Vec3 kStart{0, 0, -0.5f};
// Also gives the camera its first position: added to kStart it is (-3.4, 2.4, -2.5), so the camera
// begins at the offset it then follows with.
constexpr Vec3 kFollowOffset{-3.4f, 2.4f, -2.0f};
constexpr Vec3 kLookOffset{3.4f, 1.0f, 0.8f};

// A panel at the top over the counter: what happened, and where to go from here. It does
// not stop the run; the finger still runs the student outside it.
GameObject& resultPanel(platform::SceneKit& kit, GameObject& canvas, const char* name,
                        const char* heading, const char* body, const char* again,
                        platform::Color againColor) {
  // The button actions capture this reference. It names the engine itself and not a local of this
  // function, so it stays usable after the return for as long as the engine lives.
  platform::Engine& engine = canvas.engine();
  auto& card = screens::card(kit, canvas, name, {0.5f, 0.8f}, {660, 470});
  GameObject& panel = card.gameObject();
  screens::text(kit, panel, "Heading", heading, {0.5f, 0.83f}, {580, 80}, screens::kHeading);
  screens::text(kit, panel, "Body", body, {0.5f, 0.62f}, {560, 90}, screens::kBody);
  screens::button(kit, panel, "AgainButton", again, {0.5f, 0.38f}, againColor, {520, 104})
      .addAction([&engine] { engine.loadScene(data::kEscapeScene); });
  screens::button(kit, panel, "LeaveButton", "Back to the yard", {0.5f, 0.14f},
                  screens::palette::kQuiet, {520, 84})
      .addAction([&engine] { engine.loadScene(data::kStartScene); });
  // Hidden until the controller switches it on through the pointer returned here.
  panel.setActive(false);
  return panel;
}

void buildHud(platform::Engine& engine, Vantorel::Managers::EscapeController& escape) {
  platform::SceneKit kit(engine, screens::overlayStyle());
  GameObject& canvas = kit.canvas("HUD");
  escape.pressHandler = &pressArea(kit, canvas);
  auto& counter = kit.panel(canvas, "Counter", {0.5f, 0.91f}, {360, 150});
  counter.color = screens::palette::kCard.withAlpha(0.94f);
  counter.cornerRadius = 48;
  // Lets a finger held on the counter through to what lies under it, so the plate doesn't
  // interrupt the run.
  counter.blocksPresses = false;
  // Shown until the first step is counted, so the text has to match the starting value of
  // TotalStepCountForUI, 90.
  escape.StepCount = &screens::text(kit, counter.gameObject(), "StepCount", "90", {0.5f, 0.62f},
                                    {340, 80}, {64, kInk, true});
  screens::text(kit, counter.gameObject(), "Label", "steps to the exit", {0.5f, 0.22f}, {340, 44},
                {26, kSoftInk});
  escape.TapAndHoldUI = &screens::buildTapAndHoldHint(kit, canvas);
  escape.EscapeFailedUI = &resultPanel(kit, canvas, "EscapeFailedUI", "⚡ Zapped!",
                                       "A laser caught you. Wait for the beams to blink off.",
                                       "Try again", screens::palette::kBad);
  escape.EscapeCompletedUI =
      &resultPanel(kit, canvas, "EscapeCompletedUI", "🎉 You escaped!",
                   "Out of school before the bell rang.", "Run again", screens::palette::kGood);
}

}  // namespace

void buildEscapeScene(platform::Engine& engine, const data::ContentPack& pack) {
  services::createSceneShell(engine, pack);
  GameObject& track = copyTemplate(engine, pack, data::kEscapeTrackTemplate);
  GameObject& runner = copyTemplate(engine, pack, data::kEscapeRunnerTemplate);
  runner.transform().setPosition(kStart);

  GameObject& manager = engine.create("EscapeManager");
  auto& escape = manager.addComponent<Vantorel::Managers::EscapeController>();
  escape.StudentCharacter = &runner;
  // Looked up in this scene's copy of the track, so the door that opens is the one the runner
  // reaches.
  escape.Door = &partOf(track, "Door");
  escape.StepCountFeedback =
      data::createFeedbackPlayer(engine, manager, pack.androidFeedbacks, "StepCountFeedback");

  auto& camera = flow::camera(engine, "MainCamera", kStart + kFollowOffset, 10, 58);
  camera.follow = &runner;
  camera.lookAt = &runner;
  camera.followOffset = kFollowOffset;
  camera.lookOffset = kLookOffset;
  buildHud(engine, escape);
}

}  // namespace flow

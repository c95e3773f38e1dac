/*
 * Builds a small playable scene from primitive meshes, a camera and a HUD, then joins them through
 * one DemoWalker on the student. The press area moves the student, the slider shows how far it has
 * come, and the button raises the count shown in the text. Registering hands over only the builder
 * and its name, so the objects are made when the scene is loaded.
 */
#include "app/core/DemoScene.h"

#include "app/core/DemoWalker.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"

namespace app {

using namespace platform;

namespace {

GameObject& mesh(Engine& e, const char* name, Primitive shape, Vec3 at, Vec3 scale, Color color) {
  GameObject& o = e.create(name);
  o.transform().setLocalPosition(at);
  o.transform().setLocalScale(scale);
  auto& r = o.addComponent<MeshRenderer>();
  r.primitive = shape;
  r.color = color;
  return o;
}

// The demo's own look: white text and a green button.
SceneStyle demoStyle() {
  SceneStyle style;
  style.button = {0.1f, 0.75f, 0.3f, 1};
  style.buttonSize = {360, 120};
  style.cornerRadius = 30;
  return style;
}

void buildDemo(Engine& e) {
  mesh(e, "Floor", Primitive::Plane, {5, 0, 0}, {3, 1, 1}, {0.55f, 0.55f, 0.6f, 1});
  mesh(e, "Crate", Primitive::Box, {3, 0.5f, 1.5f}, {1, 1, 1}, {0.85f, 0.2f, 0.15f, 1});
  mesh(e, "Goal", Primitive::Box, {8, 0.5f, 1.5f}, {0.5f, 1, 0.5f}, {0.95f, 0.8f, 0.1f, 1});
  GameObject& student = mesh(e, "Student", Primitive::Capsule, {0, 1, 0}, {0.6f, 0.5f, 0.6f},
                             {0.15f, 0.35f, 0.95f, 1});

  GameObject& camera = e.create("Main Camera");
  auto& cam = camera.addComponent<VirtualCamera>();
  cam.follow = &student;
  cam.lookAt = &student;
  cam.followOffset = {0, 2.5f, -6};
  cam.lookOffset = {0, 0.5f, 0};

  SceneKit kit(e, demoStyle());
  GameObject& hud = kit.canvas("HUD");
  auto& area = kit.pressArea(hud, "PressArea");
  kit.text(hud, "Title", "Hall Pass \xF0\x9F\x8E\x92", {0.5f, 0.93f}, 56).bold = true;
  auto& counterText = kit.text(hud, "Counter", "Presses: 0", {0.5f, 0.86f});
  auto& slider = kit.slider(hud, "Progress", {0.5f, 0.2f});
  auto& press = kit.button(hud, "PressMe", "Press me", {0.5f, 0.1f});

  // Added last because it needs the press area, text and slider made above. Its pointers start
  // null and DemoWalker skips the null ones, so a link left out here gives no error, just a
  // student or slider that stays still.
  auto& walker = student.addComponent<DemoWalker>();
  walker.pressArea = &area;
  walker.counterText = &counterText;
  walker.progress = &slider;
  // The reference is to the component itself, not to a local of this function, so the action still
  // works after buildDemo returns.
  press.addAction([&walker] { walker.countPress(); });
}

}  // namespace

void registerDemoScene(SceneRegistry& scenes) { scenes.add(kDemoSceneName, buildDemo); }

}  // namespace app

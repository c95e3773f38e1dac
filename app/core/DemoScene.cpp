#include "app/core/DemoScene.h"

#include "app/core/DemoWalker.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/PointerArea.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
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

GameObject& widget(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size) {
  GameObject& o = e.create(name, &parent);
  o.addComponent<RectTransform>().setCentered(anchor, size);
  return o;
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

  GameObject& hud = e.create("HUD");
  hud.addComponent<Canvas>();
  hud.addComponent<RectTransform>().setStretched();

  GameObject& pressArea = e.create("PressArea", &hud);
  pressArea.addComponent<RectTransform>().setStretched();
  auto& area = pressArea.addComponent<PointerArea>();

  GameObject& title = widget(e, "Title", hud, {0.5f, 0.93f}, {640, 90});
  auto& titleText = title.addComponent<Text>();
  titleText.text = "Hall Pass \xF0\x9F\x8E\x92";
  titleText.fontSize = 56;
  titleText.bold = true;

  GameObject& counter = widget(e, "Counter", hud, {0.5f, 0.86f}, {640, 60});
  auto& counterText = counter.addComponent<Text>();
  counterText.text = "Presses: 0";

  GameObject& bar = widget(e, "Progress", hud, {0.5f, 0.2f}, {560, 36});
  auto& slider = bar.addComponent<Slider>();

  GameObject& button = widget(e, "PressMe", hud, {0.5f, 0.1f}, {360, 120});
  auto& plate = button.addComponent<Image>();
  plate.color = {0.1f, 0.75f, 0.3f, 1};
  plate.cornerRadius = 30;
  auto& press = button.addComponent<Button>();
  GameObject& label = e.create("Label", &button);
  label.addComponent<RectTransform>().setStretched();
  label.addComponent<Text>().text = "Press me";

  auto& walker = student.addComponent<DemoWalker>();
  walker.pressArea = &area;
  walker.counterText = &counterText;
  walker.progress = &slider;
  press.addAction([&walker] { walker.countPress(); });
}

}  // namespace

void registerDemoScene(SceneRegistry& scenes) { scenes.add(kDemoSceneName, buildDemo); }

}  // namespace app

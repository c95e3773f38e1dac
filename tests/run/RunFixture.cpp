/*
 * Builds the content and the scenes a level run needs and drives the run through engine steps and
 * simulated presses. The constructor fills the pack with two chapters, object templates and texts,
 * and registers scene builders that run later, when a scene is loaded. A test may therefore still
 * add stops or change the pack until startRun, which saves a profile in the set-up scene and then
 * loads the game scene. After that run() finds the live controller, frames and framesUntil pass
 * time, and hold and release act as the finger.
 */
#include "RunFixture.h"

#include "RunTestScene.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleEffect.h"
#include "platform/PointerArea.h"
#include "platform/StringTable.h"
#include "platform/VirtualCamera.h"
#include "run/Character.h"
#include "run/PressHandler.h"
#include "services/SceneShell.h"

namespace testing_support {

using platform::GameObject;
using namespace Vantorel::Managers;

namespace {

// Holds the scene shell without a level, which gives startRun a data store to write to before a
// run reads it.
constexpr const char* kSetupScene = "Setup";

GameObject& withParticles(platform::Engine& e, const char* name, GameObject& parent) {
  GameObject& o = e.create(name, &parent);
  o.addComponent<platform::ParticleEffect>();
  return o;
}

// The box is 2 high with its centre at y = 1, so it spans 0 to 2 and stands on the ground. As a
// trigger it reports contact without blocking the student.
GameObject& propTemplate(platform::Engine& e, const char* name) {
  GameObject& p = e.createTemplate(name);
  auto& box = p.addComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = {1, 2, 1};
  box.center = {0, 1, 0};
  e.create("Model", &p);
  return p;
}

}  // namespace

// The engine takes the folder's path here, so `dir` has to stay declared before `engine` in the
// class.
RunFixture::RunFixture() : engine(platform::EngineConfig{1, dir.path(), true}) {
  // Each player is named after its role, so takePlays can be compared with role names.
  for (const char* role : data::kFeedbackRoles) pack.androidFeedbacks[role] = {role, {}};

  std::vector<GameObject*> blocks;
  for (const char* name : {"BlockA", "BlockB", "BlockEnd"})
    blocks.push_back(&engine.createTemplate(name));
  for (Chapter* c : {&earlier, &chapter}) {
    c->ProfileType = Vantorel::Helpers::ProfileType::Nerd;
    c->Blocks = blocks;
  }
  earlier.LevelTitle = "Level 1 - title";
  chapter.LevelTitle = "Level 2 - title";
  chapter.CurrentLevelIcon = {"icon-2"};
  chapter.NextLevelIcon = {"icon-3"};
  // The order sets the level index: 0 is `earlier` and 1 is `chapter`.
  pack.SchoolLevelsForFemale = {&earlier, &chapter};
  // Tests hold on to the stop points they add.
  chapter.StopPoints.reserve(64);

  prop = &propTemplate(engine, "Prop");
  fire = &propTemplate(engine, "Fire");
  withParticles(engine, "Flames", *fire);
  withParticles(engine, "Water", *fire);
  cameraProp = &propTemplate(engine, "CameraProp");
  engine.create("Camera", cameraProp).addComponent<platform::VirtualCamera>();
  ghost = &engine.createTemplate("Ghost");

  student = &engine.createTemplate("Student");
  student->addComponent<Character>();
  auto& animator = student->addComponent<platform::Animator>();
  animator.states = {"Base Layer.Idle", "Base Layer.Walk", "Base Layer.Run", "Base Layer.BackRun",
                     "Slide"};
  // Looping, so the effect keeps playing until it is stopped, unlike a single burst.
  withParticles(engine, "RunEffect", *student).getComponent<platform::ParticleEffect>()->looping =
      true;
  GameObject& mood = engine.create("Mood", student);
  withParticles(engine, "Happy", mood);
  withParticles(engine, "Angry", mood);
  // Both genders and both character slots get the same template, so a test finds the same children
  // whichever is used.
  for (bool male : {true, false})
    pack.look(Vantorel::Helpers::ProfileType::Nerd, male).characters = {student, student};

  auto& texts = static_cast<platform::StringTable&>(engine.localization());
  texts.set("Question Result 1 - direction", "Back [number] steps");
  texts.set("Question Result 2 - direction", "Forward [number] steps");

  engine.scenes().add(kSetupScene,
                      [this](platform::Engine& e) { services::createSceneShell(e, pack); });
  // The lambda reads `pack` and withDefaultCamera when the scene is loaded, so a test that changes
  // them does so before startRun.
  engine.scenes().add(data::kGameScene, [this](platform::Engine& e) {
    buildRunTestScene(e, pack, withDefaultCamera);
  });
  engine.scenes().add(data::kHappyEndingScene,
                      [this](platform::Engine& e) { services::createSceneShell(e, pack); });
}

// The reference returned stays good for up to 64 stops, the room reserved in the constructor; one
// more could move them all.
StopPoint& RunFixture::addStop(int step, StopType type, GameObject* object) {
  StopPoint& stop = chapter.StopPoints.emplace_back();
  stop.Step = step;
  stop.StopType = type;
  stop.Object = object ? object : prop;
  // Counted after the stop was added, so the first is "Stop 1" and its text "Shown Stop 1". Key
  // and text differ, so an untranslated title can be told apart.
  stop.QuestionTitle = "Stop " + std::to_string(chapter.StopPoints.size());
  static_cast<platform::StringTable&>(engine.localization())
      .set(stop.QuestionTitle, "Shown " + stop.QuestionTitle);
  return stop;
}

Option RunFixture::option(int move, std::vector<PersonalityScore> scores) {
  Option o;
  o.Move = move;
  o.Scores = std::move(scores);
  o.Title = "Move " + std::to_string(move);
  return o;
}

void RunFixture::startRun(int activeStep, Scores scores, int levelIndex) {
  engine.loadSceneNow(kSetupScene);
  auto& store = *engine.findComponentWithTag<GameDataController>(data::kGameDataTag);
  auto selected = store.GetUserProfile(Vantorel::Helpers::ProfileType::Nerd, false);
  selected->LevelIndex = levelIndex;
  selected->ActiveStep = activeStep;
  // The zeros are the pending scores: a run starts with nothing waiting to be banked.
  selected->PersonalityScores =
      std::vector<PersonalityScore>{{PersonalityType::Diligence, scores.diligence, 0},
                                    {PersonalityType::Kindness, scores.kindness, 0},
                                    {PersonalityType::Sociability, scores.sociability, 0},
                                    {PersonalityType::Punishment, scores.punishment, 0}};
  // Must come before the game scene is loaded, since the run takes its profile from what was
  // selected here.
  store.SetSelectedProfile(selected);
  engine.loadSceneNow(data::kGameScene);
  frames(2);
  // Taking the events and plays also empties their records, so later checks begin after the start.
  startEvents = ads().takeEvents();
  startPlays = takePlays();
}

// Looks the controller up on each call, so it is right after a scene change too. Outside a level
// it throws, which fails the test with the scene's name.
LevelAndCharacterController& RunFixture::run() {
  auto* c = engine.findComponentWithTag<LevelAndCharacterController>(screens::kGameManagerTag);
  if (!c) throw std::logic_error("no level run in scene " + engine.sceneName());
  return *c;
}

// Returns a copy, so a check made after a later save needs a new call.
UserProfile RunFixture::savedProfile() {
  auto& store = *engine.findComponentWithTag<GameDataController>(data::kGameDataTag);
  return *store.GetUserProfile(Vantorel::Helpers::ProfileType::Nerd, false);
}

float RunFixture::studentX() { return run().StudentCharacter->transform().position().x; }

void RunFixture::frames(int n, float frameTime) {
  for (int i = 0; i < n; ++i) engine.step(frameTime);
}

// The condition is tested before each step, so one that already holds costs no frame. FAIL returns
// from this function alone, and the calling test goes on.
void RunFixture::framesUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return;
    engine.step(kFrame);
  }
  FAIL() << "the condition did not hold within " << maxFrames << " frames";
}

void RunFixture::hold() {
  auto* area = run().pressHandler->gameObject().getComponent<platform::PointerArea>();
  // Records a failure without stopping, so a press on a hidden area cannot pass unnoticed.
  if (!area->isActiveAndEnabled())
    ADD_FAILURE() << "the press area is hidden: a finger there does nothing";
  area->deliverDown();
}

void RunFixture::release() {
  run().pressHandler->gameObject().getComponent<platform::PointerArea>()->deliverUp();
}

// Lets go after UIOpened is set, so the finger is up again before the test answers the screen.
void RunFixture::walkToNextStop() {
  hold();
  framesUntil([this] { return run().UIOpened; });
  release();
}

std::vector<std::string> RunFixture::eventNames() {
  std::vector<std::string> names;
  for (const auto& event : ads().events()) names.push_back(event.name);
  return names;
}

std::vector<std::string> RunFixture::takePlays() {
  std::vector<std::string> names;
  for (const auto& play :
       static_cast<platform::RecordingFeedbackKit&>(engine.feedbacks()).takePlays())
    names.push_back(play.player);
  return names;
}

}  // namespace testing_support

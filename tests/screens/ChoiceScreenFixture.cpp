/*
 * Builds a small scene with a fake level run and an empty canvas, and drives choice screens in it
 * through real pointer input. The constructor registers the scene, loads it and clears what
 * loading left behind, so a test starts with no recorded plays or advert events. Presses look up a
 * widget's centre in the current layout and ask which object would take the press there, so a
 * hidden or covered widget fails the test. Time passes only through frames(), which tap() also
 * calls once.
 */
#include "ChoiceScreenFixture.h"

#include <algorithm>
#include <optional>

#include "platform/Input.h"
#include "platform/RecordingFeedbackKit.h"
#include "platform/StringTable.h"
#include "platform/UiLayout.h"
#include "screens/GameStyle.h"
#include "services/SceneShell.h"

namespace testing_support {

using platform::GameObject;

ChoiceScreenFixture::ChoiceScreenFixture() : kit(engine, screens::overlayStyle()) {
  // Each feedback role is mapped to a player of the same name, so takePlays() returns the role
  // names themselves.
  for (const char* role : data::kFeedbackRoles) pack.androidFeedbacks[role] = {role, {}};
  // The builder runs when the scene loads; until then run and canvas are null.
  engine.scenes().add("Choices", [this](platform::Engine& e) {
    services::createSceneShell(e, pack);
    GameObject& manager = e.create("GameManager");
    manager.setTag(screens::kGameManagerTag);
    run = &manager.addComponent<FakeLevelRun>();
    run->_UserProfile = std::make_shared<Vantorel::Models::UserProfile>();
    run->_UserProfile->LevelIndex = 1;
    canvas = &kit.canvas("Screens");
  });
  engine.loadSceneNow("Choices");
  frames(1);
  takePlays();
  ads().takeEvents();
}

Vantorel::Models::Option ChoiceScreenFixture::option(
    const std::string& title, int fakeAnswerCount,
    std::vector<Vantorel::Models::PersonalityScore> scores) {
  static_cast<platform::StringTable&>(engine.localization()).set(title, "Shown " + title);
  Vantorel::Models::Option o;
  o.Title = title;
  o.FakeAnswerCount = fakeAnswerCount;
  o.Scores = std::move(scores);
  return o;
}

// Counts up from Option0 and stops at the first number not found, so with Option0, Option1 and
// Option3 it returns two. Copies waiting to be destroyed are passed over, as a refilled screen may
// still hold old ones under the same names.
std::vector<GameObject*> ChoiceScreenFixture::answersOf(GameObject& screen) {
  std::vector<GameObject*> found;
  for (std::size_t i = 0;; ++i) {
    GameObject* answer = nullptr;
    screen.visitSubtree(true, [&](GameObject& o) {
      if (o.name() == "Option" + std::to_string(i) && !o.isPendingDestroy() &&
          o.parent()->name() == "OptionContainer" && o.activeSelf())
        answer = &o;
      return answer == nullptr;
    });
    if (!answer) return found;
    found.push_back(answer);
  }
}

namespace {

// Empty when the widget isn't in the layout. A rect at x 10 with width 40 has its centre at x 30.
std::optional<platform::Vec2> centreOf(const std::vector<platform::LaidOutWidget>& laidOut,
                                       const GameObject& widget) {
  const auto it = std::find_if(laidOut.begin(), laidOut.end(),
                               [&](const auto& w) { return w.object == &widget; });
  if (it == laidOut.end()) return std::nullopt;
  return platform::Vec2{it->rect.x + it->rect.width / 2, it->rect.y + it->rect.height / 2};
}

}  // namespace

GameObject* ChoiceScreenFixture::pressTargetAtCentreOf(GameObject& widget) {
  const auto& laidOut = engine.input().layOut();
  const auto centre = centreOf(laidOut, widget);
  if (!centre) ADD_FAILURE() << widget.path() << " is not drawn";
  return centre ? platform::pressTargetAt(laidOut, *centre) : nullptr;
}

// A failed ASSERT returns from here before any pointer event is sent, but the calling test carries
// on.
void ChoiceScreenFixture::tap(GameObject& widget) {
  auto& input = engine.input();
  const auto centre = centreOf(input.layOut(), widget);
  ASSERT_TRUE(centre) << widget.path() << " is not drawn";
  GameObject* target = platform::pressTargetAt(input.layout(), *centre);
  ASSERT_EQ(target, &widget) << widget.path() << " is covered by "
                             << (target ? target->path() : "nothing");
  input.pointerDown(*centre);
  input.pointerUp(*centre);
  frames(1);
}

void ChoiceScreenFixture::frames(int n) {
  for (int i = 0; i < n; ++i) engine.step(kFrame);
}

std::vector<std::string> ChoiceScreenFixture::takePlays() {
  std::vector<std::string> names;
  for (const auto& play :
       static_cast<platform::RecordingFeedbackKit&>(engine.feedbacks()).takePlays())
    names.push_back(play.player);
  return names;
}

}  // namespace testing_support

/*
 * Runs a screen with two ways out: an advert's reward lets the student pass, the decline sends
 * them back. onCreate binds both buttons once; each onEnable checks the inputs, makes the preview
 * and starts the delayed decline, and onDisable removes the preview. Both ways end in answer(),
 * where answered_ lets the first one through to ContinueGame.
 */
#include "screens/BullyQuestionController.h"

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "screens/PreviewCamera.h"
#include "screens/ScreenChecks.h"
#include "screens/ScreenEffects.h"
#include "services/FindByTag.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using platform::Vec3;

namespace {

constexpr const char* kWho = "the bully screen";
// The bully stands at the origin turned round, facing -x, where its picture sees it from, its
// feet on the stage's glow.
constexpr Vec3 kLookAt{0, 1.0f, 0};
constexpr Vec3 kCameraOffset{-4.2f, 0.15f, 0};

}  // namespace

bool BullyQuestionController::laidOut() const {
  return GetIt && LoseIt && BullyPreview && BullyForRenderTexture;
}

void BullyQuestionController::onCreate() {
  screens::requireLayout(laidOut(), kWho, "buildBullyQuestionUI and the scene's bully model");
  // The profile is read inside the callback, not here, since the level run sets its pointer only
  // before a showing.
  offer_.setUp(
      *this,
      {[this] { return services::rewards::bully(*LevelAndCharacterController->_UserProfile); },
       [this] { answer(true); }, [this] { return isActiveAndEnabled() && !answered_; }});
  GetIt->addAction([this] {
    if (!answered_) offer_.show();
  });
  LoseIt->addAction([this] { answer(false); });
}

void BullyQuestionController::onEnable() {
  // Without this reset a second opening would ignore both buttons.
  answered_ = false;
  screens::requireLayout(laidOut(), kWho, "buildBullyQuestionUI and the scene's bully model");
  screens::requireInputs(LevelAndCharacterController && LevelAndCharacterController->_UserProfile,
                         kWho, "LevelAndCharacterController (with its profile)");
  auto& settings = services::findByTag<Settings>(engine(), data::kSettingsTag, kWho);
  if (auto* feedback = settings.GoodChoiceFeedBack) feedback->play();
  preview_.make(engine(), *BullyForRenderTexture, {0, 0, 0}, platform::eulerDegrees({0, 180, 0}));
  BullyPreview->lookAt(kLookAt, kCameraOffset, 40);
  startRoutine(screens::showAfterHoldingBack(&LoseIt->gameObject()));
}

void BullyQuestionController::onDisable() { preview_.destroy(engine()); }

void BullyQuestionController::answer(bool passed) {
  if (answered_) return;
  // Set before ContinueGame, so that a call coming back here while it runs is refused.
  answered_ = true;
  if (passed)
    LevelAndCharacterController->ContinueGame(true, 0);
  else
    LevelAndCharacterController->ContinueGame(false, kStepsBack);
}

// Covers the layout's references; a new widget field belongs here and in laidOut(). The level
// run's inputs are set from outside before each showing.
void BullyQuestionController::remapReferences(platform::ReferenceMap& map) {
  map(GetIt);
  map(LoseIt);
  map(BullyForRenderTexture);
  map(BullyPreview);
}

}  // namespace Vantorel::Managers

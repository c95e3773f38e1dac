/*
 * Runs the choice between an advert's rescue and giving the level up, with the student's figure
 * posed in a 3D group. Each opening looks up the scene's data again, shows the group and frames
 * the figure; closing hides the group. The figure is made once, in onStart, because the level run
 * is not yet set during the first onEnable. Reward and restart share one latch, so only the first
 * of them acts.
 */
#include "screens/DetentionOverUIController.h"

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ReferenceMap.h"
#include "screens/PreviewCamera.h"
#include "screens/RunStop.h"
#include "screens/ScreenEffects.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

void DetentionOverUIController::onEnable() {
  decision_.reopen();
  if (DetentionOverGroup) DetentionOverGroup->setActive(true);
  shownGroup_ = DetentionOverGroup;
  findSceneObjects();
  // Does nothing on the first opening, before onStart has made the figure; makeFigure then frames
  // it itself.
  frameFigure();
  if (RestartButton) startRoutine(screens::showAfterHoldingBack(&RestartButton->gameObject()));
  if (ContinueButton && !pulse_.isActive())
    pulse_ = screens::playAdvertPulse(ContinueButton->gameObject());
}

void DetentionOverUIController::onCreate() {
  offer_.setUp(*this, {[this] { return services::rewards::detentionOver(*UserProfile); },
                       [this] { RewardCompleted(); },
                       [this] { return !decision_.taken() && isActiveAndEnabled(); }});
  if (RestartButton) RestartButton->addAction([this] { RestartLevel(); });
  if (ContinueButton) ContinueButton->addAction([this] { offer_.show(); });
}

void DetentionOverUIController::onStart() {
  // The level run hands itself over right after the first opening: its profile's figure.
  findSceneObjects();
  makeFigure();
}

void DetentionOverUIController::onDisable() {
  // The weak pointer reads null once the group is freed, and a group already waiting to be
  // destroyed is left alone.
  if (platform::GameObject* group = shownGroup_.get(); group && !group->isPendingDestroy())
    group->setActive(false);
}

// Reading SelectedProfile anew picks up a profile replaced since the last opening. A component
// under kGameDataTag must exist, as it is dereferenced at once.
void DetentionOverUIController::findSceneObjects() {
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  UserProfile = GameDataController->SelectedProfile;
}

void DetentionOverUIController::makeFigure() {
  // The first child lends its position, rotation and animation controller and is hidden; without
  // it there is nothing to copy from and no figure is made.
  if (!DetentionOverGroup || DetentionOverGroup->childCount() == 0) return;
  Character = &DetentionOverGroup->child(0);
  CharacterAnimation = Character->getComponent<platform::Animator>();
  Character->setActive(false);
  const Models::UserProfile& played =
      LevelAndCharacterController ? *LevelAndCharacterController->_UserProfile : *UserProfile;
  const platform::GameObject* model =
      Settings->GetCharacter(played.ProfileType, played.Male, played.LevelIndex);
  if (!model) return;
  figure_ = &engine().instantiate(*model, Character->transform().position(),
                                  Character->transform().rotation(), DetentionOverGroup);
  if (auto* animator = figure_->getComponent<platform::Animator>();
      animator && CharacterAnimation && !CharacterAnimation->controller.empty())
    animator->controller = CharacterAnimation->controller;
  figure_->transform().rotateLocal({0, 90, 0});  // from down the corridor to the picture
  figure_->setLayerRecursively(screens::kPreviewLayer);
  DetentionOverGroup->setActive(true);
  frameFigure();
}

void DetentionOverUIController::frameFigure() {
  // The aim point is 0.86 above the figure's origin, so a figure at height 2 is framed around
  // height 2.86.
  if (FigurePreview && figure_)
    FigurePreview->lookAt(figure_->transform().position() + platform::Vec3(0, 0.86f, 0),
                          {0, 0.2f, -3.9f}, 38);
}

void DetentionOverUIController::RewardCompleted() {
  if (!decision_.take(*this)) return;
  // Rescue, store, then resume: continuing first would let the run go on before the scores are
  // raised.
  screens::rescueScoresInPlace(*UserProfile);
  UserProfile = GameDataController->SetUserProfile(UserProfile);
  LevelAndCharacterController->ContinueGame(true, 0);
}

void DetentionOverUIController::RestartLevel() {
  if (!decision_.take(*this)) return;
  screens::restartLevel(engine(), *UserProfile);
}

void DetentionOverUIController::remapReferences(platform::ReferenceMap& map) {
  map(RestartButton);
  map(ContinueButton);
  map(DetentionOverGroup);
  map(FigurePreview);
}

}  // namespace Vantorel::Managers

/*
 * Fills three trait sliders from the profile's banked scores up to those scores plus the pending
 * ones. Each enabling looks up the settings and the profile data again, takes the start and target
 * of every slider, starts the fill routine and only then banks the gains and hands the profile on
 * to be saved. Traits, sliders and award points are matched by index throughout.
 */
#include "screens/PersonalityUIController.h"

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"
#include "screens/CatalogFeedback.h"
#include "screens/PendingGains.h"

namespace Vantorel::Managers {

using Helpers::PersonalityType;

void PersonalityUIController::onCreate() {
  findSceneObjects();
  if (CloseButton) CloseButton->addAction([this] { gameObject().setActive(false); });
}

void PersonalityUIController::findSceneObjects() {
  Settings = screens::findSettings(engine());
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
}

void PersonalityUIController::onEnable() {
  findSceneObjects();
  screens::playFeedback(Settings, &Managers::Settings::GoodChoiceFeedBack);
  const auto profile = GameDataController->SelectedProfile;
  const PersonalityType traits[] = {PersonalityType::Diligence, PersonalityType::Kindness,
                                    PersonalityType::Sociability};
  platform::Slider* sliders[] = {DiligenceSlider, KindnessSlider, SociabilitySlider};
  const int awardPoints[] = {Settings->DiligenceRewardPoint, Settings->KindnessRewardPoint,
                             Settings->SociabiltyRewardPoint};
  std::int32_t targets[3];
  for (int i = 0; i < 3; ++i) {
    const auto& entry = screens::traitScore(*profile, traits[i]);
    sliders[i]->setMaxValue(static_cast<float>(awardPoints[i]));
    sliders[i]->setValue(static_cast<float>(entry.Score));
    // Read before the gains are banked below: with Score 12 and TempScore 3 the slider starts at
    // 12 and its target is 15.
    targets[i] = entry.Score + entry.TempScore;
  }
  startRoutine(FillSliders(targets[0], targets[1], targets[2]));
  screens::bankPendingGains(*profile);
  GameDataController->SetUserProfile(profile);
}

platform::Routine PersonalityUIController::FillSliders(std::int32_t diligence,
                                                       std::int32_t kindness,
                                                       std::int32_t sociabilty) {
  platform::Slider* sliders[] = {DiligenceSlider, KindnessSlider, SociabilitySlider};
  const std::int32_t targets[] = {diligence, kindness, sociabilty};
  for (int i = 0; i < 3; ++i) {
    // A fill left from an earlier showing is settled before its slot is overwritten.
    fills_[i].settle();
    fills_[i] = screens::SliderFill(*sliders[i], static_cast<float>(targets[i]));
  }
  co_await platform::wait(kFillDelay);
  for (bool moved = true; moved;) {
    co_await platform::wait(kFillStep);
    moved = false;
    // stepUp() stands first so that it runs for each slider; with moved first, || would skip the
    // sliders after the first one that moved. The loop ends after a pass in which no slider moved.
    for (auto& fill : fills_) moved = fill.stepUp() || moved;
  }
}

void PersonalityUIController::remapReferences(platform::ReferenceMap& map) {
  map(DiligenceSlider);
  map(KindnessSlider);
  map(SociabilitySlider);
  map(CloseButton);
}

}  // namespace Vantorel::Managers

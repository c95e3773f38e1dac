#include "screens/PersonalityUIController.h"

#include <algorithm>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"
#include "platform/Tweens.h"
#include "screens/Banking.h"

namespace Vantorel::Managers {

using Helpers::PersonalityType;

namespace {
// The small sideways shake of a slider at each step.
constexpr float kShakeTime = 0.1f;
const platform::Vec3 kShake{6, 0, 0};
}  // namespace

void PersonalityUIController::onStart() {
  findSceneObjects();
  if (CloseButton) CloseButton->addAction([this] { gameObject().setActive(false); });
}

void PersonalityUIController::findSceneObjects() {
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
}

void PersonalityUIController::onEnable() {
  findSceneObjects();
  if (Settings->GoodChoiceFeedBack) Settings->GoodChoiceFeedBack->play();
  const auto profile = GameDataController->SelectedProfile;
  const std::pair<PersonalityType, platform::Slider*> bars[] = {
      {PersonalityType::Diligence, DiligenceSlider},
      {PersonalityType::Kindness, KindnessSlider},
      {PersonalityType::Sociability, SociabilitySlider}};
  const int awardPoints[] = {Settings->DiligenceRewardPoint, Settings->KindnessRewardPoint,
                             Settings->SociabiltyRewardPoint};
  std::int32_t targets[] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const auto* entry = profile->score(bars[i].first);
    if (!entry) continue;
    bars[i].second->setMaxValue(static_cast<float>(awardPoints[i]));
    bars[i].second->setValue(static_cast<float>(entry->Score));
    targets[i] = entry->Score + entry->TempScore;
  }
  startRoutine(FillSliders(targets[0], targets[1], targets[2]));
  if (screens::bankPendingGains(*profile).any()) GameDataController->SetUserProfile(profile);
}

platform::Routine PersonalityUIController::FillSliders(std::int32_t diligence,
                                                       std::int32_t kindness,
                                                       std::int32_t sociabilty) {
  co_await platform::wait(kFillDelay);
  struct Bar {
    platform::Slider* slider;
    float target;
    platform::Vec3 home;
    platform::Tween shake;
    bool canStep() const {
      return slider->value() < target && slider->value() < slider->maxValue();
    }
  };
  Bar bars[] = {{DiligenceSlider, static_cast<float>(diligence), {}, {}},
                {KindnessSlider, static_cast<float>(kindness), {}, {}},
                {SociabilitySlider, static_cast<float>(sociabilty), {}, {}}};
  for (Bar& bar : bars) bar.home = bar.slider->gameObject().transform().localPosition();
  const auto anyCanStep = [&bars] {
    return std::any_of(std::begin(bars), std::end(bars), [](const Bar& b) { return b.canStep(); });
  };
  for (int step = std::max({diligence, kindness, sociabilty}); step > 0 && anyCanStep(); --step) {
    co_await platform::wait(kFillStep);
    for (Bar& bar : bars) {
      if (!bar.canStep()) continue;
      bar.slider->setValue(bar.slider->value() + 1);
      // Each shake starts where the bar belongs, so shakes that overlap never move it for good.
      bar.shake.kill();
      bar.slider->gameObject().transform().setLocalPosition(bar.home);
      bar.shake =
          platform::shakePosition(bar.slider->gameObject(), kShakeTime, kShake, 3, 90, false, true);
    }
  }
}

void PersonalityUIController::remapReferences(platform::ReferenceMap& map) {
  map(DiligenceSlider);
  map(KindnessSlider);
  map(SociabilitySlider);
  map(CloseButton);
}

}  // namespace Vantorel::Managers

/*
 * Keeps one score on the heads-up display up to date. The start writes the number directly; after
 * that each frame compares the total with LastScore, and a change starts a routine that swaps the
 * number for a badge with the difference, then brings the number back in its band's colour.
 */
#include "screens/PersonalityManager.h"

#include <string>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

namespace Vantorel::Managers {

ScoreBand scoreBandOf(Helpers::PersonalityType type, std::int32_t total) {
  // The allowance counts chances (3 at most from answers); the traits start at 20.
  const bool allowance = type == Helpers::PersonalityType::Punishment;
  // Traits are Bad up to 10, Critical from 11 to 19 and Good from 20. The allowance is Bad up to
  // 1, Critical at 2 and Good from 3.
  if (total <= (allowance ? 1 : 10)) return ScoreBand::Bad;
  if (total < (allowance ? 3 : 20)) return ScoreBand::Critical;
  return ScoreBand::Good;
}

void PersonalityManager::onCreate() {
  if (OpenButton && PersonalityUI)
    OpenButton->addAction([this] { PersonalityUI->setActive(true); });
}

void PersonalityManager::onStart() {
  ScoreChangeParent = ScoreChange->gameObject().parent();
  GameDataController =
      engine().findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  if (std::int32_t value = 0; total(value) && value != LastScore) {
    LastScore = value;
    Score->text = std::to_string(LastScore);
    SetScoreColor();
  }
}

void PersonalityManager::onUpdate() {
  if (std::int32_t value = 0; total(value) && value != LastScore) {
    // The old score is passed along because LastScore is overwritten on the next line. That
    // overwrite happens at once, not after the delay, so the next frame does not start a second
    // routine for the same change.
    startRoutine(WaitForCloseUI(LastScore));
    LastScore = value;
  }
}

bool PersonalityManager::total(std::int32_t& value) const {
  const auto* entry =
      GameDataController ? GameDataController->SelectedProfile->score(PersonalityType) : nullptr;
  // Pending points count too, so banking a gain once changes nothing here: 20 + 5 becomes 25 + 0
  // and no badge appears. Without an entry, value is left untouched.
  if (entry) value = entry->Score + entry->TempScore;
  return entry != nullptr;
}

void PersonalityManager::SetScoreColor() {
  switch (scoreBandOf(PersonalityType, LastScore)) {
    case ScoreBand::Bad:
      ScoreImageSlot->color = BadColor;
      break;
    case ScoreBand::Critical:
      ScoreImageSlot->color = CriticalColor;
      break;
    case ScoreBand::Good:
      ScoreImageSlot->color = GoodColor;
      break;
  }
}

platform::Routine PersonalityManager::WaitForCloseUI(std::int32_t oldScore) {
  co_await platform::wait(kChangeDelay);
  platform::GameObject& value = Score->gameObject();
  auto* plate = value.parent() ? value.parent()->getComponent<platform::Image>() : nullptr;
  Score->text = std::to_string(LastScore);
  if (plate) plate->setEnabled(false);
  value.setActive(false);

  std::int32_t now = LastScore;
  // Reads the total again, since it may have moved during the delay; without an entry, now stays
  // at LastScore.
  total(now);
  const std::int32_t difference = now - oldScore;
  const bool gain = now > oldScore;
  // Only a gain needs its sign added: 20 to 25 gives "+5", while 20 to 18 already gives "-2".
  ScoreChange->text = (gain ? "+" : "") + std::to_string(difference);
  if (auto* badge = ScoreChangeParent->getComponent<platform::Image>())
    badge->color = gain ? GoodColor : BadColor;
  ScoreChangeParent->setActive(true);
  growBadge();

  co_await platform::wait(kChangeShown);
  // The colour waits until the badge is about to go, so the number returns in its new band.
  SetScoreColor();
  ScoreChangeParent->setActive(false);
  value.setActive(true);
  if (plate) plate->setEnabled(true);
}

void PersonalityManager::growBadge() {
  // A change shown while the last one still grows starts again from the badge's own size.
  badgeGrowth_.kill();
  ScoreChangeParent->transform().setLocalScale({1, 1, 1});
  const platform::Tween growth = platform::scaleTo(*ScoreChangeParent, {1.3f, 1.3f, 1.3f}, 1);
  // Without auto-kill the tween outlives its end, so the rewind can bring the badge back from 1.3
  // to its own size.
  growth.setAutoKill(false).onComplete([growth] { growth.rewind(); });
  badgeGrowth_ = growth;
}

void PersonalityManager::remapReferences(platform::ReferenceMap& map) {
  map(ScoreImageSlot);
  map(Score);
  map(ScoreChange);
  map(OpenButton);
  map(PersonalityUI);
}

}  // namespace Vantorel::Managers

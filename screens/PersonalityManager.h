#pragma once
// One personality meter on the heads-up display. It shows the score's running total
// (Score + TempScore) of the selected profile on a background coloured by thresholds, and
// after every change shows the difference for a moment: 1.1 s after the change the new total
// is written and a badge with the difference grows and shrinks back, 2 s later the badge goes
// and the total shows, recoloured. A press on the meter opens the slider panel.
#include <cstdint>

#include "data/Enums.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;

class PersonalityManager : public platform::ComponentOf<PersonalityManager> {
 public:
  static constexpr double kChangeDelay = 1.1;
  static constexpr double kChangeShown = 2;

  // Scene.
  platform::Color GoodColor = platform::Color::white();
  platform::Color BadColor = platform::Color::white();
  platform::Color CriticalColor = platform::Color::white();
  platform::Image* ScoreImageSlot = nullptr;
  platform::Text* Score = nullptr;        // its parent carries the value's plate
  platform::Text* ScoreChange = nullptr;  // its parent is the difference badge
  Helpers::PersonalityType PersonalityType = Helpers::PersonalityType::Diligence;
  platform::Button* OpenButton = nullptr;         // the meter itself
  platform::GameObject* PersonalityUI = nullptr;  // the slider panel it opens

  // Colours the background from the total last seen.
  void SetScoreColor();
  // Shows the change from oldScore, as the class comment says.
  platform::Routine WaitForCloseUI(std::int32_t oldScore);
  std::int32_t lastScore() const { return LastScore; }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  // The meter's running total, or none without its score.
  bool total(std::int32_t& value) const;
  void growBadge();

  Managers::GameDataController* GameDataController = nullptr;
  std::int32_t LastScore = -1;
  platform::GameObject* ScoreChangeParent = nullptr;
  platform::Tween badgeGrowth_;
};

// The meter's colour band for a total: bad, critical or good.
enum class ScoreBand { Bad, Critical, Good };
ScoreBand scoreBandOf(Helpers::PersonalityType type, std::int32_t total);

}  // namespace Vantorel::Managers

#pragma once
// The chance card screen; it draws its own card. The level run only shows it, and hears the
// drawn card through LevelRun::SetChanceCardAnswer when the player presses Continue.
//
// A visit: face-down cards; a press turns one over (Open). While a rewarded advert is ready
// and fewer than four cards are drawn, Try again is offered and Continue waits 2 s; a reward
// hides both for 1.3 s (Returning) and the remaining cards lie face down again, the next draw
// from the next group of the deck (screens/ChanceDeck.h). Continue answers once per opening.
#include <cstdint>
#include <vector>

#include "data/ChanceCard.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "screens/LevelRun.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class Settings;

class ChanceUIController : public platform::ComponentOf<ChanceUIController> {
 public:
  // Scene: set by the layout.
  std::vector<platform::Button*> Buttons;   // the face-down cards
  platform::GameObject* Forward = nullptr;  // the open card's pictures, one per kind
  platform::GameObject* Backward = nullptr;
  platform::GameObject* Money = nullptr;
  platform::Text* Text = nullptr;  // the open card's text
  platform::Button* Continue = nullptr;
  platform::Button* TryAgain = nullptr;
  platform::GameObject* CardContainer = nullptr;
  platform::GameObject* CardOpenContainer = nullptr;

  // Seconds Continue waits while Try again is offered, and the pause before the cards lie
  // face down again after a Try again reward.
  static constexpr double kContinueWait = 2.0;
  static constexpr double kReturnWait = 1.3;

  // The opening steps: every card face down and pressable, nothing drawn yet.
  void InitializeUI();
  // Draws the visit's next card from its group and shows it; returns the card.
  Models::ChanceCard ClickButton();
  // Shows Continue after waitFor seconds, bound to hand `card` to the level run.
  platform::Routine OpenContinueButton(Models::ChanceCard card, double waitFor);
  // The Try again reward: back to the cards still face down, after a pause. Only an open card
  // that offers Try again takes it; a second advert's reward, or one after Continue, does
  // nothing.
  void RewardCompleted();
  platform::Routine WaitForRewardedLoad();

 protected:
  void onEnable() override;

 private:
  enum class Visit { FaceDown, Open, Returning, Answered };

  // Once in the component's life, at its first opening: the offer and the pulse.
  void setUpOnce();
  void turnOver(platform::Button& card);
  void answer(Models::ChanceCard card);

  LevelRun* LevelAndCharacterController = nullptr;
  Vantorel::Managers::Settings* Settings = nullptr;
  std::int32_t SelectedCardCount = 0;
  // The deck, dealt once for the level of the first draw: later levels of the same scene
  // keep it.
  std::vector<Models::ChanceCard> chanceActions;
  services::BoundRewardedOffer offer_;
  platform::Tween pulse_;
  platform::Tween punch_;
  Visit visit_ = Visit::FaceDown;
  platform::RoutineId reveal_ = {};
};

}  // namespace Vantorel::Managers

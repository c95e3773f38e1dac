#pragma once
// How an encounter screen answers the level run. The level run opens a screen by setting
// the public input fields of the screen's component and then showing the screen's object;
// the screen hands the player's decision back through one of these calls. screens/ declares
// them and the level run's controller in run/ implements them, so screens/ never includes
// run/ and a screen can be built and tested against a fake.
//
// Screens that are not handed the level run find it on the object tagged "GameManager".
#include <cstdint>
#include <memory>
#include <optional>

#include "data/ChanceCard.h"
#include "data/Option.h"
#include "data/UserProfile.h"
#include "platform/Routine.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace screens {

// The object the level-run controller sits on.
inline constexpr const char* kGameManagerTag = "GameManager";

}  // namespace screens

namespace Vantorel::Managers {

class LevelRun {
 public:
  virtual ~LevelRun() = default;

  // The profile being played; screens read it for their analytics parameters.
  std::shared_ptr<Models::UserProfile> _UserProfile;

  // The running number of the current question stop point among all question stop points
  // of the profile's chapters.
  virtual std::int32_t GetQuestionOrder() const = 0;

  // The player chose questionOption on a question, emoji, find-the-different, yes/no or fire
  // screen; uiForSetPassive, the screen's own object, is hidden at once.
  virtual void SetQuestionAnswer(const Models::Option& questionOption,
                                 platform::GameObject* uiForSetPassive) = 0;
  // The timed sequence that applies an answer. The detention alert starts it on its own
  // component; the level run carries the answer on by itself, so the alert may be hidden.
  virtual platform::Routine WaitForFeedbackQuestionUI(std::int32_t move,
                                                      Models::Option questionOption,
                                                      bool ignorePunishment) = 0;
  // The player drew chanceCard; no card changes nothing but closes the screen.
  virtual void SetChanceCardAnswer(std::optional<Models::ChanceCard> chanceCard) = 0;
  // The item screen closes; gained when the player took the item.
  virtual void SetUnlockedAnswer(bool gained) = 0;
  // The class completed screen closes; gained when its rewarded advert doubled the gain.
  virtual void ClassCompletedContinue(bool gained) = 0;
  // A screen ends and the run goes on; gained may be absent, move is a step count.
  virtual void ContinueGame(std::optional<bool> gained, std::int32_t move) = 0;
};

}  // namespace Vantorel::Managers

namespace screens {

// The level run on the object tagged "GameManager"; throws, naming the tag, when the scene
// has none.
Vantorel::Managers::LevelRun& findLevelRun(platform::Engine& engine);

}  // namespace screens

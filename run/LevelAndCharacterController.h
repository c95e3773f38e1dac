#pragma once
// The level run: one controller on the game scene's object tagged "GameManager". It builds
// the corridor of the profile's current chapter, moves the student while the player holds
// the screen (or by itself for an automatic move), opens the encounter screen of each stop
// point the student reaches, and applies the player's answers (the rule book), saving as it
// goes. Screens answer through LevelRun (screens/LevelRun.h).
//
// Fields marked "scene" are set by the game scene's builder and only read here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Chapter.h"
#include "data/Enums.h"
#include "data/StopPoint.h"
#include "data/UserData.h"
#include "data/UserProfile.h"
#include "platform/AnalyticsEvent.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Routine.h"
#include "run/ScoreRules.h"
#include "screens/LevelRun.h"

namespace platform {
class Animator;
class Collider;
class ParticleEffect;
class RawImage;
class ReflectionProbe;
class Slider;
class Text;
class VirtualCamera;
}  // namespace platform

namespace Vantorel::IO {
class PressHandler;
}

namespace Vantorel::Managers {

class Character;
class GameDataController;
class Settings;
class StopPointController;

class LevelAndCharacterController
    : public platform::ComponentOf<LevelAndCharacterController, platform::Component>,
      public LevelRun {
 public:
  // --- Scene ---------------------------------------------------------------------------
  platform::ReflectionProbe* reflectionProbe = nullptr;
  platform::GameObject* QuestionUI = nullptr;
  platform::GameObject* CompactQuestionUI = nullptr;
  platform::GameObject* FireQuestionUI = nullptr;
  platform::GameObject* EmojiQuestionUI = nullptr;
  platform::GameObject* YesNoQuestionUI = nullptr;
  platform::GameObject* ChanceCardUI = nullptr;
  platform::GameObject* UnlockedUI = nullptr;
  platform::GameObject* BadChoiceUI = nullptr;
  platform::GameObject* GoodChoiceUI = nullptr;
  platform::GameObject* TapAndHoldUI = nullptr;
  platform::GameObject* ClassCompletedUI = nullptr;
  platform::GameObject* RecoverUI = nullptr;
  platform::GameObject* DetentionOverUI = nullptr;
  platform::GameObject* SkipByQuestionUI = nullptr;
  platform::GameObject* WhereIsQuestionUI = nullptr;
  platform::GameObject* FindTheDifferentUI = nullptr;
  platform::GameObject* BullyQuestionUI = nullptr;
  platform::GameObject* DetentionAlertUI = nullptr;
  platform::GameObject* PersonalityUnlockedUI = nullptr;
  platform::Slider* ProgressSlider = nullptr;
  platform::RawImage* ActiveChepterIcon = nullptr;
  platform::RawImage* NextChepterIcon = nullptr;
  platform::Picture DiligenceTexture;
  platform::Picture KindnessTexture;
  platform::Picture SociabilityTexture;
  platform::Picture PunishmentTexture;
  platform::GameObject* WingsForKindness = nullptr;
  platform::GameObject* CrownForDiligence = nullptr;
  platform::GameObject* GangForMaleSociabilty = nullptr;
  platform::GameObject* GangForFemaleSociabilty = nullptr;
  IO::PressHandler* pressHandler = nullptr;
  platform::Text* StepCount = nullptr;
  platform::GameObject* BaseCamera = nullptr;
  platform::VirtualCamera* MainCamera = nullptr;
  platform::VirtualCamera* DefaultQuestionCamera = nullptr;

  // --- Run state -----------------------------------------------------------------------
  std::vector<const Content::Chapter*> SchoolLevels;
  const Content::Chapter* _ActiveLevel = nullptr;
  bool Pressed = false;
  bool UIOpened = false;
  bool AutoMove = false;
  bool MoveReverse = false;
  bool PressLock = true;
  bool Running = false;
  bool Sliding = false;
  std::int32_t lastWalkAndRunStep = 0;
  platform::GameObject* StudentCharacter = nullptr;
  platform::Animator* StudentCharacterAnimator = nullptr;
  Character* StudentCharacterCS = nullptr;
  platform::GameObject* QuestionContainer = nullptr;
  platform::GameObject* EnvironmentContainer = nullptr;
  platform::GameObject* GhostContainer = nullptr;
  Managers::GameDataController* GameDataController = nullptr;
  const Content::StopPoint* ActivePoint = nullptr;
  platform::GameObject* ActivePointObject = nullptr;
  float zLine = -0.5f;
  std::shared_ptr<Models::UserData> _UserData;
  // _UserProfile: declared by LevelRun.
  float TotalMoveTime = 0;
  float LastMoveTime = 0;
  std::int32_t TotalStepCountForUI = 0;
  Managers::Settings* Settings = nullptr;

  // --- The screen protocol (LevelRun) ----------------------------------------------------
  std::int32_t GetQuestionOrder() const override;
  void SetQuestionAnswer(const Models::Option& questionOption,
                         platform::GameObject* uiForSetPassive) override;
  // Whoever starts it, the answer runs on this controller: hiding the screen that started it
  // (the detention alert hides inside the answer) stops nothing.
  platform::Routine WaitForFeedbackQuestionUI(std::int32_t move, Models::Option questionOption,
                                              bool ignorePunishment) override;
  void SetChanceCardAnswer(std::optional<Models::ChanceCard> chanceCard) override;
  // Grants the item the item screen was given.
  void SetUnlockedAnswer(bool gained) override;
  void ClassCompletedContinue(bool gained) override;
  void ContinueGame(std::optional<bool> gained, std::int32_t move) override;

  // --- Set-up and the corridor ------------------------------------------------------------
  void BuildUniverse();
  platform::Routine SpawnGhost(std::int32_t index);
  platform::Routine WaitForEnvironmentInit();
  // The first object named name in parent's subtree, parent first, hidden ones included.
  static platform::GameObject* FindObject(platform::GameObject* parent, const std::string& name);

  // --- Movement --------------------------------------------------------------------------
  platform::Routine ShowTapAndHolUI(std::int32_t stepCountWhenStart);
  // One automatic move at a time: a move started while one runs takes its place. The target
  // is never behind step 0.
  platform::Routine WaitForAutoMoveCharacter(std::int32_t move, Helpers::MoveType moveType);
  void StopAutoMoveCharacter();
  platform::Routine WaitForSliding();
  // The step the running automatic move ends at, if one runs.
  std::optional<std::int32_t> autoMoveTarget() const { return autoMoveTarget_; }

  // --- Stop points -----------------------------------------------------------------------
  // Opens ActivePoint's screen after the delay and the camera hold.
  platform::Routine HittingObject(platform::GameObject* stopPointModel);
  // Passes ActivePoint during an automatic move: a question is answered with its largest
  // forward move, an item's screen opens while the move goes on, the chapter's end ends it,
  // the rest is only marked handled.
  void HittingObjectWhenAutoMove(StopPointController* spc, platform::GameObject* stopPointModel);

  // --- Answers ---------------------------------------------------------------------------
  platform::Routine WaitForFeedbackChanceUI(std::optional<Models::ChanceCard> chanceCard);
  platform::Routine WaitForFireFighting(Models::Option questionOption);
  platform::Routine WaitForMoodFeedback(Helpers::CharacterMood mood);

  // The encounter screen, result panel or award screen shown now, if any.
  platform::GameObject* shownScreen() const;

  void remapReferences(platform::ReferenceMap& map) override;

  // The student moves on their own (an automatic move or a slide), while held down, and in
  // the frame that follows a press or a release; standing, or locked, they rest.
  bool isMoving() const override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  // Movement.
  // Counts the steps crossed since the last count, saving the profile when there are any.
  void WalkAndRunFeedbacks();
  // This frame's move along x of an automatic move (signedTime < 0 backwards), and by hand
  // (none when the student stands).
  float autoMoveFrame(float signedTime);
  std::optional<float> handFrame(float dt);
  // How much of an automatic move fits before it would pass the middle of its target step.
  float autoMoveRoom(float move) const;
  void stopRunEffect();
  void startAutoMove(std::int32_t move, Helpers::MoveType moveType);
  void startSlide();
  void endSlide();
  void playStudentState(const std::string& state);
  void setStudentSpeed(float speed);
  platform::ParticleEffect* runEffect() const;

  // Stop points. A contact opens a stop point (or slides on water); while a screen is open
  // only an automatic move's contacts count.
  void onStudentContact(platform::Collider& collider);
  void openActivePoint();
  void endChapter();
  int classNumber() const;

  // The rule book (LevelAndCharacterRuleBook.cpp).
  platform::Routine answerSequence(std::int32_t move, Models::Option option, bool ignorePunishment);
  // The detention over or recovery screen; the student stays until it closes.
  void openRunStopScreen(run::RunStop stop);
  void showResultPanel(std::int32_t move, const std::vector<run::ScoreChange>& applied);
  void hideResultPanels(bool withDetentionAlert);
  void playChangeFeedbacks(const Models::Option& option);
  void handCameraBack();
  void saveProfile();
  void reloadUserData();
  const platform::Picture& iconOf(Helpers::PersonalityType type) const;
  void logEvent(const std::string& name, const platform::EventParams& params);

  std::optional<std::int32_t> autoMoveTarget_;
  // Bumped by every start and stop of an automatic move, so a superseded one knows.
  std::uint64_t autoMoveGeneration_ = 0;
  platform::RoutineId slideRoutine_ = 0;
};

}  // namespace Vantorel::Managers

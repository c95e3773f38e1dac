#pragma once
// The multiple-choice screen, with a picture (QuestionUI) or without (CompactQuestionUI).
// The level run sets the inputs below, then shows the screen's object. The player presses an
// answer, or watches an advert for an answer marked with a play icon; the screen then shows
// how many made-up players chose each answer, and 0.8 s later hands the answer to the level
// run (screens/LevelRun.h). Each opening answers once.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Option.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "services/RewardedOffer.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class LevelRun;
class Settings;

class QuestionUIController : public platform::ComponentOf<QuestionUIController> {
 public:
  // The icon of the trait a question is about.
  platform::Picture DiligenceTexture, KindnessTexture, SociabilityTexture, PunishmentTexture;

  // Inputs.
  std::int32_t qOrder = 0;    // the question's running number, for analytics
  std::string QuestionTitle;  // already localized
  platform::Picture Image;    // none keeps the picture slot as it is
  std::vector<Models::Option> Options;

  // The layout's widgets.
  platform::Text* TitleText = nullptr;
  platform::Image* ImageSlot = nullptr;  // none on the compact screen
  platform::Image* PersonalityTypeSlot = nullptr;
  // Holds the icon; hidden when no answer changes a score, so the screen claims no trait.
  platform::GameObject* PersonalityBadge = nullptr;
  platform::GameObject* OptionContainer = nullptr;
  // Answers laid out where the copies go, all hidden; the first is the copies' template. Each
  // has the children "AnswerTex" (its text), "Stats" (the made-up count), "Fill" (the share
  // bar) and "Play" (the advert mark).
  std::vector<platform::GameObject*> OriginalOptions;
  std::vector<platform::GameObject*> SpawnedOptions;  // this opening's answers
  platform::GameObject* PanelForPunch = nullptr;

  // Shows every answer's count and share bar, locks their buttons and takes the advert marks
  // away, since nothing more can be chosen.
  void ShowStats();
  // Waits 0.8 s, plays the selection again, then answers the level run.
  platform::Routine Continue(Models::Option questionOption, platform::GameObject* gameObject);

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void buildAnswer(std::size_t index, std::int64_t total);
  void showAdvertFor(const Models::Option& option, platform::GameObject& answer);
  // The one answer of an opening; later ones are ignored.
  void answerWith(const Models::Option& option, platform::GameObject& answer);

  // The share bar's travel, in layout units.
  static constexpr float optionCorrectWidth = 200;

  platform::GameObject* OptionSample = nullptr;
  LevelRun* LevelAndCharacterController = nullptr;
  Managers::Settings* Settings = nullptr;
  services::PerPressRewardedOffer rewardedOffer_;
  bool answered_ = false;
};

}  // namespace Vantorel::Managers

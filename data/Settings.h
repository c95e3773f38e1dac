#pragma once
// The settings catalog: the game's content and tuning in one place, on the object tagged
// "Settings". The first catalog created survives scene loads; a later copy gives up its tag
// and hides at once (so no lookup by tag can find it) and is destroyed at the end of its
// frame.
#include <string>
#include <vector>

#include "data/Chapter.h"
#include "data/CharacterItem.h"
#include "data/Enums.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Weak.h"

namespace platform {
class FeedbackPlayer;
class GameObject;
}  // namespace platform

// The sixteen feedback roles, in field order.
#define HALLPASS_FEEDBACK_ROLES(X) \
  X(StepCountFeedback)             \
  X(GoodChoiceFeedBack)            \
  X(BadChoiceFeedBack)             \
  X(DilinganceChangeFeedBack)      \
  X(KindnessChangeFeedBack)        \
  X(SociabilityChangeFeedBack)     \
  X(ImpactObjectFeedBack)          \
  X(ChapterCompletedFeedBack)      \
  X(GameOverFeedBack)              \
  X(ShowAwardWhenStartFeedBack)    \
  X(SlidingFeedBack)               \
  X(SelectionFeedBack)             \
  X(YesNoSelectionFeedBack)        \
  X(EmojiSelectionFeedBack)        \
  X(WalkStepFeedBack)              \
  X(RunStepFeedBack)

namespace Vantorel::Managers {

class Settings : public platform::ComponentOf<Settings> {
 public:
  using Templates = std::vector<platform::GameObject*>;
  using Chapters = std::vector<const Content::Chapter*>;

  // Items.
  std::vector<const Content::CharacterItem*> AllCharacterItems;

  // Profiles and genders: avatars, and one character template per level index.
  platform::Picture NerdMaleSprite, NerdFemaleSprite;
  Templates NerdMaleCharacters, NerdFemaleCharacters;
  platform::Picture CoolMaleSprite, CoolFemaleSprite;
  Templates CoolMaleCharacters, CoolFemaleCharacters;
  platform::Picture RichMaleSprite, RichFemaleSprite;
  Templates RichMaleCharacters, RichFemaleCharacters;

  // Unlock prices in keys.
  int KeyForCool = 2;
  int KeyForRich = 3;

  // Award points (raised by 50 at run time when an award is declined, never saved) and
  // the localization keys of the award screens.
  int DiligenceRewardPoint = 0;
  std::string DiligenceRewardTitle = "You are  top of the class!";
  std::string DiligenceRewardSubTitle = "CROWN UNLOCKED!";
  int KindnessRewardPoint = 0;
  std::string KindnessRewardTitle = "You are  top of the class!";
  std::string KindnessRewardSubTitle = "WINGS UNLOCKED!";
  int SociabiltyRewardPoint = 0;
  std::string SociabiltyRewardTitle = "You are  top of the class!";
  std::string SociabiltyRewardSubTitle = "GANG UNLOCKED!";

  // Levels and scenes.
  Chapters SchoolLevelsForMale;
  Chapters SchoolLevelsForFemale;
  std::vector<std::string> OutdoorScenes;

  // Feedback players: the IOS set (held, not read), the Android set, and the generic set
  // every other part plays, filled from the Android set by InitializeFeedbacks.
#define HALLPASS_DECLARE_FEEDBACK(role) platform::FeedbackPlayer* IOS##role = nullptr;
  HALLPASS_FEEDBACK_ROLES(HALLPASS_DECLARE_FEEDBACK)
#undef HALLPASS_DECLARE_FEEDBACK
#define HALLPASS_DECLARE_FEEDBACK(role) platform::FeedbackPlayer* Android##role = nullptr;
  HALLPASS_FEEDBACK_ROLES(HALLPASS_DECLARE_FEEDBACK)
#undef HALLPASS_DECLARE_FEEDBACK
#define HALLPASS_DECLARE_FEEDBACK(role) platform::FeedbackPlayer* role = nullptr;
  HALLPASS_FEEDBACK_ROLES(HALLPASS_DECLARE_FEEDBACK)
#undef HALLPASS_DECLARE_FEEDBACK

  // The first catalog created; it lives as long as the game.
  static platform::Weak<Settings> Instance;

  // The character template for the profile, gender and level index. Throws
  // std::out_of_range, naming the list, for a level index the content does not cover;
  // returns null for a profile type that is no member.
  platform::GameObject* GetCharacter(Helpers::ProfileType profileType, bool male,
                                     int levelIndex) const;
  // The avatar of the profile and gender (levelIndex is not used); NerdMaleSprite for a
  // profile type that is no member.
  platform::Picture GetCharacterSprite(Helpers::ProfileType profileType, bool male,
                                       int levelIndex) const;
  // Copies the Android set into the generic set and initializes each generic player once,
  // in field order.
  void InitializeFeedbacks();

  // The profile's line: the gender's list keeping the chapters of the profile type.
  Chapters levelsOf(Helpers::ProfileType profileType, bool male) const;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
};

}  // namespace Vantorel::Managers

/*
 * Builds the settings catalog as a live scene object out of a loaded content pack. Plain values
 * are copied field by field, items are referred to by address, and each feedback role gets one
 * player under the iOS child and one under the Android child. The role name ties the parts
 * together: it selects the entry in the pack's feedback set, the sound file and the catalog field
 * that receives the player. The pack has to outlive the object because of the addresses it hands
 * out.
 */
#include "data/CatalogObject.h"

#include <string_view>
#include <utility>

#include "data/ContentPack.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"

namespace data {

using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::Settings;

namespace {

// The sound a role's "Sound" item plays (content/sounds/<id>.wav), as the author picks them.
std::string soundOfRole(std::string_view role) {
  // Role names are matched exactly, spelling and capitals included, so an entry has to follow the
  // role list letter for letter. A role that is not listed gets an empty sound name.
  constexpr std::pair<std::string_view, const char*> kSounds[] = {
      {"StepCountFeedback", "step"},
      {"WalkStepFeedBack", "step"},
      {"RunStepFeedBack", "step"},
      {"SlidingFeedBack", "step"},
      {"SelectionFeedBack", "choice"},
      {"YesNoSelectionFeedBack", "choice"},
      {"EmojiSelectionFeedBack", "choice"},
      {"ImpactObjectFeedBack", "choice"},
      {"GoodChoiceFeedBack", "good"},
      {"BadChoiceFeedBack", "bad"},
      {"GameOverFeedBack", "bad"},
      {"DilinganceChangeFeedBack", "reward"},
      {"KindnessChangeFeedBack", "reward"},
      {"SociabilityChangeFeedBack", "reward"},
      {"ChapterCompletedFeedBack", "reward"},
      {"ShowAwardWhenStartFeedBack", "reward"}};
  for (const auto& [name, sound] : kSounds)
    if (name == role) return sound;
  return {};
}

}  // namespace

platform::FeedbackPlayer* createFeedbackPlayer(platform::Engine& engine,
                                               platform::GameObject& parent, const FeedbackSet& set,
                                               const char* role) {
  auto it = set.find(role);
  // A role absent from the set creates no object at all, so the caller's field becomes null.
  if (it == set.end()) return nullptr;
  auto& player = engine.create(it->second.player, &parent).addComponent<platform::FeedbackPlayer>();
  // Only the item labelled exactly "Sound" gets a sound name. With the role GoodChoiceFeedBack its
  // sound is "good", while the role's other items carry an empty string.
  for (const auto& label : it->second.items)
    player.items.push_back({label, true, label == "Sound" ? soundOfRole(role) : std::string()});
  return &player;
}

platform::GameObject& createCatalogObject(platform::Engine& engine, const ContentPack& pack) {
  auto& object = engine.create("Settings");
  object.setTag(kSettingsTag);
  auto& s = object.addComponent<Settings>();
  // These are addresses of elements in pack.items, so adding to or removing from that vector later
  // would leave them dangling.
  for (const auto& item : pack.items) s.AllCharacterItems.push_back(&item);

  // The boolean given to look() is true for male. Each look supplies two fields, the avatar and
  // the character models, for three profiles in two genders.
  s.NerdMaleSprite = pack.look(ProfileType::Nerd, true).avatar;
  s.NerdFemaleSprite = pack.look(ProfileType::Nerd, false).avatar;
  s.NerdMaleCharacters = pack.look(ProfileType::Nerd, true).characters;
  s.NerdFemaleCharacters = pack.look(ProfileType::Nerd, false).characters;
  s.CoolMaleSprite = pack.look(ProfileType::Cool, true).avatar;
  s.CoolFemaleSprite = pack.look(ProfileType::Cool, false).avatar;
  s.CoolMaleCharacters = pack.look(ProfileType::Cool, true).characters;
  s.CoolFemaleCharacters = pack.look(ProfileType::Cool, false).characters;
  s.RichMaleSprite = pack.look(ProfileType::Rich, true).avatar;
  s.RichFemaleSprite = pack.look(ProfileType::Rich, false).avatar;
  s.RichMaleCharacters = pack.look(ProfileType::Rich, true).characters;
  s.RichFemaleCharacters = pack.look(ProfileType::Rich, false).characters;

  const CatalogValues& c = pack.catalog;
  s.KeyForCool = c.KeyForCool;
  s.KeyForRich = c.KeyForRich;
  s.DiligenceRewardPoint = c.DiligenceRewardPoint;
  s.DiligenceRewardTitle = c.DiligenceRewardTitle;
  s.DiligenceRewardSubTitle = c.DiligenceRewardSubTitle;
  s.KindnessRewardPoint = c.KindnessRewardPoint;
  s.KindnessRewardTitle = c.KindnessRewardTitle;
  s.KindnessRewardSubTitle = c.KindnessRewardSubTitle;
  s.SociabiltyRewardPoint = c.SociabiltyRewardPoint;
  s.SociabiltyRewardTitle = c.SociabiltyRewardTitle;
  s.SociabiltyRewardSubTitle = c.SociabiltyRewardSubTitle;
  s.SchoolLevelsForMale = pack.SchoolLevelsForMale;
  s.SchoolLevelsForFemale = pack.SchoolLevelsForFemale;
  s.OutdoorScenes = c.OutdoorScenes;

  auto& ios = engine.create("IOS Feedbacks", &object);
  auto& android = engine.create("Android Feedbacks", &object);
// The role is pasted into the field names and also turned into the look-up string. A role X fills
// s.IOSX and s.AndroidX from the entry "X" of each set, so a new role needs both fields in
// Settings.
#define HALLPASS_CREATE_FEEDBACK(role)                                       \
  s.IOS##role = createFeedbackPlayer(engine, ios, pack.iosFeedbacks, #role); \
  s.Android##role = createFeedbackPlayer(engine, android, pack.androidFeedbacks, #role);
  HALLPASS_FEEDBACK_ROLES(HALLPASS_CREATE_FEEDBACK)
#undef HALLPASS_CREATE_FEEDBACK
  return object;
}

}  // namespace data

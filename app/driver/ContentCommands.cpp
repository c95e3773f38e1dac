// `content`: the loaded content pack, as the game reads it.
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "data/ContentPack.h"

namespace app {

namespace {

using Vantorel::Content::Chapter;
using Vantorel::Content::CharacterItem;
using Vantorel::Content::StopPoint;
namespace Helpers = Vantorel::Helpers;

// The names repeat the enumerators letter for letter. With no default case, a compiler can warn
// when a new enumerator lacks a name here; a value outside the four gives "?".
const char* containerName(CharacterItem::ContainerName container) {
  switch (container) {
    case CharacterItem::ContainerName::BackPackContainer:
      return "BackPackContainer";
    case CharacterItem::ContainerName::GuitarContainer:
      return "GuitarContainer";
    case CharacterItem::ContainerName::CharacterContainer:
      return "CharacterContainer";
    case CharacterItem::ContainerName::HeadPhoneContainer:
      return "HeadPhoneContainer";
  }
  return "?";
}

// Options and scores keep the order of the content. Both lists start as arrays, so a stop without
// options, or an option without scores, still yields an array and the key is present in the
// answer.
Json optionsJson(const StopPoint& stop) {
  Json options = Json::array();
  for (const auto& option : stop.Options) {
    Json scores = Json::array();
    for (const auto& score : option.Scores)
      scores.push_back(Json{{"PersonalityType", Helpers::toString(score.PersonalityType)},
                            {"Score", score.Score}});
    options.push_back(Json{{"Title", option.Title},
                           {"Move", option.Move},
                           {"MoveType", Helpers::toString(option.MoveType)},
                           {"RewardActive", option.RewardActive},
                           {"FakeAnswerCount", option.FakeAnswerCount},
                           {"Scores", scores}});
  }
  return options;
}

// The image and the object are reported only as present or not. SkipByQuestions and CharacterItem
// appear only when the stop has them, so a reader of the answer must test for those two keys
// first.
Json stopJson(const StopPoint& stop) {
  Json out{{"StopType", Helpers::toString(stop.StopType)}, {"Step", stop.Step},
           {"QuestionTitle", stop.QuestionTitle},          {"hasImage", !stop.Image.empty()},
           {"hasObject", stop.Object != nullptr},          {"Options", optionsJson(stop)}};
  if (!stop.SkipByQuestions.empty()) {
    Json questions = Json::array();
    // Each question goes through optionsJson but not back through stopJson, so the answer nests
    // one level of questions and no deeper.
    for (const auto& question : stop.SkipByQuestions)
      questions.push_back(Json{{"QuestionTitle", question.QuestionTitle},
                               {"hasImage", !question.Image.empty()},
                               {"Options", optionsJson(question)}});
    out["SkipByQuestions"] = questions;
  }
  if (stop.CharacterItem)
    out["CharacterItem"] = Json{{"ItemUniqName", stop.CharacterItem->ItemUniqName},
                                {"Container", containerName(stop.CharacterItem->Container)}};
  return out;
}

// Chapters come out in list order, and one that stands in both the male and female lists is
// written out in each. The pointers are followed unchecked, so a list must hold no null.
Json levelsJson(const std::vector<const Chapter*>& levels) {
  Json out = Json::array();
  for (const Chapter* chapter : levels) {
    Json stops = Json::array();
    for (const auto& stop : chapter->StopPoints) stops.push_back(stopJson(stop));
    out.push_back(Json{{"AssetName", chapter->AssetName},
                       {"ProfileType", Helpers::toString(chapter->ProfileType)},
                       {"LevelTitle", chapter->LevelTitle},
                       {"StopPoints", stops}});
  }
  return out;
}

Json content(DriverContext& context, const std::string& argument) {
  if (!argument.empty())
    throw CommandError("content takes no argument, but got \"" + argument + "\"");
  // The pack is optional in the context, so this test has to come before the reference is taken
  // below.
  if (!context.content)
    throw CommandError("no content pack is loaded; start the driver with --content DIR");
  const data::ContentPack& pack = *context.content;
  const auto& c = pack.catalog;
  // The two level lists come from the pack itself, the other values from its catalog. The keys are
  // spelled exactly like the fields they carry, SociabiltyRewardPoint included, so changing a key
  // changes what a reader of the answer has to look up.
  return Json{{"SchoolLevelsForMale", levelsJson(pack.SchoolLevelsForMale)},
              {"SchoolLevelsForFemale", levelsJson(pack.SchoolLevelsForFemale)},
              {"OutdoorScenes", c.OutdoorScenes},
              {"DiligenceRewardPoint", c.DiligenceRewardPoint},
              {"KindnessRewardPoint", c.KindnessRewardPoint},
              {"SociabiltyRewardPoint", c.SociabiltyRewardPoint},
              {"KeyForCool", c.KeyForCool},
              {"KeyForRich", c.KeyForRich}};
}

}  // namespace

// To be called once per registry, as add throws when a name is already taken.
void registerContentCommands(CommandRegistry& commands) { commands.add("content", content); }

}  // namespace app

#include "data/ContentCheck.h"

#include <algorithm>

#include "data/ContentPack.h"
#include "data/ContentReader.h"
#include "data/PictureCheck.h"
#include "data/SceneNames.h"

namespace data {

namespace {

using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;
namespace Helpers = Vantorel::Helpers;

constexpr const char* kCatalog = "catalog.json";
constexpr const char* kTable = "localization/en.json";

class Checker {
 public:
  explicit Checker(const ContentPack& pack) : pack_(pack) {}

  std::vector<std::string> run() {
    checkScreenKeys();
    for (const char* name : kGameSceneTemplates)
      if (!pack_.templateNamed(name))
        faults_.add("templates/", "",
                    "no template is called \"" + std::string(name) +
                        "\"; the game scene copies it whatever the level");
    for (const char* name : kFlowSceneTemplates)
      if (!pack_.templateNamed(name))
        faults_.add("templates/", "",
                    "no template is called \"" + std::string(name) +
                        "\"; the outdoor scenes, the escape run and the endings copy it");
    for (std::size_t i = 0; i < pack_.items.size(); ++i) {
      const auto& item = pack_.items[i];
      const std::string at = childPointer("", i);
      key("items.json", at + "/ItemName", item.ItemName);
      if (!item.ObjectForMale || !item.ObjectForFemale)
        faults_.add("items.json", at,
                    "the item \"" + item.ItemUniqName + "\" needs a template for each gender");
    }
    for (const Chapter& chapter : pack_.chapters) checkChapter(chapter);
    checkCatalog();
    checkPictures(pack_, faults_);
    return faults_.messages();
  }

 private:
  // A key a file uses at pointer must be in the table; an empty key shows nothing and passes.
  void key(const std::string& file, const std::string& pointer, const std::string& k) {
    if (!k.empty() && !pack_.texts.count(k))
      faults_.add(file, pointer, "the localization key \"" + k + "\" is not in " + kTable);
  }

  void checkScreenKeys() {
    for (const char* k : kScreenKeys)
      if (!pack_.texts.count(k))
        faults_.add(kTable, "",
                    "the key \"" + std::string(k) + "\", which a screen shows, is missing");
    for (const char* k : kNumberKeys) {
      auto it = pack_.texts.find(k);
      if (it != pack_.texts.end() && it->second.find("[number]") == std::string::npos)
        faults_.add(kTable, childPointer("", std::string(k)),
                    "the text must contain \"[number]\", which the screen replaces by a "
                    "number; found \"" +
                        it->second + "\"");
    }
  }

  void checkOptions(const std::string& file, const std::string& at, const StopPoint& stop) {
    for (std::size_t i = 0; i < stop.Options.size(); ++i)
      key(file, childPointer(at, "Options") + "/" + std::to_string(i) + "/Title",
          stop.Options[i].Title);
  }

  void checkStop(const std::string& file, const std::string& at, const StopPoint& stop) {
    key(file, at + "/QuestionTitle", stop.QuestionTitle);
    checkOptions(file, at, stop);
    for (std::size_t i = 0; i < stop.SkipByQuestions.size(); ++i) {
      const std::string q = at + "/SkipByQuestions/" + std::to_string(i);
      key(file, q + "/QuestionTitle", stop.SkipByQuestions[i].QuestionTitle);
      checkOptions(file, q, stop.SkipByQuestions[i]);
    }
    checkAnswerCount(file, at, stop);
    switch (stop.StopType) {
      case StopType::Question: {
        long long total = 0;
        for (const auto& option : stop.Options) total += option.FakeAnswerCount;
        if (total <= 0)
          faults_.add(file, at + "/Options",
                      "a question's options need a positive FakeAnswerCount total (the answer "
                      "bars share it); found " +
                          std::to_string(total));
        break;
      }
      case StopType::SkipByQuestion:
        for (std::size_t i = 0; i < stop.SkipByQuestions.size(); ++i)
          if (stop.SkipByQuestions[i].Options.empty())
            faults_.add(file, at + "/SkipByQuestions/" + std::to_string(i) + "/Options",
                        "a skip-by question needs an answer: only an answer goes on to the "
                        "next question");
        break;
      case StopType::WhereIsQuestion:
        checkWhereIs(file, at, stop);
        break;
      case StopType::GainCharacterItem:
        if (!stop.CharacterItem)
          faults_.add(file, at + "/CharacterItem",
                      "a GainCharacterItem stop point names the item it gives");
        break;
      default:
        break;
    }
  }

  // A choice screen with no answer could never close; one with more than its layout's slots
  // would spill off its card.
  void checkAnswerCount(const std::string& file, const std::string& at, const StopPoint& stop) {
    std::size_t most = 0;
    switch (stop.StopType) {
      case StopType::Question:
      case StopType::EmojiQuestion:
      case StopType::FindTheDifferent:
        most = kChoiceAnswerSlots;
        break;
      case StopType::YesNoQuestion:
      case StopType::FireQuestion:
        most = kTextAnswerSlots;
        break;
      default:
        return;
    }
    const std::size_t count = stop.Options.size();
    if (count < 1 || count > most)
      faults_.add(file, at + "/Options",
                  "a " + Helpers::toString(stop.StopType) + " stop point holds 1 to " +
                      std::to_string(most) + " options (its screen's answer slots); found " +
                      std::to_string(count));
  }

  void checkWhereIs(const std::string& file, const std::string& at, const StopPoint& stop) {
    const auto& questions = stop.SkipByQuestions;
    if (questions.empty())
      faults_.add(file, at + "/SkipByQuestions", "a where-is round needs at least one question");
    if (questions.size() > kWhereIsResultRows)
      faults_.add(file, at + "/SkipByQuestions",
                  "a where-is round holds at most " + std::to_string(kWhereIsResultRows) +
                      " questions (the result page's rows); found " +
                      std::to_string(questions.size()));
    for (std::size_t i = 0; i < questions.size(); ++i)
      if (questions[i].Options.size() < kWhereIsShownOptions)
        faults_.add(file, at + "/SkipByQuestions/" + std::to_string(i) + "/Options",
                    "a where-is question needs at least " + std::to_string(kWhereIsShownOptions) +
                        " options (the screen shows three); found " +
                        std::to_string(questions[i].Options.size()));
  }

  void checkChapter(const Chapter& chapter) {
    const std::string file = "chapters/" + chapter.AssetName + ".json";
    key(file, "/LevelTitle", chapter.LevelTitle);
    if (chapter.Blocks.size() < 2)
      faults_.add(file, "/Blocks",
                  "a chapter needs at least two blocks (the last one only ends the cycle); "
                  "found " +
                      std::to_string(chapter.Blocks.size()));
    if (std::count(chapter.Blocks.begin(), chapter.Blocks.end(), nullptr) ||
        std::count(chapter.Ghosts.begin(), chapter.Ghosts.end(), nullptr))
      faults_.add(file, "", "every block and ghost is a template");
    for (std::size_t i = 0; i < chapter.StopPoints.size(); ++i)
      checkStop(file, "/StopPoints/" + std::to_string(i), chapter.StopPoints[i]);
    if (chapter.StopPoints.empty() ||
        chapter.StopPoints.back().StopType != StopType::ChapterCompleted)
      faults_.add(
          file, "/StopPoints",
          "a chapter ends with a ChapterCompleted stop point (the level is completed "
          "only there); the last is " +
              (chapter.StopPoints.empty() ? std::string("missing: there are no stop points")
                                          : Helpers::toString(chapter.StopPoints.back().StopType)));
  }

  void checkCatalog() {
    for (const auto& [field, k] : pack_.catalog.awardKeys())
      key(kCatalog, childPointer("", field), *k);
    std::size_t longestLine = 0;
    for (ProfileType profile : Helpers::kProfileTypes) {
      const std::string name = Helpers::toString(profile);
      const auto male = pack_.line(profile, true);
      const auto female = pack_.line(profile, false);
      for (bool isMale : {true, false}) {
        const auto& line = isMale ? male : female;
        const std::string list = isMale ? "/SchoolLevelsForMale" : "/SchoolLevelsForFemale";
        longestLine = std::max(longestLine, line.size());
        if (line.empty())
          faults_.add(kCatalog, list,
                      "the " + name + " line has no chapter; every profile has at least one");
        int steps = 0;
        for (const Chapter* chapter : line) steps += chapter->totalSteps();
        if (!line.empty() && steps <= 0)
          faults_.add(
              kCatalog, list,
              "the " + name +
                  " line has no steps at all; its chapters' steps must add up to at least one");
        const std::string look = ContentPack::lookName(profile, isMale);
        const auto& characters = pack_.look(profile, isMale).characters;
        if (characters.size() < line.size())
          faults_.add(
              kCatalog, "/Characters/" + look,
              "no character model for level index " + std::to_string(characters.size()) +
                  (line.size() - characters.size() > 1 ? " to " + std::to_string(line.size() - 1)
                                                       : std::string()) +
                  ": the " + name + " line of that gender has " + std::to_string(line.size()) +
                  " chapters, and " + std::to_string(characters.size()) + " models are listed");
        if (std::count(characters.begin(), characters.end(), nullptr))
          faults_.add(kCatalog, "/Characters/" + look, "every character model is a template");
      }
      if (male.size() != female.size())
        faults_.add(kCatalog, "",
                    "the " + name + " line has " + std::to_string(male.size()) +
                        " chapters in SchoolLevelsForMale and " + std::to_string(female.size()) +
                        " in SchoolLevelsForFemale; both genders have the same number");
    }
    const auto& scenes = pack_.catalog.OutdoorScenes;
    if (scenes.size() < longestLine)
      faults_.add(kCatalog, "/OutdoorScenes",
                  "one outdoor scene per level index: the longest line has " +
                      std::to_string(longestLine) + " chapters, and " +
                      std::to_string(scenes.size()) + " scenes are listed");
    for (std::size_t i = 0; i < scenes.size(); ++i)
      if (scenes[i].empty())
        faults_.add(kCatalog, childPointer("/OutdoorScenes", i), "an empty scene name");
    for (const auto* set : {&pack_.androidFeedbacks, &pack_.iosFeedbacks})
      for (const char* role : kFeedbackRoles)
        if (!set->count(role))
          faults_.add(
              kCatalog,
              std::string("/Feedbacks/") + (set == &pack_.androidFeedbacks ? "Android" : "IOS"),
              std::string("no feedback player for the role ") + role);
  }

  const ContentPack& pack_;
  ContentFaults faults_;
};

}  // namespace

std::vector<std::string> checkContent(const ContentPack& pack) { return Checker(pack).run(); }

}  // namespace data

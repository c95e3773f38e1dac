/*
 * Judges a content pack that has already been read, adding errors and warnings to the caller's
 * fault list. One Checker walks the screens' keys, the templates, the items, the chapters and then
 * the catalog, and on the way it marks each text and template it meets as used. The chapter checks
 * leave their step totals for the catalog's line checks, and the closing pass reports whatever was
 * never marked. Places that already hold an error are mostly passed over, so that one mistake does
 * not bring a string of follow-up findings.
 */
#include "data/ContentCheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "data/ContentPack.h"
#include "data/ContentReader.h"
#include "data/ContentRules.h"
#include "data/PictureCheck.h"
#include "data/SceneNames.h"

namespace data {

namespace {

using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;
using Vantorel::Models::Option;
namespace Helpers = Vantorel::Helpers;

constexpr const char* kCatalog = "catalog.json";
constexpr const char* kItems = "items.json";
// Held in 64 bits so that sums can be compared with the 32-bit limit after they have gone past it.
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// Letters of a UTF-8 text, as a phone screen counts them.
std::size_t letters(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). The two bytes of "ü", C3
  // BC, give 1. A picture made of several code points counts once for each of them.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The kinds whose chosen option the rule book applies: its score changes and its move.
bool scoresApply(StopType kind) {
  return kind == StopType::Question || kind == StopType::FireQuestion ||
         kind == StopType::EmojiQuestion || kind == StopType::YesNoQuestion ||
         kind == StopType::FindTheDifferent;
}

// Options of these kinds appear as pictures, so their titles are checked for existence but not for
// length.
bool showsPictureOptions(StopType kind) {
  return kind == StopType::EmojiQuestion || kind == StopType::FindTheDifferent;
}

// How far the game may move the student by itself after this stop point, and why.
std::pair<std::int64_t, std::string> automaticReach(const StopPoint& stop) {
  // The first three kinds have a fixed reach. The other kinds either depend on their options'
  // moves or do not move the student at all, which is reach 0.
  switch (stop.StopType) {
    case StopType::Chance:
      return {kChanceLongestForward, "its longest forward card"};
    case StopType::SkipByQuestion:
      return {kSkipByAdvertMove, "the jump its advert gives"};
    case StopType::WhereIsQuestion:
      return {kWhereIsContinueMove, "the run after its results"};
    default:
      break;
  }
  if (!scoresApply(stop.StopType)) return {0, ""};
  // Starting at 0 leaves out backward moves, and the strict comparison keeps the first of equals:
  // moves of -2, 3 and 3 give reach 3 by option 1. Without a forward move the reach is 0 and the
  // reason goes unused, as checkPositions looks only at reaches above 0.
  std::int64_t longest = 0;
  std::size_t which = 0;
  for (std::size_t i = 0; i < stop.Options.size(); ++i)
    if (stop.Options[i].Move > longest) longest = stop.Options[i].Move, which = i;
  return {longest, "the move of its option " + std::to_string(which)};
}

// Made for a single run: the used marks and step totals gather in its members and are never
// cleared. It refers to the caller's pack, sources, rules and faults without owning them.
class Checker {
 public:
  Checker(const ContentPack& pack, const ContentSources& sources, const ContentRules& rules,
          ContentFaults& faults)
      : pack_(pack), sources_(sources), rules_(rules), faults_(faults) {
    table_.reserve(pack.texts.size());
    indexOf_.reserve(pack.texts.size());
    // The table keeps views of the keys and pointers to the texts inside pack.texts, so the pack
    // must not change while the checker lives.
    for (const auto& [k, text] : pack.texts) {
      indexOf_.emplace(k, table_.size());
      table_.push_back({k, &text});
    }
  }

  // The order is part of the logic. The chapters must come before the catalog, whose line checks
  // read stepsOf_, and reportUnreached must come last, when every other check has set its used
  // marks.
  void run() {
    checkScreenKeys();
    checkGameSceneTemplates();
    checkItems();
    for (const Chapter& chapter : pack_.chapters) checkChapter(chapter);
    checkCatalog();
    checkPictures(pack_, faults_);
    reportUnreached();
  }

 private:
  bool readable(const std::string& file) const { return !sources_.unreadableFiles.count(file); }
  // Asks the same list the checker itself writes to, so an error added by an earlier check counts
  // here just like one from reading. Moving a check can therefore switch a later one on or off.
  bool misread(const std::string& file, const std::string& pointer) const {
    return faults_.hasErrorWithin(file, pointer);
  }

  // The text of a key of the table, or null.
  const std::string* textOf(std::string_view k) const {
    // Looks without marking the key as used, unlike use().
    const auto it = indexOf_.find(k);
    return it == indexOf_.end() ? nullptr : table_[it->second].text;
  }

  // Marks a key as shown (only a key of the table can be unused); returns its text, if any.
  const std::string* use(std::string_view k) {
    const auto it = indexOf_.find(k);
    if (it == indexOf_.end()) return nullptr;
    Text& entry = table_[it->second];
    entry.used = true;
    return entry.text;
  }

  // A key a file uses at a place (made by pointer() only for a finding) must be in the table;
  // an empty key shows nothing and passes. Returns its text, if any.
  template <class Pointer>
  const std::string* keyAt(const std::string& file, Pointer&& pointer, const std::string& k) {
    if (k.empty()) return nullptr;
    const std::string* text = use(k);
    // When the text file could not be read, a key that is not found proves nothing, so it is not
    // reported. Otherwise one bad file would bring a fault for every key in the pack.
    if (!readable(kTextsFile) || text) return text;
    faults_.add(file, pointer(),
                "the localization key \"" + k + "\" is not in " + kTextsFile +
                    didYouMean(k, pack_.texts, faults_, ItsKey()));
    return nullptr;
  }
  // For callers that have the pointer as a string already; the template above builds it only when
  // there is something to report.
  const std::string* key(const std::string& file, const std::string& pointer,
                         const std::string& k) {
    return keyAt(
        file, [&] { return pointer; }, k);
  }

  // A key whose text a phone shows in a line of limited room.
  template <class Pointer>
  void shortText(const std::string& file, Pointer&& pointer, const std::string& k,
                 std::size_t limit, const char* what) {
    // An empty key is looked up without a mark or a missing-key fault, yet a text stored under the
    // empty key would still be measured. A text of exactly the limit passes.
    const std::string* text = k.empty() ? textOf(k) : keyAt(file, pointer, k);
    if (!text || letters(*text) <= limit) return;
    faults_.warn(file, pointer(),
                 std::string("the text of ") + what + " has " + std::to_string(letters(*text)) +
                     " letters, more than the " + std::to_string(limit) +
                     " a phone screen fits: \"" + *text + "\"");
  }

  void checkScreenKeys() {
    // No content file names these keys, so they are marked here; without this, reportUnreached
    // would list those found nowhere else as unused.
    for (const char* k : kScreenKeys) use(k);
    if (!readable(kTextsFile)) return;
    for (const char* k : kScreenKeys)
      if (!textOf(k))
        faults_.add(kTextsFile, "",
                    "the key \"" + std::string(k) + "\", which a screen shows, is missing");
    // This loop judges only the wording. A number key that is not in the table is passed over, and
    // no key is marked as used here.
    for (const char* k : kNumberKeys) {
      auto it = pack_.texts.find(k);
      if (it != pack_.texts.end() && it->second.find("[number]") == std::string::npos)
        faults_.add(kTextsFile, childPointer("", std::string(k)),
                    "the text must contain \"[number]\", which the screen replaces by a "
                    "number; found \"" +
                        it->second + "\"");
    }
  }

  void checkGameSceneTemplates() {
    requireTemplates(kGameSceneTemplates, "the game scene copies it whatever the level");
    requireTemplates(kFlowSceneTemplates,
                     "the outdoor scenes, the escape run and the endings copy it");
  }

  // Taking the array by reference lets the compiler supply its length, so the name lists can grow
  // without a change here.
  template <std::size_t N>
  void requireTemplates(const char* const (&names)[N], const char* why) {
    for (const char* name : names) {
      if (const auto* object = pack_.templateNamed(name))
        usedTemplates_.insert(object);
      else if (everyTemplateRead())
        faults_.add("templates", "", "no template is called \"" + std::string(name) + "\"; " + why);
    }
  }

  bool everyTemplateRead() const {
    // rfind with start position 0 can match only at the beginning, which makes it a test for the
    // folder prefix.
    return std::none_of(sources_.unreadableFiles.begin(), sources_.unreadableFiles.end(),
                        [](const std::string& file) { return file.rfind("templates/", 0) == 0; });
  }

  void checkItems() {
    for (std::size_t i = 0; i < pack_.items.size(); ++i) {
      const auto& item = pack_.items[i];
      const std::string at = childPointer("", i);
      // The marks are set before the test for errors, so an item with a mistake in it still counts
      // as using its templates and its name. Otherwise that one mistake would also bring unused
      // warnings.
      usedTemplates_.insert(item.ObjectForMale);
      usedTemplates_.insert(item.ObjectForFemale);
      use(item.ItemName);
      if (!misread(kItems, at)) key(kItems, at + "/ItemName", item.ItemName);
    }
  }

  void checkOptionTexts(const std::string& file, const std::string& at, const StopPoint& stop,
                        bool textButtons) {
    for (std::size_t i = 0; i < stop.Options.size(); ++i) {
      // The pointer is put together inside a lambda because it is needed only for a finding, and
      // most titles should have none.
      const auto title = [&] { return childPointer(childPointer(at, "Options"), i) + "/Title"; };
      if (textButtons)
        shortText(file, title, stop.Options[i].Title, kOptionLetters, "an option");
      else
        keyAt(file, title, stop.Options[i].Title);
    }
  }

  void checkNegativeScores(const std::string& file, const std::string& at, const StopPoint& stop) {
    for (std::size_t i = 0; i < stop.Options.size(); ++i) {
      const Option& option = stop.Options[i];
      for (std::size_t j = 0; j < option.Scores.size(); ++j) {
        const auto& score = option.Scores[j];
        // Gains and Punishment scores pass. A Diligence change of -2 draws the warning, and if it
        // is the option's first score and the option has a Move other than 0, the message adds
        // that the panel would show it.
        if (score.PersonalityType == PersonalityType::Punishment || score.Score >= 0) continue;
        // The result panel shows the first change of an option that moves the student.
        const bool shown = j == 0 && option.Move != 0;
        faults_.warn(file,
                     childPointer(childPointer(at, "Options"), i) + "/Scores/" + std::to_string(j) +
                         "/Score",
                     "a " + Helpers::toString(score.PersonalityType) + " change of " +
                         std::to_string(score.Score) +
                         " is never applied: answers only add gains to Diligence, Kindness "
                         "and Sociability" +
                         (shown ? ", yet the result panel would show it" : ""));
      }
    }
  }

  // What a stop point that is not checked (it was misread) names still counts as used.
  void useNamesOf(const StopPoint& stop) {
    use(stop.QuestionTitle);
    usedTemplates_.insert(stop.Object);
    for (const auto& option : stop.Options) use(option.Title);
    // Nested questions are stop points themselves, so the same method marks their titles, objects
    // and options.
    for (const auto& question : stop.SkipByQuestions) useNamesOf(question);
  }

  // The checks common to all kinds come first, then the switch adds what a single kind needs.
  // checkChapter calls this only for stop points without an earlier error; the others go to
  // useNamesOf.
  void checkStop(const std::string& file, const std::string& at, const StopPoint& stop) {
    const StopType kind = stop.StopType;
    // Decides only whether the title is held to the length limit. A fire question's title, like
    // that of a kind that asks nothing, just has to be in the string table.
    const bool titled = kind != StopType::FireQuestion && Helpers::isQuestionKind(kind);
    const auto title = [&] { return at + "/QuestionTitle"; };
    if (titled)
      shortText(file, title, stop.QuestionTitle, kTitleLetters, "a question");
    else
      keyAt(file, title, stop.QuestionTitle);
    checkOptionTexts(file, at, stop, !showsPictureOptions(kind));
    // Nested questions have their title and option texts checked here whatever the kind of the
    // stop point. The rules on their number and answers are left to the switch below.
    for (std::size_t i = 0; i < stop.SkipByQuestions.size(); ++i) {
      const std::string q = childPointer(at + "/SkipByQuestions", i);
      shortText(
          file, [&] { return q + "/QuestionTitle"; }, stop.SkipByQuestions[i].QuestionTitle,
          kTitleLetters, "a question");
      checkOptionTexts(file, q, stop.SkipByQuestions[i], true);
    }
    if (scoresApply(kind)) checkNegativeScores(file, at, stop);
    // ChapterCompleted is left out because for that kind a missing Object is an error, reported in
    // the switch, and not just a warning.
    if (!stop.Object && kind != StopType::ChapterCompleted)
      faults_.warn(file, at,
                   "a stop point without an Object is never reached: nothing in the corridor "
                   "stands for it");
    usedTemplates_.insert(stop.Object);

    checkAnswerCount(file, at, stop);
    switch (kind) {
      case StopType::Question: {
        if (stop.Options.empty()) break;  // the answer count says so already
        // Added up in 64 bits so that an excess is seen and not wrapped: two counts of
        // 2,000,000,000 give 4,000,000,000, above the limit of 2,147,483,647. Only the total is
        // judged, so counts of 5 and -5 fail as a total of 0.
        std::int64_t total = 0;
        for (const auto& option : stop.Options) total += option.FakeAnswerCount;
        if (total <= 0)
          faults_.add(file, at + "/Options",
                      "a question's options need a positive FakeAnswerCount total (the answer "
                      "bars share it); found " +
                          std::to_string(total));
        else if (total > kMaxInt32)
          faults_.add(file, at + "/Options",
                      "the FakeAnswerCount total is " + std::to_string(total) +
                          ", more than the answer bars can share (at most " +
                          std::to_string(kMaxInt32) + ")");
        break;
      }
      case StopType::EmojiQuestion:
      case StopType::FindTheDifferent:
        // Each option is looked at and reported separately, so the pointer leads the author to the
        // very picture that is missing.
        for (std::size_t i = 0; i < stop.Options.size(); ++i)
          if (stop.Options[i].Emoji.empty())
            faults_.add(file, childPointer(at + "/Options", i) + "/Emoji",
                        "an option of " + Helpers::toString(kind) +
                            " is a picture and nothing else; give it an Emoji");
        break;
      case StopType::WhereIsQuestion:
        checkWhereIs(file, at, stop);
        break;
      case StopType::SkipByQuestion:
        for (std::size_t i = 0; i < stop.SkipByQuestions.size(); ++i)
          if (stop.SkipByQuestions[i].Options.empty())
            faults_.add(file, childPointer(at + "/SkipByQuestions", i) + "/Options",
                        "a skip-by question needs an answer: only an answer goes on to the "
                        "next question");
        break;
      case StopType::GainCharacterItem:
        if (!stop.CharacterItem)
          faults_.add(file, at + "/CharacterItem",
                      "a GainCharacterItem stop point names the item it gives");
        break;
      case StopType::ChapterCompleted:
        if (!stop.Object)
          faults_.add(file, at + "/Object",
                      "the ChapterCompleted stop point needs an Object: the level ends when the "
                      "student touches it");
        break;
      default:
        break;
    }
  }

  // A choice screen with no answer could never close; one with more than its layout's slots
  // would spill off its card.
  void checkAnswerCount(const std::string& file, const std::string& at, const StopPoint& stop) {
    // Stays 0 only until the switch sets the slots of the kind's layout; kinds without a rule on
    // their option count leave through the default case.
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
    for (std::size_t i = 0; i < questions.size(); ++i) {
      const auto& options = questions[i].Options;
      const std::string q = childPointer(at + "/SkipByQuestions", i) + "/Options";
      // A question with too few options is reported and skipped. The count below steps
      // kWhereIsShownOptions places from begin(), which would run past the end of a shorter list.
      if (options.size() < kWhereIsShownOptions) {
        faults_.add(file, q,
                    "a where-is question needs at least " + std::to_string(kWhereIsShownOptions) +
                        " options (the screen shows three); found " +
                        std::to_string(options.size()));
        continue;
      }
      // Only the options that are shown can hold the right answer. Moves of 0, 2, -1 and 3 pass
      // with one right answer, as the fourth is not counted; moves of 0, 0, 0 and 3 fail with
      // none.
      const auto right = std::count_if(options.begin(), options.begin() + kWhereIsShownOptions,
                                       [](const Option& o) { return o.Move > 0; });
      if (right != 1)
        faults_.add(file, q,
                    "a where-is question has exactly one right answer (a Move above 0) among "
                    "its first three options; found " +
                        std::to_string(right));
    }
  }

  void checkChapter(const Chapter& chapter) {
    const std::string file = "chapters/" + chapter.AssetName + ".json";
    // The title and the templates are marked as used whether or not their fields were misread, to
    // keep false unused warnings out of reportUnreached.
    use(chapter.LevelTitle);
    if (!misread(file, "/LevelTitle")) key(file, "/LevelTitle", chapter.LevelTitle);
    for (auto* list : {&chapter.Blocks, &chapter.Ghosts})
      usedTemplates_.insert(list->begin(), list->end());
    if (!misread(file, "/Blocks") && chapter.Blocks.size() < 2)
      faults_.add(file, "/Blocks",
                  "a chapter needs at least two blocks (the last one only ends the cycle); "
                  "found " +
                      std::to_string(chapter.Blocks.size()));
    const auto& stops = chapter.StopPoints;
    // An empty list that comes from a reading error says nothing about how the chapter ends. An
    // empty list without an error does, and checkEnd then reports that there are no stop points.
    bool kindsKnown = !(stops.empty() && misread(file, "/StopPoints"));
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const std::string at = childPointer("/StopPoints", i);
      // One stop point of unknown kind is enough to drop checkEnd, since it could be the
      // ChapterCompleted one.
      kindsKnown = kindsKnown && !misread(file, at + "/StopType");
      if (misread(file, at))
        useNamesOf(stops[i]);
      else
        checkStop(file, at, stops[i]);
    }
    if (kindsKnown) checkEnd(file, chapter);
    // By now the list may also hold errors from checkStop and checkEnd, and those stop this step
    // too. The chapter then gets no entry in stepsOf_, which checkLines takes as an unknown
    // length.
    if (!misread(file, "/StopPoints")) checkPositions(file, chapter);
  }

  void checkEnd(const std::string& file, const Chapter& chapter) {
    const auto& stops = chapter.StopPoints;
    // The test for an empty list comes first because back() must not be called on one.
    if (stops.empty() || stops.back().StopType != StopType::ChapterCompleted)
      faults_.add(file, "/StopPoints",
                  "a chapter ends with a ChapterCompleted stop point (the level is completed "
                  "only there); the last is " +
                      (stops.empty() ? std::string("missing: there are no stop points")
                                     : Helpers::toString(stops.back().StopType)));
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list. With 5 stop points and the end at index 2, the message counts 5 - 1 - 2 = 2 after it.
    for (std::size_t i = 0; i + 1 < stops.size(); ++i)
      if (stops[i].StopType == StopType::ChapterCompleted)
        faults_.add(file, childPointer("/StopPoints", i),
                    "the level ends at a ChapterCompleted stop point, so it is the last one; "
                    "the " +
                        std::to_string(stops.size() - 1 - i) + " after it would never be reached");
  }

  // The running sums of the steps: within what a position holds, and no stop point hidden
  // by an automatic move.
  void checkPositions(const std::string& file, const Chapter& chapter) {
    const auto& stops = chapter.StopPoints;
    std::int64_t position = 0;
    // The end of the reach starts below any reach that can be recorded from position 0 on, so
    // nothing counts as hidden before a stop point has moved the student.
    std::int64_t reachEnd = -1, reachFrom = 0;
    std::size_t origin = 0;
    std::string why;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      position += stops[i].Step;
      const StopPoint& stop = stops[i];
      // A stop point at the very place the move starts from is not passed over, one at the place
      // where it ends is. Items and the chapter's end are exempt from the warning.
      if (position > reachFrom && position <= reachEnd &&
          stop.StopType != StopType::GainCharacterItem &&
          stop.StopType != StopType::ChapterCompleted)
        faults_.warn(file, childPointer("/StopPoints", i),
                     "this " + Helpers::toString(stop.StopType) + " is " +
                         std::to_string(position - reachFrom) + " steps after the " +
                         Helpers::toString(stops[origin].StopType) + " at " +
                         childPointer("/StopPoints", origin) + ", within " + why + " (" +
                         std::to_string(reachEnd - reachFrom) +
                         " steps): a player moved that far passes it without seeing it");
      const auto [reach, reason] = automaticReach(stop);
      // Only the reach that ends farthest is kept. A move of 6 from position 10 ends at 16, so a
      // question at 14 is warned about and one at 17 is not. A move of 3 from 12 would end at 15
      // and changes nothing. The stop point is compared with earlier reaches before its own is
      // recorded, so it cannot hide itself.
      if (reach > 0 && position + reach > reachEnd) {
        reachEnd = position + reach;
        reachFrom = position;
        origin = i;
        why = reason;
      }
    }
    // Stored under the chapter's address, the same one the level lists hold, and stored even when
    // the sum turns out too large.
    stepsOf_[&chapter] = position;
    if (position > kMaxInt32)
      faults_.add(file, "/StopPoints",
                  "the steps add up to " + std::to_string(position) +
                      ", more than a position along the level can hold (" +
                      std::to_string(kMaxInt32) + ")");
  }

  void checkCatalog() {
    // Without a readable catalog the values in the pack are not the author's, so none of the
    // checks below would mean anything.
    if (!readable(kCatalog)) return;
    for (const auto& [field, k] : pack_.catalog.awardKeys()) {
      // Marked before the test for a misread field, so that the text is not reported as unused as
      // well.
      use(*k);
      if (!misread(kCatalog, childPointer("", field))) key(kCatalog, childPointer("", field), *k);
    }
    // A price may be 0 but an award point may not, hence the different comparisons in the two
    // loops. A field with an earlier error is skipped in both.
    const auto& c = pack_.catalog;
    for (auto [field, price] :
         {std::pair{"KeyForCool", c.KeyForCool}, {"KeyForRich", c.KeyForRich}})
      if (price < 0 && !misread(kCatalog, childPointer("", field)))
        faults_.add(kCatalog, childPointer("", field),
                    "a key price is 0 or more; found " + std::to_string(price));
    for (auto [field, points] : {std::pair{"DiligenceRewardPoint", c.DiligenceRewardPoint},
                                 {"KindnessRewardPoint", c.KindnessRewardPoint},
                                 {"SociabiltyRewardPoint", c.SociabiltyRewardPoint}})
      if (points <= 0 && !misread(kCatalog, childPointer("", field)))
        faults_.add(kCatalog, childPointer("", field),
                    "an award point is above 0 (every banked score would reach it at once); "
                    "found " +
                        std::to_string(points));
    // The character models are marked here for every look, even when the line checks below are
    // skipped.
    for (const auto& look : pack_.looks())
      usedTemplates_.insert(look.characters.begin(), look.characters.end());
    if (linesKnown()) checkLines();
    checkScenes();
    // Each platform's set is checked by itself, so a role missing from both gives two faults, one
    // under Android and one under IOS.
    for (const auto* set : {&pack_.androidFeedbacks, &pack_.iosFeedbacks})
      for (const char* role : kFeedbackRoles)
        if (!set->count(role))
          faults_.add(
              kCatalog,
              std::string("/Feedbacks/") + (set == &pack_.androidFeedbacks ? "Android" : "IOS"),
              std::string("no feedback player for the role ") + role);
  }

  // Whether the profiles' lines are as written: every listed chapter read, with its profile.
  bool linesKnown() const {
    // A list with gaps would make lines look shorter than written and shift the level indexes,
    // which the counts in checkLines rest on.
    if (sources_.levelListsIncomplete || misread(kCatalog, "/SchoolLevelsForMale") ||
        misread(kCatalog, "/SchoolLevelsForFemale"))
      return false;
    for (bool male : {true, false})
      for (const Chapter* chapter : pack_.levels(male))
        if (misread("chapters/" + chapter->AssetName + ".json", "/ProfileType")) return false;
    return true;
  }

  // Looks at each profile's male and female lines one by one, then compares their lengths. The
  // longest line of all decides how many outdoor scenes are needed, so that check has to wait
  // until the loop is done.
  void checkLines() {
    longestLine_ = 0;
    for (ProfileType profile : Helpers::kProfileTypes) {
      const std::string name = Helpers::toString(profile);
      const auto male = pack_.line(profile, true);
      const auto female = pack_.line(profile, false);
      for (bool isMale : {true, false}) {
        const auto& line = isMale ? male : female;
        const std::string list = isMale ? "/SchoolLevelsForMale" : "/SchoolLevelsForFemale";
        longestLine_ = std::max(longestLine_, line.size());
        if (line.empty())
          faults_.add(kCatalog, list,
                      "the " + name + " line has no chapter; every profile has at least one");
        std::int64_t steps = 0;
        // Turns false at the first chapter without a stored total and stays so. A partial sum
        // could be 0 although the line has steps, so the rule on steps is then left out.
        bool counted = true;
        for (const Chapter* chapter : line) {
          auto it = stepsOf_.find(chapter);
          counted = counted && it != stepsOf_.end();
          if (counted) steps += it->second;
        }
        if (!line.empty() && counted && steps <= 0)
          faults_.add(
              kCatalog, list,
              "the " + name +
                  " line has no steps at all; its chapters' steps must add up to at least one");
        const std::string look = ContentPack::lookName(profile, isMale);
        const auto& characters = pack_.look(profile, isMale).characters;
        // Models are matched to chapters by level index, and spare ones are accepted. With 3
        // models for 5 chapters the message names level index 3 to 4; with 4 models it names just
        // 4.
        if (characters.size() < line.size() && !misread(kCatalog, "/Characters/" + look))
          faults_.add(
              kCatalog, "/Characters/" + look,
              "no character model for level index " + std::to_string(characters.size()) +
                  (line.size() - characters.size() > 1 ? " to " + std::to_string(line.size() - 1)
                                                       : std::string()) +
                  ": the " + name + " line of that gender has " + std::to_string(line.size()) +
                  " chapters, and " + std::to_string(characters.size()) + " models are listed");
      }
      // Reported at the root of the catalog, because either of the two lists may be the one that
      // is wrong.
      if (male.size() != female.size())
        faults_.add(kCatalog, "",
                    "the " + name + " line has " + std::to_string(male.size()) +
                        " chapters in SchoolLevelsForMale and " + std::to_string(female.size()) +
                        " in SchoolLevelsForFemale; both genders have the same number");
    }
    const auto& scenes = pack_.catalog.OutdoorScenes;
    // Scenes beyond the longest line are accepted; only a shortage is a fault.
    if (scenes.size() < longestLine_ && !misread(kCatalog, "/OutdoorScenes"))
      faults_.add(kCatalog, "/OutdoorScenes",
                  "one outdoor scene per level index: the longest line has " +
                      std::to_string(longestLine_) + " chapters, and " +
                      std::to_string(scenes.size()) + " scenes are listed");
  }

  void checkScenes() {
    const auto& scenes = pack_.catalog.OutdoorScenes;
    // Each name is judged on its own, so this also runs when the lines are not known.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      const std::string at = childPointer("/OutdoorScenes", i);
      if (scenes[i].empty())
        faults_.add(kCatalog, at, "an empty scene name");
      else if (std::count(rules_.gameScenes.begin(), rules_.gameScenes.end(), scenes[i]))
        faults_.add(kCatalog, at,
                    "the game has a scene of its own called \"" + scenes[i] +
                        "\"; an outdoor scene needs another name");
    }
  }

  // What nothing reaches, once everything that could reach it was read.
  void reportUnreached() {
    // A file that could not be read might be the one that uses a template or text, so one
    // unreadable chapter file, the catalog or the item file is enough to drop every warning below.
    // Unreadable template files do not count here.
    bool everyUserRead = readable(kCatalog) && readable(kItems);
    for (const auto& file : sources_.unreadableFiles)
      everyUserRead = everyUserRead && file.rfind("chapters/", 0) != 0;
    if (!everyUserRead) return;
    if (readable(kCatalog) && !misread(kCatalog, "/SchoolLevelsForMale") &&
        !misread(kCatalog, "/SchoolLevelsForFemale")) {
      // Chapters are compared by address, which works because the level lists point into the
      // pack's own chapters.
      std::unordered_set<const Chapter*> listed(pack_.SchoolLevelsForMale.begin(),
                                                pack_.SchoolLevelsForMale.end());
      listed.insert(pack_.SchoolLevelsForFemale.begin(), pack_.SchoolLevelsForFemale.end());
      for (const Chapter& chapter : pack_.chapters)
        if (!listed.count(&chapter))
          faults_.warn("chapters/" + chapter.AssetName + ".json", "",
                       "no level list of catalog.json names this chapter, so it is never played");
    }
    // The three are sorted alike: walked side by side.
    auto built = pack_.templates.begin();
    // Both positions only move forward, so the walk takes a single pass over each list but relies
    // on all three sharing one order. For a file entry "c" with "a", "b" and "d" built, the walk
    // stops at "d", and "c" counts as not built and draws no warning.
    auto extended = sources_.extendedTemplates.begin();
    for (const auto& [name, file] : sources_.templateFiles) {
      while (built != pack_.templates.end() && built->first < name) ++built;
      while (extended != sources_.extendedTemplates.end() && *extended < name) ++extended;
      const bool isBuilt = built != pack_.templates.end() && built->first == name;
      const bool isExtended = extended != sources_.extendedTemplates.end() && *extended == name;
      // A template that another one extends is in use even if no chapter, item or character list
      // names it. One that was not built is left alone here.
      if (isBuilt && !usedTemplates_.count(built->second) && !isExtended)
        faults_.warn(file, childPointer("", name),
                     "nothing uses this template: no chapter, item, character list or other "
                     "template names it");
    }
    if (!readable(kTextsFile)) return;
    for (const Text& entry : table_)
      if (!entry.used)
        faults_.warn(kTextsFile, childPointer("", entry.key),
                     "nothing shows this text: no chapter, item, catalog field or screen uses "
                     "the key");
  }

  // The four references are the caller's objects; only the fault list is written to.
  const ContentPack& pack_;
  const ContentSources& sources_;
  const ContentRules& rules_;
  ContentFaults& faults_;
  // The string table in its order, with whether anything shows each text.
  struct Text {
    // Views a key inside the pack's texts and is also what indexOf_ looks up by.
    std::string_view key;
    const std::string* text;
    bool used = false;
  };
  std::vector<Text> table_;
  std::unordered_map<std::string_view, std::size_t> indexOf_;  // in table_
  std::unordered_set<const platform::GameObject*> usedTemplates_;
  // A chapter without an entry has an unknown length, which is not the same as a length of 0.
  std::map<const Chapter*, std::int64_t> stepsOf_;
  std::size_t longestLine_ = 0;
};

}  // namespace

// The checker lives only for this call. All results go into faults, added to whatever the caller's
// list already holds, and the pack itself is left unchanged.
void checkContent(const ContentPack& pack, const ContentSources& sources, const ContentRules& rules,
                  ContentFaults& faults) {
  Checker(pack, sources, rules, faults).run();
}

}  // namespace data

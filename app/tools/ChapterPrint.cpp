/*
 * Writes one chapter as indented text, looking up each localization key in the pack's text table.
 * printChapter walks the stop points in order and keeps a running position, and each stop prints
 * its heading, its own options and then the questions nested in it. The options of both go through
 * printQuestion and printOption, where the stop's kind decides how a move is worded and whether a
 * count of choosers is added. Nothing is changed in the pack, and a missing text is printed as a
 * note in its place instead of ending the print.
 */
#include "app/tools/ChapterPrint.h"

#include <ostream>

namespace app {

namespace {

using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::StopType;
using Vantorel::Models::Option;
namespace Helpers = Vantorel::Helpers;

// The text of a key as the screens would show it; a key the table lacks is shown as such.
std::string words(const data::ContentPack& pack, const std::string& key) {
  auto it = pack.texts.find(key);
  return it != pack.texts.end() ? "\"" + it->second + "\"" : "[no text for \"" + key + "\"]";
}

// to_string already writes the minus, so just a positive value needs a sign: 5 gives "+5", -3
// gives "-3" and 0 stays "0".
std::string signedNumber(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

// The sign of Move is the direction and its size the number of steps, so -1 with Run reads "runs 1
// step back".
std::string moveOf(const Option& option) {
  if (option.Move == 0) return "stays";
  const int steps = option.Move > 0 ? option.Move : -option.Move;
  return std::string(option.MoveType == Helpers::MoveType::Run ? "runs " : "walks ") +
         std::to_string(steps) + (steps == 1 ? " step " : " steps ") +
         (option.Move > 0 ? "forward" : "back");
}

void printOption(const data::ContentPack& pack, const Option& option, std::size_t index,
                 StopType kind, const char* indent, std::ostream& out) {
  out << indent << index + 1 << ". ";
  if (!option.Emoji.empty()) out << "[" << option.Emoji.id << "] ";
  if (!option.Title.empty()) out << words(pack, option.Title) << "  ";
  // For this kind the move is read as the verdict: above zero is the right answer, while zero or
  // less is a wrong one.
  if (kind == StopType::WhereIsQuestion)
    out << (option.Move > 0 ? "right" : "wrong");
  else
    out << moveOf(option);
  for (const auto& score : option.Scores) {
    out << ", " << Helpers::toString(score.PersonalityType) << " " << signedNumber(score.Score);
    // A loss is marked for every personality type but Punishment, so the reader sees that a listed
    // negative score has no effect.
    if (score.Score < 0 && score.PersonalityType != PersonalityType::Punishment)
      out << " (not applied)";
  }
  if (kind == StopType::Question) out << ", " << option.FakeAnswerCount << "k chose it";
  if (option.RewardActive) out << ", after an advert";
  out << '\n';
}

void printQuestion(const data::ContentPack& pack, const StopPoint& question, StopType kind,
                   const char* indent, std::ostream& out) {
  for (std::size_t i = 0; i < question.Options.size(); ++i)
    printOption(pack, question.Options[i], i, kind, indent, out);
}

}  // namespace

void printChapter(const data::ContentPack& pack, const Chapter& chapter, std::ostream& out) {
  long long length = 0;
  // Step is the distance from the stop before, so the sum of all of them is the chapter's length.
  for (const auto& stop : chapter.StopPoints) length += stop.Step;
  out << chapter.AssetName << ": " << words(pack, chapter.LevelTitle) << " ("
      << Helpers::toString(chapter.ProfileType) << ", " << length << " steps, "
      << chapter.StopPoints.size() << " stop points)\n";
  long long position = 0;
  for (const StopPoint& stop : chapter.StopPoints) {
    // The position is raised before printing: steps of 10, 5 and 7 print as step 10, 15 and 22,
    // and the last one equals the length in the title line.
    position += stop.Step;
    out << "\nstep " << position << " (+" << stop.Step << ")  " << Helpers::toString(stop.StopType);
    if (!stop.QuestionTitle.empty()) out << "  " << words(pack, stop.QuestionTitle);
    if (!stop.Image.empty()) out << "  [" << stop.Image.id << "]";
    if (stop.CharacterItem)
      out << "  " << words(pack, stop.CharacterItem->ItemName) << " ("
          << stop.CharacterItem->ItemUniqName << ")";
    if (!stop.Object) out << "  (no Object: never reached)";
    out << '\n';
    // A stop's own options come before its nested questions, and a stop without options prints
    // none.
    printQuestion(pack, stop, stop.StopType, "    ", out);
    for (std::size_t i = 0; i < stop.SkipByQuestions.size(); ++i) {
      const StopPoint& question = stop.SkipByQuestions[i];
      out << "    q" << i + 1 << " " << words(pack, question.QuestionTitle);
      if (!question.Image.empty()) out << "  [" << question.Image.id << "]";
      out << '\n';
      // The kind passed on is that of the enclosing stop, not of the question, so nested options
      // are worded by the round they belong to.
      printQuestion(pack, question, stop.StopType, "       ", out);
    }
  }
}

}  // namespace app

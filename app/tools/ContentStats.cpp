/*
 * Counts stop points, options, texts and words for each chapter and prints them as a table with a
 * last column for the whole pack. Each chapter fills one Tally, which is merged into the total and
 * then moved into the columns; keys that belong to no chapter are added to the total alone. Rows
 * are made by a shared lambda that takes a function from Tally to value, so a new row needs just a
 * label and such a function.
 */
#include "app/tools/ContentStats.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <ostream>
#include <set>
#include <sstream>

#include "data/ContentCheck.h"

namespace app {

namespace {

using Vantorel::Content::StopPoint;
using Vantorel::Helpers::StopType;
namespace Helpers = Vantorel::Helpers;

// This is both the length of Tally::kinds and the bound of the loops over it. addStop uses the
// StopType value as an index without a test, so every value must stay below this number.
constexpr int kStopTypes = 12;

// A word has a letter or a digit ("-" between two halves of a title is none).
bool isWord(const std::string& token) {
  // The cast is needed because isalnum is undefined for a negative char. Bytes from 0x80 up count
  // as letters, so UTF-8 words in other scripts are counted. "Mid-Term - Part 2" has three words
  // besides its lone dash.
  return std::any_of(token.begin(), token.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

struct Tally {
  int kinds[kStopTypes] = {};
  int stops = 0;
  int options = 0;
  // A set, so a key used by several options or stops counts once, in texts as well as in words.
  std::set<std::string> keys;

  void addKey(const std::string& key) {
    if (!key.empty()) keys.insert(key);
  }
  void addQuestion(const StopPoint& question) {
    addKey(question.QuestionTitle);
    options += static_cast<int>(question.Options.size());
    for (const auto& option : question.Options) addKey(option.Title);
  }
  // Nested questions add their options and keys to the stop that holds them, but do not count as
  // stops.
  void addStop(const StopPoint& stop) {
    ++stops;
    ++kinds[static_cast<int>(stop.StopType)];
    addQuestion(stop);
    for (const auto& question : stop.SkipByQuestions) addQuestion(question);
    if (stop.CharacterItem) addKey(stop.CharacterItem->ItemName);
  }
  // The counts add up, but the keys are united: a key shared by two chapters is one text in the
  // total, which can thus be less than the sum of the columns.
  void add(const Tally& other) {
    for (int i = 0; i < kStopTypes; ++i) kinds[i] += other.kinds[i];
    stops += other.stops;
    options += other.options;
    keys.insert(other.keys.begin(), other.keys.end());
  }
  int words(const data::ContentPack& pack) const {
    int count = 0;
    for (const auto& key : keys) {
      auto it = pack.texts.find(key);
      // A key without a text adds no words, though the texts row still counts it.
      if (it == pack.texts.end()) continue;
      std::istringstream text(it->second);
      for (std::string word; text >> word;) count += isWord(word);
    }
    return count;
  }
};

}  // namespace

void printContentStats(const data::ContentPack& pack, std::ostream& out) {
  std::vector<std::string> names;
  std::vector<Tally> columns;
  Tally all;
  for (const auto& chapter : pack.chapters) {
    Tally tally;
    tally.addKey(chapter.LevelTitle);
    for (const auto& stop : chapter.StopPoints) tally.addStop(stop);
    // The merge must come before the move below, which empties the tally.
    all.add(tally);
    names.push_back(chapter.AssetName);
    columns.push_back(std::move(tally));
  }
  for (const auto& item : pack.items) all.addKey(item.ItemName);
  for (const auto& [field, key] : pack.catalog.awardKeys()) all.addKey(*key);
  for (const char* key : data::kScreenKeys) all.addKey(key);
  names.push_back("all");
  columns.push_back(all);

  std::size_t width = 6;
  // Each column is at least 6 wide and two wider than the longest name, so the names never touch.
  for (const auto& name : names) width = std::max(width, name.size() + 2);
  auto row = [&](const std::string& label, auto value) {
    out << std::left << std::setw(22) << label << std::right;
    for (const Tally& tally : columns) out << std::setw(static_cast<int>(width)) << value(tally);
    out << '\n';
  };
  out << std::setw(22) << "";
  for (const auto& name : names) out << std::setw(static_cast<int>(width)) << name;
  out << '\n';
  row("stop points", [](const Tally& t) { return t.stops; });
  // A kind that no chapter uses gets no row.
  for (int kind = 0; kind < kStopTypes; ++kind)
    if (all.kinds[kind] > 0)
      row("  " + Helpers::toString(static_cast<StopType>(kind)),
          [kind](const Tally& t) { return t.kinds[kind]; });
  row("options", [](const Tally& t) { return t.options; });
  row("texts", [](const Tally& t) { return t.keys.size(); });
  row("words", [&pack](const Tally& t) { return t.words(pack); });
}

}  // namespace app

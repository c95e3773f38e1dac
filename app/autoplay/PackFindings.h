#pragma once
// What reading a chapter by hand shows, worked out from its stop points and options alone: the
// advert answer as a formula, good answers strictly worse than another at the same stop,
// find-the-different wrong answers that never differ, and how far the best answers of each
// class go towards an award. The balance report shows these beside what the runs saw.
#include <array>
#include <vector>

#include "data/Chapter.h"
#include "data/ContentPack.h"

namespace Vantorel::Autoplay {

// What one option does: its move and its score changes, the gains of Diligence, Kindness
// and Sociability (only gains count, answers never lower those) and the change to Punishment.
struct OptionEffect {
  int move = 0;
  std::array<int, 3> gains{};
  int punishment = 0;

  static OptionEffect of(const Models::Option& option);
  int totalGain() const { return gains[0] + gains[1] + gains[2]; }
  // At least as good in everything (move, each gain, punishment) and better in one.
  bool dominates(const OptionEffect& other) const;
  friend bool operator==(const OptionEffect&, const OptionEffect&) = default;
};

// An option taken through a rewarded advert, and whether it is the obvious pick.
struct AdvertAnswer {
  int stopIndex = 0;
  int option = 0;
  bool last = false;      // the last option of its stop point (the fourth of four)
  bool farthest = false;  // moves farther forward than every other option
  bool best = false;      // gains more in all than every other option, without punishment
  bool isFormula() const { return last && farthest && best; }
};

// A good answer (one that moves forward, without punishment) that another plain answer of
// the same stop point beats in everything.
struct DominatedAnswer {
  int stopIndex = 0;
  int option = 0;
  int by = 0;  // the option that beats it
};

// A find-the-different stop point's wrong answers, and whether picking among them matters.
struct WrongAnswers {
  int stopIndex = 0;
  std::vector<int> options;
  bool identical = false;  // two or more, all with the same move and score changes
};

// One class of a chapter: the stop points before its class end (after the previous one) and
// the most each trait can gain there, choosing the best answer for that trait at every stop.
struct ClassReach {
  int classEndStop = 0;        // stop index of its class end
  std::array<int, 3> plain{};  // without advert answers
  std::array<int, 3> withAdverts{};
};

struct ChapterFindings {
  std::vector<AdvertAnswer> adverts;
  std::vector<DominatedAnswer> dominated;
  std::vector<WrongAnswers> findTheDifferent;
  std::vector<ClassReach> classes;
  std::array<int, 3> fresh{};    // the traits' fresh scores
  std::array<int, 3> awardAt{};  // the catalog's award points
  // For each trait, the first class (1-based) at whose end best plain answers, banked once,
  // bring a fresh score up to its award point; 0 when no class of the chapter does.
  std::array<int, 3> firstAwardClass{};

  int formulaAdverts() const;
  int identicalWrongAnswers() const;
};

ChapterFindings readChapter(const Content::Chapter& chapter, const data::CatalogValues& catalog);

}  // namespace Vantorel::Autoplay

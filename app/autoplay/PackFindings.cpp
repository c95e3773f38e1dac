/*
 * Reads a chapter's options without playing it, recording which answers are weak or predictable
 * choices and how soon each award can be reached. readChapter walks the stop points once: each is
 * checked for advert and dominated answers, and its best gains are added to the class in progress,
 * which is stored at the stop that ends it. Options are compared through OptionEffect, which sums
 * an option's score changes. Award reach is worked out after the walk, since it needs the finished
 * classes.
 */
#include "app/autoplay/PackFindings.h"

#include <algorithm>

#include "data/UserProfile.h"

namespace Vantorel::Autoplay {

using Helpers::PersonalityType;
using Helpers::StopType;

namespace {

void readAdverts(const Content::StopPoint& stop, int stopIndex, ChapterFindings& out) {
  const auto& options = stop.Options;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (!options[i].RewardActive) continue;
    const OptionEffect advert = OptionEffect::of(options[i]);
    // Farthest starts true and is knocked down by any other option that moves as far or farther,
    // so a tie loses. Best works the same way on total gain, but starts false for an advert with
    // negative punishment.
    AdvertAnswer answer{stopIndex, static_cast<int>(i), i + 1 == options.size(), true,
                        advert.punishment >= 0};
    for (std::size_t j = 0; j < options.size(); ++j) {
      if (j == i) continue;
      const OptionEffect other = OptionEffect::of(options[j]);
      answer.farthest = answer.farthest && advert.move > other.move;
      answer.best = answer.best && advert.totalGain() > other.totalGain();
    }
    out.adverts.push_back(answer);
  }
}

void readDominated(const Content::StopPoint& stop, int stopIndex, ChapterFindings& out) {
  const auto& options = stop.Options;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionEffect answer = OptionEffect::of(options[i]);
    if (options[i].RewardActive || answer.move < 1 || answer.punishment < 0) continue;
    for (std::size_t j = 0; j < options.size(); ++j) {
      if (j == i || options[j].RewardActive) continue;
      if (OptionEffect::of(options[j]).dominates(answer)) {
        out.dominated.push_back({stopIndex, static_cast<int>(i), static_cast<int>(j)});
        // One better answer is enough, so an answer is listed at most once, with the first that
        // beats it.
        break;
      }
    }
  }
}

void readWrongAnswers(const Content::StopPoint& stop, int stopIndex, ChapterFindings& out) {
  WrongAnswers wrong{stopIndex, {}, false};
  std::vector<OptionEffect> effects;
  for (std::size_t i = 0; i < stop.Options.size(); ++i) {
    const OptionEffect effect = OptionEffect::of(stop.Options[i]);
    if (effect.move >= 1) continue;  // the odd one out moves the student on
    wrong.options.push_back(static_cast<int>(i));
    effects.push_back(effect);
  }
  // A single wrong answer is not called identical; it takes two or more, all equal to the first.
  wrong.identical =
      effects.size() >= 2 &&
      std::all_of(effects.begin(), effects.end(), [&](const auto& e) { return e == effects[0]; });
  out.findTheDifferent.push_back(std::move(wrong));
}

// The most each trait gains at this stop point, choosing for that trait alone.
void addBestGains(const Content::StopPoint& stop, ClassReach& reach) {
  // The best for each trait may come from different options, so one run cannot always collect all
  // three totals.
  std::array<int, 3> plain{}, any{};
  for (const auto& option : stop.Options) {
    const OptionEffect effect = OptionEffect::of(option);
    for (std::size_t t = 0; t < 3; ++t) {
      any[t] = std::max(any[t], effect.gains[t]);
      if (!option.RewardActive) plain[t] = std::max(plain[t], effect.gains[t]);
    }
  }
  for (std::size_t t = 0; t < 3; ++t) {
    reach.plain[t] += plain[t];
    reach.withAdverts[t] += any[t];
  }
}

void readAwardReach(const data::CatalogValues& catalog, ChapterFindings& out) {
  const auto fresh = Models::freshScores();
  const std::array<PersonalityType, 3> traits = {
      PersonalityType::Diligence, PersonalityType::Kindness, PersonalityType::Sociability};
  out.awardAt = {catalog.DiligenceRewardPoint, catalog.KindnessRewardPoint,
                 catalog.SociabiltyRewardPoint};
  for (std::size_t t = 0; t < 3; ++t) {
    for (const auto& score : fresh)
      if (score.PersonalityType == traits[t]) out.fresh[t] = score.Score;
    int banked = out.fresh[t];
    // Stops at the first class that brings the score to the award; 0 means none has yet. From 50
    // with an award at 60, classes giving 6 and 5 make 56 and then 61, so the answer is class 2.
    for (std::size_t c = 0; c < out.classes.size() && out.firstAwardClass[t] == 0; ++c) {
      banked += out.classes[c].plain[t];
      if (banked >= out.awardAt[t]) out.firstAwardClass[t] = static_cast<int>(c) + 1;
    }
  }
}

}  // namespace

OptionEffect OptionEffect::of(const Models::Option& option) {
  OptionEffect effect;
  effect.move = option.Move;
  for (const auto& change : option.Scores) {
    // Punishment keeps its sign, while losses in a trait are dropped: +3 in one trait, -2 in
    // another and -1 punishment give gains of 3 and 0 and a punishment of -1. A trait's enum value
    // is its index in gains, so it must stay within that array.
    if (change.PersonalityType == PersonalityType::Punishment)
      effect.punishment += change.Score;
    else if (change.Score > 0)
      effect.gains[static_cast<std::size_t>(change.PersonalityType)] += change.Score;
  }
  return effect;
}

bool OptionEffect::dominates(const OptionEffect& other) const {
  bool better = false;
  // Also notes whether this side is ahead anywhere, which is why equal effects do not dominate
  // each other. When move is worse the punishment test is skipped, but the result is then false
  // whatever follows.
  auto compare = [&](int mine, int theirs) {
    better = better || mine > theirs;
    return mine >= theirs;
  };
  bool noWorse = compare(move, other.move) && compare(punishment, other.punishment);
  for (std::size_t t = 0; t < gains.size(); ++t)
    noWorse = compare(gains[t], other.gains[t]) && noWorse;
  return noWorse && better;
}

int ChapterFindings::formulaAdverts() const {
  return static_cast<int>(std::count_if(adverts.begin(), adverts.end(),
                                        [](const AdvertAnswer& a) { return a.isFormula(); }));
}

int ChapterFindings::identicalWrongAnswers() const {
  return static_cast<int>(std::count_if(findTheDifferent.begin(), findTheDifferent.end(),
                                        [](const WrongAnswers& w) { return w.identical; }));
}

ChapterFindings readChapter(const Content::Chapter& chapter, const data::CatalogValues& catalog) {
  ChapterFindings out;
  ClassReach reach;
  for (std::size_t i = 0; i < chapter.StopPoints.size(); ++i) {
    const Content::StopPoint& stop = chapter.StopPoints[i];
    const int index = static_cast<int>(i);
    readAdverts(stop, index, out);
    readDominated(stop, index, out);
    if (stop.StopType == StopType::FindTheDifferent) readWrongAnswers(stop, index, out);
    addBestGains(stop, reach);
    // This stop's gains are already in reach, so they count for the class it closes. Gains at
    // stops after the last class end are stored in no class.
    if (stop.StopType == StopType::SchoolClassCompleted) {
      reach.classEndStop = index;
      out.classes.push_back(reach);
      reach = {};
    }
  }
  readAwardReach(catalog, out);
  return out;
}

}  // namespace Vantorel::Autoplay

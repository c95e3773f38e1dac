// The soak: the autoplay bot plays level after level with random choices, random advert
// outcomes and random pauses, and after every frame the game's invariants are checked. A few
// levels in the suite; HALLPASS_SOAK_LEVELS=5000 plays long (docs/autoplay.md).
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <tuple>

#include "app/autoplay/Autoplay.h"
#include "data/GameDataController.h"
#include "data/LevelLine.h"
#include "data/SaveFileNames.h"
#include "data/SaveFileReader.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Engine.h"
#include "platform/RoutineScheduler.h"
#include "platform/TweenRunner.h"
#include "platform/Weak.h"
#include "run/CorridorLayout.h"
#include "run/LevelAndCharacterController.h"
#include "run/ScoreRules.h"
#include "screens/LevelRun.h"

namespace {

using namespace Vantorel;
using Managers::GameDataController;
using Managers::LevelAndCharacterController;

// Unset plays 6 levels. atoi gives 0 for text that isn't a number, and max lifts that and
// negatives to 1, so "abc", "0" and "-5" each play one level.
int soakLevels() {
  const char* asked = std::getenv("HALLPASS_SOAK_LEVELS");
  return asked ? std::max(1, std::atoi(asked)) : 6;
}

// Checks every frame of every run; the first faults of each kind are kept.
class InvariantWatch {
 public:
  void afterFrame(platform::Engine& engine) {
    ++frames_;
    // The walk over all components is kept to scene changes and every 60th frame. It must stay
    // above the next line, which updates scene_; the other way round, a scene change would go
    // unnoticed here.
    if (engine.sceneName() != scene_ || (engine.frameCount() % 60) == 0) checkRoutineOwners(engine);
    if (engine.sceneName() != scene_) scene_ = engine.sceneName(), levelSeen_ = false;
    // Both handles are weak, so once a store or run is destroyed with its scene or engine, the
    // handle reads empty and the lookup is made again.
    if (!store_) store_ = engine.findComponentWithTag<GameDataController>(data::kGameDataTag);
    if (!run_ && engine.sceneName() == data::kGameScene)
      run_ = engine.findComponentWithTag<LevelAndCharacterController>(screens::kGameManagerTag);
    GameDataController* store = store_.get();
    LevelAndCharacterController* run = run_.get();
    // The running level's own profile comes first, then the store's selected one; with neither,
    // the profile checks are skipped for this frame.
    const Models::UserProfile* profile = run && run->_UserProfile ? run->_UserProfile.get()
                                         : store && store->hasSelection()
                                             ? store->SelectedProfile.get()
                                             : nullptr;
    if (profile) checkProfile(engine, *profile, store);
    if (run && run->_UserProfile && run->StudentCharacter) checkRun(engine, *run);
    if (store) checkSaves(engine, *store, run);
    // A tween whose object went this frame is dropped in the next tween pass.
    orphanFrames_ = engine.tweens().orphanCount() > 0 ? orphanFrames_ + 1 : 0;
    // Equality, not "at least", reports a lasting orphan once instead of on every later frame.
    if (orphanFrames_ == 2) fault(engine, "tweens", "a tween outlived its target's object");
  }

  // Each fault is counted, but only the first three of a kind are kept as text, so one broken rule
  // can't flood the report.
  void fault(const platform::Engine& engine, const std::string& kind, const std::string& what) {
    if (++faultCounts_[kind] <= 3)
      faults_.push_back("frame " + std::to_string(engine.frameCount()) + " in " +
                        engine.sceneName() + ": " + what);
  }

  long long frames_ = 0;
  std::vector<std::string> faults_;
  std::map<std::string, int> faultCounts_;
  // Live objects, routines and heap bytes as each level begins, by profile, gender and level.
  struct Footprint {
    std::size_t objects, routines, tweens, heap;
  };
  // Each vector is in order of play and gathers across sessions, since one watch outlives all
  // their engines. The bool is true for male.
  std::map<std::tuple<Helpers::ProfileType, bool, int>, std::vector<Footprint>> footprints_;

 private:
  void checkProfile(const platform::Engine& engine, const Models::UserProfile& profile,
                    const GameDataController* store) {
    // Without scores the whole check ends here, the level index included.
    if (!profile.PersonalityScores) return;
    const auto& scores = *profile.PersonalityScores;
    std::set<Helpers::PersonalityType> types;
    for (const auto& s : scores) types.insert(s.PersonalityType);
    // Both counts are needed: four entries with one type doubled give 4 entries but 3 types.
    if (scores.size() != 4 || types.size() != 4)
      fault(engine, "scores",
            std::to_string(scores.size()) + " score entries, " + std::to_string(types.size()) +
                " types; four, one each, expected");
    // Only a rise that ends above the cap is judged. From the cap to cap + 1 passes, from the cap
    // to cap + 2 is a fault, and a bigger jump that ends at or below the cap is accepted.
    if (const auto* punishment = profile.score(Helpers::PersonalityType::Punishment)) {
      // A raise past the cap comes only one chance at a time (a boost, a rescue).
      if (lastPunishment_ && punishment->Score > *lastPunishment_ &&
          punishment->Score > run::kPunishmentCap && punishment->Score - *lastPunishment_ > 1)
        fault(engine, "punishment",
              "Punishment rose from " + std::to_string(*lastPunishment_) + " to " +
                  std::to_string(punishment->Score) + " past the cap at once");
      lastPunishment_ = punishment->Score;
    }
    if (const auto* settings = store ? store->Settings : nullptr) {
      // LevelIndex counts from 0, so an index equal to the line's length means the chapter is
      // finished. On a line of 10, 0 to 9 pass in any scene, 10 only in the game or happy ending
      // scene, and -1 or 11 nowhere.
      const int line = static_cast<int>(data::levelCount(*settings, profile));
      const bool atEnd = profile.LevelIndex == line;
      const bool endAllowed =
          engine.sceneName() == data::kHappyEndingScene || engine.sceneName() == data::kGameScene;
      if (profile.LevelIndex < 0 || profile.LevelIndex > line || (atEnd && !endAllowed))
        fault(engine, "level index",
              "LevelIndex " + std::to_string(profile.LevelIndex) + " on a line of " +
                  std::to_string(line) + (atEnd ? " outside the chapter's end" : ""));
    }
  }

  void checkRun(platform::Engine& engine, LevelAndCharacterController& run) {
    const Models::UserProfile& profile = *run._UserProfile;
    // The footprint is taken once per scene entry, on the first frame that has an active level;
    // afterFrame clears the flag when the scene name changes.
    if (!levelSeen_ && run._ActiveLevel) {
      levelSeen_ = true;
      std::size_t objects = 0;
      engine.visitObjects(true, [&](platform::GameObject&) { return ++objects, true; });
      footprints_[{profile.ProfileType, profile.Male, profile.LevelIndex}].push_back(
          {objects, engine.routines().liveCount(), engine.tweens().liveCount(),
           mallinfo2().uordblks});
    }
    if (run._ActiveLevel &&
        (profile.ActiveStep < 0 || profile.ActiveStep > run._ActiveLevel->totalSteps()))
      fault(engine, "active step",
            "ActiveStep " + std::to_string(profile.ActiveStep) + " outside the level's " +
                std::to_string(run._ActiveLevel->totalSteps()) + " steps");
    // The student's x is turned into steps and may differ from ActiveStep by up to 1.5: at
    // ActiveStep 4, standing at 5.4 passes and 5.6 is a fault. Automatic moves, slides and open
    // screens are exempt.
    const double step = run.StudentCharacter->transform().position().x / run::kStepLength;
    if (!run.AutoMove && !run.Sliding && !run.UIOpened && std::abs(step - profile.ActiveStep) > 1.5)
      fault(engine, "active step",
            "ActiveStep " + std::to_string(profile.ActiveStep) + " while the student stands at " +
                std::to_string(step));
    // A score at 0 or below stops the run: its screen opens or the level ends soon after.
    bool atZero = false;
    for (const auto& s :
         profile.PersonalityScores.value_or(std::vector<Models::PersonalityScore>{}))
      atZero = atZero || s.Score <= 0;
    const bool stopped = run.shownScreen() == run.DetentionOverUI ||
                         run.shownScreen() == run.RecoverUI || !engine.pendingSceneName().empty();
    // Counts frames in a row; a stopped frame or scores all above 0 start it again. At 60 frames a
    // second, 600 make the 10 s, and the equality below reports each stretch once.
    zeroFrames_ = atZero && !stopped ? zeroFrames_ + 1 : 0;
    if (zeroFrames_ == 600)
      fault(engine, "score at zero", "a score at 0 for 10 s did not stop the run");
  }

  void checkSaves(const platform::Engine& engine, const GameDataController& store,
                  const LevelAndCharacterController* run) {
    // Reading the save files back is costly, so it happens only when the write count has changed.
    if (&store == lastStore_ && store.writeCount() == lastWrites_) return;
    // A store seen for the first time only sets the baseline, as its count says nothing about a
    // write since the last frame. lastStore_ is compared by address and never followed, so it may
    // outlive its store.
    const bool wrote = &store == lastStore_;
    lastStore_ = &store;
    lastWrites_ = store.writeCount();
    if (!wrote) return;
    const data::SaveFolder folder(engine.persistentDataPath());
    const auto userData = data::readUserDataFile(folder);
    // A missing file is accepted, here and for the profiles below; only one that exists and can't
    // be read soundly is a fault.
    if (userData.state != data::FileState::Sound && userData.state != data::FileState::Missing)
      fault(engine, "saves", "userdata.save reads as damaged: " + userData.fault);
    for (const std::string& name : data::saveFileNames()) {
      // This name is in the list too but holds another kind of record, already read above.
      if (name == "/userdata.save") continue;
      const auto read = data::readProfileFile(folder, name);
      if (read.state != data::FileState::Sound && read.state != data::FileState::Missing)
        fault(engine, "saves", name + " does not read as sound: " + read.fault);
    }
    // What was saved of the profile played is never ahead of it: not a later level, nor a
    // later step of the same one.
    const Models::UserProfile* played = run && run->_UserProfile ? run->_UserProfile.get()
                                        : store.hasSelection()   ? store.SelectedProfile.get()
                                                                 : nullptr;
    if (!played) return;
    const auto own =
        data::readProfileFile(folder, data::profileFileName(played->ProfileType, played->Male));
    // Level is compared first, step only within the same level. Saved level 3 step 9 against
    // played level 4 step 0 passes; saved level 4 step 2 against played level 4 step 1 is a fault.
    if (own.record && (own.record->LevelIndex > played->LevelIndex ||
                       (own.record->LevelIndex == played->LevelIndex &&
                        own.record->ActiveStep > played->ActiveStep)))
      fault(engine, "saves",
            "the saved profile is at level " + std::to_string(own.record->LevelIndex) + " step " +
                std::to_string(own.record->ActiveStep) + ", ahead of the played one at level " +
                std::to_string(played->LevelIndex) + " step " + std::to_string(played->ActiveStep));
  }

  void checkRoutineOwners(platform::Engine& engine) {
    std::set<const platform::Component*> live;
    engine.visitObjects(true, [&](platform::GameObject& o) {
      for (std::size_t i = 0; i < o.componentCount(); ++i) live.insert(&o.component(i));
      return true;
    });
    // Owners are looked up by address alone, so a pointer to a destroyed component is never
    // followed.
    for (const platform::Component* owner : engine.routines().liveOwners())
      if (!live.count(owner)) fault(engine, "routines", "a routine outlived its component");
  }

  std::string scene_;
  bool levelSeen_ = false;
  // Empty until a first Punishment score is seen, so that first reading can't count as a rise.
  std::optional<int> lastPunishment_;
  int orphanFrames_ = 0;
  platform::Weak<GameDataController> store_;
  platform::Weak<LevelAndCharacterController> run_;
  int zeroFrames_ = 0;
  const GameDataController* lastStore_ = nullptr;
  std::uint64_t lastWrites_ = 0;
};

TEST(Soak, LevelAfterLevelWithRandomChoicesAdvertsAndPausesKeepsEveryInvariant) {
  const int levels = soakLevels();
  // Sessions of up to 200 levels (two at the least), each with the next profile and gender;
  // every other one chooses the worst answers and some refuse every advert, so detentions,
  // rescues and restarts come often.
  const int sessionLevels = std::clamp(levels / 2, 1, 200);
  InvariantWatch watch;
  int played = 0, completed = 0;
  // The loop advances by the records returned, not by the levels asked for, so each session must
  // return at least one.
  for (int session = 0; played < levels; ++session) {
    Autoplay::AutoplayOptions options;
    // Profile and advert choice both follow the session number modulo 3, gender and policy its
    // parity. Session 4 is thus the second profile, female, with random answers and adverts
    // refused; the pattern repeats every 6 sessions.
    options.profile = Helpers::kProfileTypes[session % 3];
    options.male = session % 2 == 1;
    // The last session takes what is left: 500 levels are split into 200, 200 and 100.
    options.levels = std::min(sessionLevels, levels - played);
    options.policy = session % 2 == 0 ? Autoplay::Policy::Random : Autoplay::Policy::Worst;
    constexpr Autoplay::AdvertChoice kAds[] = {Autoplay::AdvertChoice::Random,
                                               Autoplay::AdvertChoice::Refuse,
                                               Autoplay::AdvertChoice::Take};
    options.ads = kAds[session % 3];
    // The seed depends only on the session number, so the session named in a failure can be played
    // again with the same seed.
    options.seed = 1000 + static_cast<std::uint64_t>(session);
    options.chaos = true;
    const auto records = Autoplay::playRuns(
        options, {}, [&](platform::Engine& engine) { watch.afterFrame(engine); });
    for (const auto& r : records) {
      completed += r.outcome == Autoplay::RunOutcome::Completed;
      // EXPECT lets the soak go on after a stall, so later sessions still run and their faults are
      // reported too.
      EXPECT_NE(r.outcome, Autoplay::RunOutcome::Stalled)
          << "session " << session << " stalled in level " << r.levelIndex + 1;
    }
    played += static_cast<int>(records.size());
    if (levels > sessionLevels * 2)  // a long soak says how far it is
      std::cout << "soak: " << played << " of " << levels << " levels, " << watch.frames_
                << " frames, " << watch.faults_.size() << " faults so far" << std::endl;
  }
  // prints[1], the second play, is the baseline and comparison starts with the third, so a level
  // begun fewer than three times is not compared.
  for (const auto& [which, prints] : watch.footprints_)
    for (std::size_t i = 2; i < prints.size(); ++i) {
      // From the second play of a level on (the first fills caches), nothing grows.
      const std::string level =
          Helpers::toString(std::get<0>(which)) + (std::get<1>(which) ? " male" : " female") +
          " level " + std::to_string(std::get<2>(which) + 1) + " play " + std::to_string(i + 1);
      EXPECT_LE(prints[i].objects, prints[1].objects) << level;
      // Routines get a slack of 4 and the heap 8 MiB, while the object count may not rise at all.
      EXPECT_LE(prints[i].routines, prints[1].routines + 4) << level;
      EXPECT_LE(prints[i].heap, prints[1].heap + 8u * 1024 * 1024) << level;
    }
  // Faults gathered during play become test failures only here, after the last session, and
  // ADD_FAILURE doesn't stop the test, so all kept ones are listed.
  for (const auto& f : watch.faults_) ADD_FAILURE() << f;
  std::cout << "soak: " << played << " levels (" << completed << " completed), " << watch.frames_
            << " frames, " << watch.faults_.size() << " faults\n";
}

}  // namespace

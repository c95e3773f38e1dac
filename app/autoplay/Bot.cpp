/*
 * Plays a game session by pressing buttons and holding the press area to walk, and keeps a
 * RunRecord of each level. playFrame acts, steps the engine and then observes, so the effects of a
 * press are watched after the frame that handled it. Acting chooses a plan by scene name; watching
 * compares money, position and the shown screen with what it saw before. A level opens in
 * beginLevel once the level run has its data. It normally stays open through the ending scene and
 * closes in finishLevel when the next scene's money has been seen, so the ending's pay belongs to
 * it.
 */
#include "app/autoplay/Bot.h"

#include <algorithm>
#include <cmath>

#include "app/driver/GameClock.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "run/CorridorLayout.h"
#include "run/LevelAndCharacterController.h"
#include "screens/EmojiQuestionUIController.h"
#include "screens/FireQuestionUIController.h"
#include "screens/LevelRun.h"
#include "screens/QuestionUIController.h"
#include "screens/YesNoQuestionUIController.h"

namespace Vantorel::Autoplay {

namespace {

using platform::Button;
using platform::GameObject;

// Frames a player takes to react to what a screen shows.
constexpr int kReactionFrames = 6;
// Frames until the next look when the last one led to no press or hold.
constexpr int kLookAgainFrames = 4;
// Seconds the bot waits for a way round an advert before it watches one after all.
constexpr double kAdvertPatience = 10;

// The options a choice screen was given and the answer buttons it made for them, one per
// option in order; none for screens that are not a choice of options.
struct ScreenOptions {
  // Both pointers borrow from the screen's controller and are either both set or both null. They
  // are read afresh at each look and not kept.
  const std::vector<Models::Option>* options = nullptr;
  const std::vector<GameObject*>* answers = nullptr;
};

template <class Controller>
bool readOptions(GameObject& screen, ScreenOptions& out) {
  auto* ui = screen.getComponent<Controller>();
  if (!ui) return false;
  out = {&ui->Options, &ui->SpawnedOptions};
  return true;
}

// The chain stops at the first controller the screen has; if it has none, both pointers stay null.
ScreenOptions optionsOn(GameObject& screen) {
  ScreenOptions found;
  readOptions<Managers::QuestionUIController>(screen, found) ||
      readOptions<Managers::EmojiQuestionUIController>(screen, found) ||
      readOptions<Managers::YesNoQuestionUIController>(screen, found) ||
      readOptions<Managers::FireQuestionUIController>(screen, found);
  return found;
}

// How good an option looks: its score changes (a detention chance weighs as much as eight
// points), and a little for each step forward.
double worth(const Models::Option& option) {
  double total = 0;
  for (const auto& score : option.Scores)
    total += score.PersonalityType == Helpers::PersonalityType::Punishment ? 8.0 * score.Score
                                                                           : score.Score;
  // Half a point per step: Move 4 adds 2, as much as two points on an ordinary trait.
  return total + 0.5 * option.Move;
}

using Managers::LevelAndCharacterController;

// The subtraction is valid only while ActivePoint points into the active level's own StopPoints.
// Without a level or an active point the answer is -1.
int stopIndexOf(const LevelAndCharacterController& run) {
  if (!run._ActiveLevel || !run.ActivePoint) return -1;
  return static_cast<int>(run.ActivePoint - run._ActiveLevel->StopPoints.data());
}

// Each Step is the distance from the stop before, so the steps are summed up to and including the
// stop: steps 5, 3, 4 and index 1 give 8. Index -1 gives 0.
int positionOf(const Content::Chapter& chapter, int stopIndex) {
  int position = 0;
  for (int i = 0; i <= stopIndex && i < static_cast<int>(chapter.StopPoints.size()); ++i)
    position += chapter.StopPoints[static_cast<std::size_t>(i)].Step;
  return position;
}

// The order is that of kPersonalityTypes, which the tally's class ends rely on; a trait the
// profile lacks reads as 0.
std::array<int, 4> scoresOf(const Models::UserProfile& profile) {
  std::array<int, 4> scores{};
  for (std::size_t i = 0; i < scores.size(); ++i)
    if (const auto* score = profile.score(Helpers::kPersonalityTypes[i])) scores[i] = score->Score;
  return scores;
}

bool isOutdoor(const std::string& scene) { return scene.rfind("Scenes/Outdoor", 0) == 0; }

}  // namespace

// The engine, the options and the chosen set are held by reference and must outlive the bot. The
// multiplier sets neighbouring seeds far apart. scene_ starts as the current scene, so the first
// observe does not take it for a scene change.
Bot::Bot(platform::Engine& engine, const AutoplayOptions& options, std::uint64_t seed,
         ChosenOptions& chosen)
    : engine_(engine),
      options_(options),
      seed_(seed),
      chosen_(chosen),
      random_(seed * 0x9E3779B97F4A7C15ULL + 1),
      finger_(engine),
      scene_(engine.sceneName()) {}

bool Bot::done() const { return stalled_ || levelsFinished_ >= options_.levels; }

// A level still open is closed as it stands. The list is moved out, so finished() is empty
// afterwards.
std::vector<RunRecord> Bot::takeRecords() {
  if (level_) finishLevel();
  return std::move(records_);
}

// With one choice or none, nothing is drawn and the random sequence does not advance.
int Bot::below(int n) {
  return n <= 1 ? 0 : static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random_));
}

void Bot::playFrame() {
  act();
  engine_.step(app::kFrameTime);
  observe();
}

// --- Watching ----------------------------------------------------------------------------

Bot::Run* Bot::run() {
  if (!run_ && scene_ == data::kGameScene)
    run_ = engine_.findComponentWithTag<Run>(screens::kGameManagerTag);
  return run_.get();
}

// While no store is known, the search runs only on every 15th frame, so callers must expect null
// for a while after a scene change.
Managers::GameDataController* Bot::store() {
  if (!store_ && engine_.frameCount() % 15 == 0)
    store_ = engine_.findComponentWithTag<Managers::GameDataController>(data::kGameDataTag);
  return store_.get();
}

void Bot::observe() {
  // A scene loaded anew under the same name shows as the level run gone.
  const bool reloaded = watchingRun_ && !run_;
  // The cached run and store belong to the scene that was left, so they are dropped before
  // anything reads money or position again.
  if (engine_.sceneName() != scene_ || reloaded) {
    const std::string from = scene_;
    scene_ = engine_.sceneName();
    run_ = nullptr;
    store_ = nullptr;
    watchingRun_ = false;
    enterScene(from, scene_);
  }
  // This comes before a new level can open: a rise seen now still goes to the level being left,
  // which watchMoney then closes.
  watchMoney();
  if (Run* r = run(); r && r->_ActiveLevel && r->_UserProfile && r->StudentCharacter) {
    watchingRun_ = true;
    // Reached with a level still open when no user data could be read this frame; without it the
    // old record would run on into the new level.
    if (level_ && leaving_) finishLevel();
    if (!level_) beginLevel(*r);
    watchLevel(*r);
  }
  if (level_) {
    // The idle clock moves along with an open level, so the wait for the next one is measured from
    // the last frame of this one.
    idleSince_ = engine_.time();
    if (engine_.time() - levelStart_ > options_.levelTimeLimit) {
      level_->outcome = RunOutcome::Stalled;
      finishLevel();
      stalled_ = true;
    }
  } else if (engine_.time() - idleSince_ > options_.levelTimeLimit) {
    // No level started for as long as one may last: the bot found no way into the next.
    RunRecord record;
    // No user profile was watched for this record, so profile and gender come from the options.
    record.seed = seed_;
    record.profile = options_.profile;
    record.gender = options_.male ? "male" : "female";
    record.gameSeconds = app::rounded(engine_.time() - idleSince_);
    records_.push_back(std::move(record));
    stalled_ = true;
  }
}

// Going from the level to an ending fixes the outcome but leaves the record open. Any other scene
// change with a level open, a reload of the level included, marks it to be closed.
void Bot::enterScene(const std::string& from, const std::string& to) {
  // A finger held into a new scene presses nothing there: a player lifts it and presses anew.
  finger_.lift();
  if (!level_) return;
  if (from == data::kGameScene && (to == data::kHappyEndingScene || to == data::kSadEndingScene)) {
    const bool completed = to == data::kHappyEndingScene;
    if (completed) level_->endPosition = level_->totalSteps;
    // A sad ending does not say why the run failed; the last detention or recover screen seen by
    // watchLevel does. With no such screen the run counts as score at zero.
    level_->outcome =
        completed ? RunOutcome::Completed : runStop_.value_or(RunOutcome::ScoreAtZero);
    if (!completed) level_->decidingStop = runStopPoint_;
    // Taken here so that time spent in the ending scene is not counted; finishLevel keeps a value
    // that is already set.
    level_->gameSeconds = app::rounded(engine_.time() - levelStart_);
    return;  // the ending still pays
  }
  // What the ending paid shows in the next scene's store; the level ends once it is seen.
  leaving_ = true;
}

// Needs the active level, the user profile and the student character, which observe checks before
// calling.
void Bot::beginLevel(Run& r) {
  RunRecord record;
  record.seed = seed_;
  record.profile = r._UserProfile->ProfileType;
  record.gender = r._UserProfile->Male ? "male" : "female";
  record.levelIndex = r._UserProfile->LevelIndex;
  record.levelTitle = r._ActiveLevel->LevelTitle;
  record.totalSteps = r._ActiveLevel->totalSteps();
  level_ = std::move(record);
  levelStart_ = engine_.time();
  // The starting place is the baseline, so where the student is put down does not count as steps.
  studentStep_ = r.StudentCharacter->transform().position().x / run::kStepLength;
  byHand_ = forThem_ = 0;
  visitedPoint_ = nullptr;
  lastScreen_ = nullptr;
  runStop_.reset();
  runStopPoint_ = -1;
  awardsAtStart_ = r._UserProfile->PersonlityAwards.value_or(std::vector<std::string>{});
}

void Bot::watchLevel(Run& r) {
  const double step = r.StudentCharacter->transform().position().x / run::kStepLength;
  // Movement counts in both directions: sliding back three steps adds three to the steps moved for
  // the player.
  const double moved = std::abs(step - studentStep_);
  (r.AutoMove || r.Sliding ? forThem_ : byHand_) += moved;
  studentStep_ = step;
  level_->endPosition = static_cast<int>(std::lround(std::max(0.0, step)));
  // The sums stay fractional and are rounded anew each time; rounding each frame's small move
  // would lose most of the distance.
  level_->stepsWalkedByHand = static_cast<int>(std::lround(byHand_));
  level_->stepsMovedForThem = static_cast<int>(std::lround(forThem_));

  GameObject* screen = r.shownScreen();
  if (screen != lastScreen_) {
    // The scores are read when the class-completed screen goes away, so changes made while it was
    // up are included.
    if (lastScreen_ == r.ClassCompletedUI && lastScreen_)
      level_->classEnds.push_back({stopIndexOf(r), scoresOf(*r._UserProfile)});
    // Several screens in a row at one stop make one visit. Only the last stop is remembered, so
    // returning after another stop makes a new visit.
    if (screen && r.ActivePoint && r.ActivePoint != visitedPoint_) {
      visitedPoint_ = r.ActivePoint;
      const int index = stopIndexOf(r);
      level_->visits.push_back(
          {index, positionOf(*r._ActiveLevel, index), r.ActivePoint->StopType});
    }
    // Only remembered here, since the run may still go on; enterScene uses the latest one if a sad
    // ending follows.
    if (screen && (screen == r.DetentionOverUI || screen == r.RecoverUI)) {
      runStop_ = screen == r.DetentionOverUI ? RunOutcome::Detention : RunOutcome::ScoreAtZero;
      runStopPoint_ = stopIndexOf(r);
    }
    lastScreen_ = screen;
  }
  // Awards are only ever added: a new one shows as a longer list.
  const auto& held = r._UserProfile->PersonlityAwards;
  // With two awards at the start and one recorded, a list of four differs from 2 + 1, so the new
  // awards are collected again from scratch and none is listed twice.
  if (held && held->size() != awardsAtStart_.size() + level_->awards.size()) {
    level_->awards.clear();
    for (const auto& award : *held)
      if (std::find(awardsAtStart_.begin(), awardsAtStart_.end(), award) == awardsAtStart_.end())
        level_->awards.push_back(award);
  }
}

void Bot::watchMoney() {
  // In a level the run keeps the user data it pays into; elsewhere the scene's store does.
  const Run* r = run();
  Managers::GameDataController* s = r ? nullptr : store();
  const Models::UserData* data = r ? r->_UserData.get() : s ? s->UserData.get() : nullptr;
  if (!data) return;
  const int money = data->MoneyAmount, keys = data->KeyCount;
  if (level_) {
    // Only rises are summed, so spending does not lower the earnings: 100, 130, 90, 95 gives 30 +
    // 5 = 35. The first amount ever seen is just a baseline.
    if (lastMoney_ && money > *lastMoney_) level_->moneyEarned += money - *lastMoney_;
    if (lastKeys_ && keys > *lastKeys_) level_->keysEarned += keys - *lastKeys_;
  }
  // Updated between levels too, so that money gained there is not credited to the next level.
  lastMoney_ = money;
  lastKeys_ = keys;
  if (level_ && leaving_) finishLevel();
}

// A level must be open. A time of 0 means that no ending scene has set it.
void Bot::finishLevel() {
  if (level_->gameSeconds == 0) level_->gameSeconds = app::rounded(engine_.time() - levelStart_);
  records_.push_back(std::move(*level_));
  level_.reset();
  leaving_ = false;
  ++levelsFinished_;
}

// --- Playing -----------------------------------------------------------------------------

void Bot::act() {
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  if (done()) return;
  // Looking costs a layout of the scene: with nothing to press, the bot looks again a few
  // frames later, as a player's eye would.
  const std::uint64_t touches = finger_.touches();
  lookAround();
  // A held finger skips the wait, so the bot looks again on the next frame and can lift in time
  // when a screen opens. A press has already set its own cooldown.
  if (finger_.touches() == touches && !finger_.isDown() && cooldown_ == 0)
    cooldown_ = kLookAgainFrames;
}

void Bot::lookAround() {
  if (scene_ == data::kOnboardingScene) return actOnboarding();
  if (scene_ == data::kHappyEndingScene || scene_ == data::kSadEndingScene) return actEnding();
  if (scene_ == data::kGameScene) {
    if (Run* r = run()) return actCorridor(*r);
    return;
  }
  if (isOutdoor(scene_)) {
    finger_.hold();
    return;
  }
  actAnywhere();
}

void Bot::actOnboarding() {
  const std::string profile = Helpers::toString(options_.profile);
  if (Button* select = finger_.pressableNamed(profile + "Card/SelectButton")) {
    pressButton(*select);
    return;
  }
  if (Button* unlock = finger_.pressableNamed(profile + "Card/SelectPassiveButton")) {
    // Its label says the price; the bot watches for keys until the press unlocks it.
    const Managers::GameDataController* s = store();
    const int keys = s && s->UserData ? s->UserData->KeyCount : 0;
    // These prices must agree with what the game charges: with 2 keys the bot presses unlock for
    // Cool, but looks for another key for the other profiles.
    const int price = options_.profile == Helpers::ProfileType::Cool ? 2 : 3;
    if (keys >= price) {
      pressButton(*unlock);
    } else if (Button* getKey = finger_.pressableNamed("GetkeyButton")) {
      prepareAdvert();
      pressButton(*getKey);
    }
    // Returns even when nothing was pressed, so no gender is chosen while the wanted profile is
    // locked.
    return;
  }
  if (Button* gender =
          finger_.pressableNamed(options_.male ? "SelectMaleButton" : "SelectFemaleButton"))
    pressButton(*gender);
}

void Bot::actEnding() {
  // The engine's address is a marker that differs from every screen's, so a decision made for a
  // screen is not carried into the ending.
  const void* opening = &engine_;  // one decision per ending
  if (opening_ != opening) {
    opening_ = opening;
    watches_.reset();
  }
  Button* reward = finger_.pressableNamed("GetRewardButton");
  if (reward && willWatch()) {
    prepareAdvert();
    if (pressButton(*reward) && level_) {
      ++level_->advertsOffered;
      ++level_->advertsTaken;
    }
    return;
  }
  for (const char* name : {"NoThanksButton", "ContinueButton", "RestartButton"})
    if (Button* button = finger_.pressableNamed(name)) {
      // Moving on while the reward button could be pressed counts as an advert offered but not
      // taken.
      if (pressButton(*button) && level_ && reward) ++level_->advertsOffered;
      return;
    }
}

void Bot::actCorridor(Run& r) {
  if (GameObject* screen = r.shownScreen()) {
    finger_.lift();
    actOnScreen(r, *screen);
    return;
  }
  // The same screen object may be shown again later; forgetting it here makes the next showing a
  // new decision.
  if (opening_) {
    opening_ = nullptr;
    watches_.reset();
  }
  if (r.UIOpened || r.AutoMove || r.Sliding || r.PressLock) return;
  if (options_.chaos) chaosWhileWalking();
  // The chaos step may have begun a pause or pressed something; holding now would undo that.
  if (cooldown_ > 0 || finger_.hold()) return;
  // Something covers the press area (a boost's offer, the score panel): close it the way a
  // player would, with one of its own buttons.
  std::vector<Button*> buttons;
  // Buttons of the meters, the top bar and the money display are passed over: they belong to the
  // display around the corridor, not to what covers it.
  for (Button* b : finger_.pressableIn(nullptr)) {
    const std::string path = b->gameObject().path();
    if (path.find("Meters/") == std::string::npos && path.rfind("TopBar", 0) != 0 &&
        path.find("HUD/Money") == std::string::npos)
      buttons.push_back(b);
  }
  if (buttons.empty()) return;
  Button& pick = *buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
  if (showsAdvert(pick.gameObject())) prepareAdvert();
  pressButton(pick);
}

// Called for each look while walking, with 2400 equally likely rolls: 4 of them start a pause of 1
// to 180 frames, and 2 press a meter button.
void Bot::chaosWhileWalking() {
  const int roll = below(2400);
  if (roll < 4) {  // a pause: the finger lifts for up to three seconds
    finger_.lift();
    cooldown_ = 1 + below(180);
  } else if (roll < 6) {  // a look at the scores, or a boost's offer
    std::vector<Button*> hud;
    for (Button* b : finger_.pressableIn(nullptr))
      if (b->gameObject().path().find("Meters/") != std::string::npos) hud.push_back(b);
    if (hud.empty()) return;
    finger_.lift();
    pressButton(*hud[static_cast<std::size_t>(below(static_cast<int>(hud.size())))]);
  }
}

void Bot::actOnScreen(Run& r, GameObject& screen) {
  // A newly shown screen starts the patience clock and clears the advert decision; later looks at
  // it keep both.
  if (opening_ != &screen) {
    opening_ = &screen;
    openedAt_ = engine_.time();
    watches_.reset();
  }
  const std::vector<Button*> buttons = finger_.pressableIn(&screen);
  if (buttons.empty()) return;
  std::vector<Button*> adverts, plain;
  for (Button* b : buttons) {
    const bool advert = showsAdvert(b->gameObject());
    (advert ? adverts : plain).push_back(b);
  }
  // When every button shows an advert, even a bot that refuses them gives in after kAdvertPatience
  // seconds; otherwise it would sit here until the level's time limit.
  const bool watch = willWatch() || (plain.empty() && engine_.time() - openedAt_ > kAdvertPatience);

  const ScreenOptions choice = optionsOn(screen);
  std::vector<int> indices;
  if (choice.options)
    for (std::size_t i = 0; i < choice.answers->size() && i < choice.options->size(); ++i) {
      // Answers and options match by index, so the index is kept while answers that cannot be
      // pressed, or show an advert the bot will not watch, are left out.
      GameObject* answer = (*choice.answers)[i];
      const bool pressable = std::any_of(buttons.begin(), buttons.end(),
                                         [&](Button* b) { return &b->gameObject() == answer; });
      if (pressable && (watch || !showsAdvert(*answer))) indices.push_back(static_cast<int>(i));
    }
  Button* press = nullptr;
  if (!indices.empty()) {
    const int option = chooseOption(indices, *choice.options);
    GameObject* answer = (*choice.answers)[static_cast<std::size_t>(option)];
    press = answer->getComponent<Button>();
    // The choice goes to the latest visit only if that visit is for the active stop and has no
    // option yet, so a later screen at the same stop does not overwrite it.
    if (level_ && !level_->visits.empty() && level_->visits.back().option < 0 &&
        visitedPoint_ == r.ActivePoint) {
      StopVisit& visit = level_->visits.back();
      visit.option = option;
      visit.advertOption = showsAdvert(*answer);
      chosen_.insert({level_->levelIndex, visit.stopIndex, option});
    }
  } else if (watch && !adverts.empty()) {
    press = adverts[static_cast<std::size_t>(below(static_cast<int>(adverts.size())))];
  } else if (!plain.empty()) {
    press = plain[static_cast<std::size_t>(below(static_cast<int>(plain.size())))];
  }
  if (!press) return;
  const bool advert = showsAdvert(press->gameObject());
  if (advert) prepareAdvert();
  if (pressButton(*press) && level_) {
    // One press counts at most one offer, however many advert buttons there are: a plain press
    // beside two of them adds 1 offered and 0 taken.
    level_->advertsOffered += !adverts.empty() || advert;
    level_->advertsTaken += advert;
  }
}

// The indices must not be empty. They point into the full option list, and the result is one of
// them, not a place among them.
int Bot::chooseOption(const std::vector<int>& indices, const std::vector<Models::Option>& options) {
  const auto byWorth = [&](bool highest) {
    int pick = indices.front();
    for (int i : indices) {
      const double w = worth(options[static_cast<std::size_t>(i)]);
      const double p = worth(options[static_cast<std::size_t>(pick)]);
      // Strict comparisons keep the earliest option on a tie.
      if (highest ? w > p : w < p) pick = i;
    }
    return pick;
  };
  switch (options_.policy) {
    case Policy::Best:
      return byWorth(true);
    case Policy::Worst:
      return byWorth(false);
    case Policy::Every:
      // Takes the first option that no run sharing the set has chosen at this stop: with 0 already
      // tried, 0, 1, 2 gives 1. Once all have been tried, it plays the best one.
      if (level_)
        for (int i : indices)
          if (!chosen_.count({level_->levelIndex,
                              level_->visits.empty() ? -1 : level_->visits.back().stopIndex, i}))
            return i;
      return byWorth(true);
    case Policy::Random:
      break;
  }
  return indices[static_cast<std::size_t>(below(static_cast<int>(indices.size())))];
}

void Bot::actAnywhere() {
  // A scene the bot has no plan for: walk where it can, else wait for it to move on.
  finger_.hold();
}

// --- Adverts and presses -----------------------------------------------------------------

bool Bot::willWatch() {
  // Decided once per opening and kept until watches_ is reset. Drawing again at each look would
  // let a random bot that declined change its mind a few frames later.
  if (!watches_) {
    switch (options_.ads) {
      case AdvertChoice::Take:
        watches_ = true;
        break;
      case AdvertChoice::Refuse:
        watches_ = false;
        break;
      case AdvertChoice::Random:
        watches_ = below(2) == 0;
        break;
    }
  }
  return *watches_;
}

// Must run before the press, so that the advert kit already holds the outcome when the button asks
// for an advert. With any other kit it does nothing.
void Bot::prepareAdvert() {
  auto* ads = dynamic_cast<platform::HeadlessAdsKit*>(&engine_.ads());
  if (!ads) return;
  if (!options_.chaos) {
    ads->setReady(true);
    ads->setNextOutcome(platform::HeadlessAdsKit::Outcome::Reward);
    return;
  }
  // Roll 0 makes adverts unavailable, 1 to 6 give the reward, 7 and 8 close the advert early, and
  // 9 makes it fail.
  const int roll = below(10);
  ads->setReady(roll != 0);
  ads->setNextOutcome(roll < 7   ? platform::HeadlessAdsKit::Outcome::Reward
                      : roll < 9 ? platform::HeadlessAdsKit::Outcome::Close
                                 : platform::HeadlessAdsKit::Outcome::Fail);
}

// Only a press that went through starts the reaction time: 6 frames, or 6 to 35 with chaos.
// Callers count adverts on the same result.
bool Bot::pressButton(Button& button) {
  if (!finger_.press(button)) return false;
  cooldown_ = kReactionFrames + (options_.chaos ? below(30) : 0);
  return true;
}

}  // namespace Vantorel::Autoplay

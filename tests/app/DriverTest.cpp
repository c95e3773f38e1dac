// The headless driver driven in-process: commands in, one JSON answer a line out.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/DemoScene.h"
#include "app/core/GameSetup.h"
#include "app/driver/Driver.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/Image.h"
#include "platform/PointerArea.h"
#include "platform/RectTransform.h"
#include "platform/ReviewKit.h"
#include "platform/RewardedRequest.h"
#include "platform/Text.h"

namespace {

using nlohmann::json;

// Every line of out as JSON; each must be one object with a boolean "ok".
std::vector<json> answersIn(const std::string& out) {
  // Each output line gives one entry, even a bad one, so answers[i] stays the answer to the i-th
  // command that gets one.
  std::vector<json> answers;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    // With exceptions off, a malformed line parses to a discarded value. That is not an object, so
    // the check below fails and prints the line, and the lines after it are still read.
    json answer = json::parse(line, nullptr, false);
    EXPECT_TRUE(answer.is_object() && answer.contains("ok") && answer["ok"].is_boolean())
        << "standard output holds something that is not an answer: " << line;
    answers.push_back(std::move(answer));
  }
  return answers;
}

// The "shown" entry of the snapshot with that path, or null.
json shownEntry(const json& state, const std::string& path) {
  // at() throws when the answer has no "shown", so passing the answer of a failed command ends the
  // test instead of looking like an object that is not shown. If a path occurs twice, the first
  // entry wins.
  for (const json& entry : state.at("shown"))
    if (entry.at("path") == path) return entry;
  // nullptr becomes a JSON null. Callers that index it with ["text"] get another null, which fails
  // their comparison, while at("value") on it throws.
  return nullptr;
}

// What one complete run left behind. The raw output is kept beside the parsed answers because
// parsing hides how a character was written and how long the output was.
struct HeadlessRun {
  int status = 0;
  std::string out;
  std::string err;
  std::vector<json> answers;
};

// Plays script as standard input. The options come by value, so filling in defaults leaves the
// caller's copy alone. The mode is always overwritten, the scene and save directory only when
// empty.
HeadlessRun runHeadless(const std::string& script, app::Options options = {}) {
  options.mode = app::Options::Mode::Headless;
  if (options.scene.empty()) options.scene = app::kDemoSceneName;
  // Runs that name no directory share this one, and nothing here clears it between them.
  if (options.saveDir.empty()) options.saveDir = testing::TempDir() + "driver-save";
  std::istringstream in(script);
  std::ostringstream out, err;
  HeadlessRun run;
  run.status = app::runHeadless(options, in, out, err);
  run.out = out.str();
  run.err = err.str();
  run.answers = answersIn(run.out);
  return run;
}

// Progress shows the student's share of the 10-unit track.
constexpr double kTrackLength = 10;
constexpr double kWalkSpeed = 2.2;
// The share of the track walked in one frame: 2.2 / 60 / 10, about 0.00367.
constexpr double kOneFrameOfWalk = kWalkSpeed / 60 / kTrackLength;

TEST(HeadlessRun, HoldingForOneSecondWalksTheStudentUntilReleased) {
  // Each of the six lines gets an answer, so the two states are answers 3 and 5. The second wait
  // is there to show that nothing moves after release.
  HeadlessRun run = runHeadless("hold\nwait 1\nrelease\nstate\nwait 1\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.answers.size(), 6u) << run.out;
  EXPECT_EQ(run.answers[0], json::parse(R"({"ok":true,"area":"HUD/PressArea"})"));
  EXPECT_EQ(run.answers[1], json::parse(R"({"ok":true,"frames":60,"time":1.0})"));
  EXPECT_EQ(run.answers[2]["ok"], true);

  json& held = run.answers[3];
  EXPECT_EQ(held["scene"], app::kDemoSceneName);
  EXPECT_EQ(held["time"], 1.0);
  EXPECT_EQ(held["liveCamera"], "Main Camera");
  const double walked = shownEntry(held, "HUD/Progress").at("value").get<double>();
  // Progress is turned back into units before comparing: 2.2 units are expected after one second,
  // give or take one frame of walking, about 0.037 units.
  EXPECT_NEAR(walked * kTrackLength, kWalkSpeed, kOneFrameOfWalk * kTrackLength);

  json& released = run.answers[5];
  EXPECT_EQ(released["time"], 2.0);
  // Compared exactly, since even one more frame of walking in the second after release would
  // change the value.
  EXPECT_EQ(shownEntry(released, "HUD/Progress")["value"], walked);
}

TEST(HeadlessRun, SnapshotListsShownObjectsDepthFirstWithTheirWidgets) {
  HeadlessRun run = runHeadless("state\n");
  ASSERT_EQ(run.answers.size(), 1u) << run.err;
  std::vector<std::string> paths;
  for (const json& entry : run.answers[0]["shown"]) paths.push_back(entry["path"]);
  // The order matters as well as the names: a parent comes before its children, so HUD/PressMe is
  // directly followed by its Label.
  const std::vector<std::string> expected{"Floor",         "Crate",       "Goal",
                                          "Student",       "Main Camera", "HUD",
                                          "HUD/PressArea", "HUD/Title",   "HUD/Counter",
                                          "HUD/Progress",  "HUD/PressMe", "HUD/PressMe/Label"};
  EXPECT_EQ(paths, expected);
  // The whole entry is compared, so a button must not carry a text of its own; the text belongs to
  // the Label child.
  EXPECT_EQ(shownEntry(run.answers[0], "HUD/PressMe"),
            json::parse(R"({"path":"HUD/PressMe","interactable":true})"));
  EXPECT_EQ(shownEntry(run.answers[0], "HUD/Title")["text"], "Hall Pass \xF0\x9F\x8E\x92");
  EXPECT_NE(run.out.find("\xF0\x9F\x8E\x92"), std::string::npos) << "UTF-8 must stay as is";
}

TEST(HeadlessRun, TapAndTapTextPressTheButtonAndShowItsEffectAtOnce) {
  // Four presses by four spellings: full path, bare name, quoted text and unquoted text. The state
  // right after the first tap has no wait before it, so the tap itself must have run the frame
  // that shows the effect.
  HeadlessRun run = runHeadless(
      "tap HUD/PressMe\nstate\ntap PressMe\ntap-text \"Press me\"\ntap-text Press me\nstate\n");
  ASSERT_EQ(run.answers.size(), 6u) << run.err;
  EXPECT_EQ(run.answers[0],
            json::parse(R"({"ok":true,"button":"HUD/PressMe","frames":1,"time":0.016667})"));
  EXPECT_EQ(shownEntry(run.answers[1], "HUD/Counter")["text"], "Presses: 1");
  for (int i : {2, 3, 4}) EXPECT_EQ(run.answers[i]["ok"], true) << run.answers[i];
  EXPECT_EQ(shownEntry(run.answers[5], "HUD/Counter")["text"], "Presses: 4");
  // Each tap runs one frame and a state runs none, so four taps and two states end at frame 4.
  EXPECT_EQ(run.answers[5]["frame"], 4);
}

TEST(HeadlessRun, CommentsAndBlankLinesGetNoAnswerAndQuitEndsTheRun) {
  // Of these seven lines only "frames 2" and "quit" are answered. The trailing "# two" is dropped
  // before the argument is read, and "frames 5" after quit is never played.
  HeadlessRun run = runHeadless(
      "# a session\n\n   \n\t# indented\nframes 2 # two\n"
      "quit\nframes 5\n");
  ASSERT_EQ(run.answers.size(), 2u) << run.out;
  EXPECT_EQ(run.answers[0]["frames"], 2);
  EXPECT_EQ(run.answers[1], json::parse(R"({"ok":true})"));
}

TEST(HeadlessRun, EventsAndLogStartEmpty) {
  HeadlessRun run = runHeadless("events\nlog\n");
  ASSERT_EQ(run.answers.size(), 2u) << run.err;
  EXPECT_EQ(run.answers[0], json::parse(R"({"ok":true,"events":[]})"));
  EXPECT_EQ(run.answers[1], json::parse(R"({"ok":true,"lines":[]})"));
}

TEST(HeadlessRun, ReadsTheScriptFileInsteadOfStandardInput) {
  const std::string path = testing::TempDir() + "driver-script.txt";
  // The temporary stream closes at the end of this statement, so the file is fully written before
  // the run opens it.
  std::ofstream(path) << "frames 3\n";
  app::Options options;
  options.script = path;
  // The two sources ask for different frame counts, so the 3 in the answer shows which one was
  // played.
  HeadlessRun run = runHeadless("frames 100\n", options);
  ASSERT_EQ(run.answers.size(), 1u) << run.err;
  EXPECT_EQ(run.answers[0]["frames"], 3);
  std::remove(path.c_str());

  // A script that cannot be opened fails the run before any answer: standard output stays empty
  // and the file name goes to the error stream.
  options.script = testing::TempDir() + "no-such-script.txt";
  HeadlessRun missing = runHeadless("state\n", options);
  EXPECT_NE(missing.status, 0);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("no-such-script.txt"), std::string::npos) << missing.err;
}

TEST(HeadlessRun, AnHourOfWaitingIsExactlyAnHourOfGameTime) {
  HeadlessRun run = runHeadless("wait 3600\nstate\n");
  ASSERT_EQ(run.answers.size(), 2u) << run.err;
  // Exact on purpose: adding a single-precision 1/60 up 216000 times (3600 * 60) would drift
  // visibly away from 3600.
  EXPECT_EQ(run.answers[0]["time"], 3600.0);
  EXPECT_EQ(run.answers[1]["time"], 3600.0);
  EXPECT_EQ(run.answers[1]["frame"], 216000);
}

TEST(HeadlessRun, ALineOverTheBoundIsSkippedUnreadAndTheRunGoesOn) {
  // 3 * 1024 * 1024 is 3145728 bytes; the four of "tap " make the 3145732 in the error. The
  // carriage return that ends the line is not counted.
  const std::string huge(3 * 1024 * 1024, 'x');
  HeadlessRun run = runHeadless("tap " + huge + "\r\nframes 2\r\n");
  ASSERT_EQ(run.answers.size(), 2u) << run.out.substr(0, 200);
  EXPECT_EQ(run.answers[0]["error"],
            "the line holds 3145732 bytes, more than the 1048576 (1 MiB) a line may hold; it was "
            "skipped unread");
  EXPECT_LT(run.out.size(), 500u) << "the line must not be echoed";
  // The command after the long line is read from its own start, and its "\r\n" ending does not
  // spoil the number. Two frames are 2/60 s, given to six decimals.
  EXPECT_EQ(run.answers[1], json::parse(R"({"ok":true,"frames":2,"time":0.033333})"));
}

// The demo scene plus a popup canvas over its HUD with more buttons in a column on the left:
// a second PressMe, a locked button, a hidden one, one whose press throws and one whose
// label holds a '#'.
class DriverOnDemoWithPopup : public testing::Test {
 public:
  // PressMe must stay the first button made here: tests reach it as the first child of popup. The
  // scene is loaded before the popup is created, so the popup joins the demo's objects.
  DriverOnDemoWithPopup() {
    app::registerDemoScene(engine.scenes());
    engine.loadSceneNow(app::kDemoSceneName);
    popup = &engine.create("Popup");
    popup->addComponent<platform::Canvas>().sortOrder = 1;
    popup->addComponent<platform::RectTransform>().setStretched();
    button("PressMe", "Again");
    button("Locked", "Locked").setInteractable(false);
    button("Hidden", "Hidden").gameObject().setActive(false);
    button("Boom", "Boom").addAction([] { throw std::runtime_error("the boom button broke"); });
    button("Numbered", "Take #1 ");
    // Empties the log of whatever the setup wrote, so a test sees only its own lines and a run's
    // verdict does not count earlier ones.
    engine.log().takeLines();
  }

  platform::Button& button(const char* name, const char* label) {
    // Counted before the new object joins the popup, so the first button is row 0 at height 0.75,
    // the second row 1 at 0.65, and so on down the column.
    const float row = static_cast<float>(popup->children().size());
    platform::GameObject& object = engine.create(name, popup);
    object.addComponent<platform::RectTransform>().setCentered({0.2f, 0.75f - 0.1f * row},
                                                               {240, 80});
    auto& b = object.addComponent<platform::Button>();
    // The text sits on a child, so tap-text has to go from the text it finds up to the button
    // around it.
    engine.create("Label", &object).addComponent<platform::Text>().text = label;
    return b;
  }

  // A blocking panel of the popup over the anchor point (fractions of the screen).
  platform::GameObject& sheet(const char* name, platform::Vec2 anchor, platform::Vec2 size) {
    // Created after the buttons as a later child of the same popup, which is what puts it over
    // them.
    platform::GameObject& object = engine.create(name, popup);
    object.addComponent<platform::RectTransform>().setCentered(anchor, size);
    object.addComponent<platform::Image>();
    return object;
  }

  // Plays script on the fixture's own engine, so frames, scene changes and kit settings carry over
  // from one call to the next within a test, while verdict is replaced each time.
  std::vector<json> run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    verdict = app::runDriver(engine, in, out);
    return answersIn(out.str());
  }

  platform::Engine engine{platform::EngineConfig{}};
  platform::GameObject* popup = nullptr;
  app::RunVerdict verdict;  // of the last run
};

// Does what it was given at the frames it was given, in its update.
class Timeline : public platform::ComponentOf<Timeline> {
 public:
  // Actions by the engine's frame count. The count already includes the frame being updated, so an
  // action at 10 runs in the tenth frame.
  std::map<std::uint64_t, std::function<void()>> at;

 protected:
  void onUpdate() override {
    // Only an exact match runs, so an entry for a frame that has already passed is never made up
    // for.
    if (auto it = at.find(engine().frameCount()); it != at.end()) it->second();
  }
};

TEST_F(DriverOnDemoWithPopup, FailingCommandsSayWhyAndTheRunGoesOn) {
  // The reason is only a fragment the error must contain, so the rest of the wording may change.
  struct Case {
    std::string command;
    std::string reason;
  };
  // The strings with "\0" inside are given their lengths, 12 and 19, because a plain literal would
  // end at the zero and the test would miss that the driver keeps and reports it. Note that
  // "1e400" is refused for its size but "inf" for not being a number.
  const std::vector<Case> cases{
      {"jump", "unknown command \"jump\""},
      {std::string("tap Nul\0Name", 12), std::string("the path \"Nul\0Name\"", 19)},
      {"tap HUD/Missing", "no shown object matches the path \"HUD/Missing\""},
      {"tap Popup/Hidden", "no shown object matches"},
      {"tap PressMe", "matches 2 buttons (HUD/PressMe, Popup/PressMe)"},
      {"tap Popup/Locked", "Popup/Locked is not interactable"},
      {"tap HUD/Counter", "HUD/Counter, which has no button"},
      {"tap HUD//PressMe", "empty name"},
      {"tap", "tap needs a PATH"},
      {"tap-text Locked", "cannot be pressed"},
      {"tap-text Nobody", "no shown button shows the text \"Nobody\""},
      {"wait soon", "wait SECONDS needs a number, not \"soon\""},
      {"wait -1", "cannot be negative"},
      {"wait 1e400", "at most 3600"},
      {"wait inf", "needs a number"},
      {"frames 1.5", "frames N needs a whole number"},
      {"frames 216001", "at most 216000"},
      {"ads ready maybe", "expected ads ready yes|no"},
      {"ads next", "expected ads ready"},
      {"review next later", "expected review next ok|error"},
      {"state now", "state takes no argument"},
      {"tap-text \"Press me", "no closing quote"},
      {"tap-text \"Press\" me", "nothing may follow a quoted argument"},
      {"wait-until", "wait-until needs scene NAME, shown PATH, gone PATH or text TEXT"},
      {"wait-until soon Demo", "not \"soon\""},
      {"wait-until scene Demo 5 6", "wait-until needs"},
      {"wait-until text \"Ready 5", "no closing quote"},
      {"wait-until shown HUD//PressMe", "empty name"},
      {"wait-until scene Demo 216001", "at most 216000"},
      {"screenshot shot.png", "screenshots need the hallpass executable"},
      {"screenshot", "screenshot needs the FILE"},
      {"expect-log", "expect-log needs the TEXT"},
      {"debug Remove All Game Data",
       "page stayed empty for 10 frames; the scene \"Demo\" has no game data store"},
  };
  std::string script;
  for (const Case& c : cases) script += c.command + "\n";
  // All cases share one run, so answer i belongs to case i. The last tap must succeed after every
  // failure, and uses the full path because PressMe alone matches two buttons.
  std::vector<json> answers = run(script + "tap Popup/PressMe\n");
  ASSERT_EQ(answers.size(), cases.size() + 1);
  EXPECT_FALSE(verdict.passed());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(answers[i]["ok"], false) << cases[i].command;
    // value() gives an empty string when there is no error field, so a command that wrongly
    // succeeds fails this check instead of throwing.
    EXPECT_NE(answers[i].value("error", "").find(cases[i].reason), std::string::npos)
        << cases[i].command << " answered " << answers[i];
  }
  EXPECT_EQ(answers.back()["ok"], true) << answers.back();
}

TEST_F(DriverOnDemoWithPopup, TapPressesThroughWhatLetsPressesPassAndNotThroughACover) {
  int presses = 0;
  popup->children().front()->getComponent<platform::Button>()->addAction([&] { ++presses; });
  // Centred on the same point as Popup/PressMe. On the 720x1280 screen that is 0.2 * 720 = 144
  // across and, as errors count from the top, (1 - 0.75) * 1280 = 320 down.
  platform::GameObject& cover = sheet("Sheet", {0.2f, 0.75f}, {300, 120});

  std::vector<json> answers = run("tap Popup/PressMe\ntap HUD/PressMe\nstate\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_NE(answers[0].value("error", "").find("covered at its centre (144, 320) by Popup/Sheet"),
            std::string::npos)
      << answers[0];
  // The popup's canvas is stretched over the whole HUD, yet the press reaches the HUD button,
  // because at that point nothing in the popup blocks it.
  EXPECT_EQ(answers[1]["ok"], true) << answers[1];
  EXPECT_EQ(shownEntry(answers[2], "HUD/Counter")["text"], "Presses: 1");
  EXPECT_EQ(presses, 0);

  // The sheet stays shown in the same place; only its blocking is turned off, so being drawn on
  // top is not enough to cover a button.
  cover.getComponent<platform::Image>()->blocksPresses = false;
  EXPECT_EQ(run("tap Popup/PressMe\n").at(0)["ok"], true);
  EXPECT_EQ(presses, 1);
}

// Presses a player could not make, each on a fresh scene: the last answer says why.
struct Unreachable {
  const char* what;
  // A plain function pointer, so the lambdas given here cannot capture and reach the scene only
  // through the fixture they are passed.
  void (*arrange)(DriverOnDemoWithPopup&);
  const char* script;
  const char* reason;
};

// GoogleTest finds this by the argument's type and names a failing case by its description instead
// of dumping the struct's bytes.
void PrintTo(const Unreachable& c, std::ostream* os) { *os << c.what; }

class DriverRefusesUnreachablePresses : public DriverOnDemoWithPopup,
                                        public testing::WithParamInterface<Unreachable> {};

TEST_P(DriverRefusesUnreachablePresses, AndSaysWhatIsInTheWay) {
  GetParam().arrange(*this);
  // Only the last answer is judged, since a script may need an accepted command first, as "hold"
  // before the refused tap.
  std::vector<json> answers = run(GetParam().script);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back()["ok"], false);
  EXPECT_NE(answers.back().value("error", "").find(GetParam().reason), std::string::npos)
      << answers.back();
  EXPECT_EQ(engine.frameCount(), 0u) << "a refused press runs no frame";
}

// The popup's PressMe button, whose label reads "Again". It is found as the first child, so it
// depends on the fixture making that button first.
platform::Transform& againButton(DriverOnDemoWithPopup& f) {
  return f.popup->children().front()->transform();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverRefusesUnreachablePresses,
    testing::Values(
        Unreachable{"text under a sheet",
                    [](DriverOnDemoWithPopup& f) {
                      f.sheet("Sheet", {0.2f, 0.75f}, {300, 120});
                    },
                    "tap-text Again\n",
                    "Popup/PressMe is covered at its centre (144, 320) by Popup/Sheet"},
        Unreachable{"a press area under a sheet",
                    [](DriverOnDemoWithPopup& f) {
                      f.sheet("Curtain", {0.5f, 0.5f}, {200, 200});
                    },
                    "hold\n",
                    "the press area HUD/PressArea is covered at its centre (360, 640) by "
                    "Popup/Curtain"},
        Unreachable{"a button moved off screen",
                    [](DriverOnDemoWithPopup& f) {
                      // The local position counts from the anchor, so the centre moves from 144 to
                      // 144 - 1000 = -856 while its height stays at 320.
                      againButton(f).setLocalPosition({-1000, 0, 0});
                    },
                    "tap Popup/PressMe\n",
                    "Popup/PressMe is off screen: its centre (-856, 320) is outside the 720x1280 "
                    "screen"},
        Unreachable{"a button scaled flat",
                    [](DriverOnDemoWithPopup& f) {
                      // A zero height scale leaves the button shown and interactable but with no
                      // area to press.
                      againButton(f).setLocalScale({1, 0, 1});
                    },
                    "tap Popup/PressMe\n", "Popup/PressMe has no area on screen"},
        Unreachable{"a button on no canvas",
                    [](DriverOnDemoWithPopup& f) {
                      f.engine.create("Loose").addComponent<platform::Button>();
                    },
                    "tap Loose\n", "the button Loose is on no shown canvas"},
        Unreachable{"a tap while the finger is held", [](DriverOnDemoWithPopup&) {},
                    "hold\ntap HUD/PressMe\n", "the finger is still down from hold"}));

TEST_F(DriverOnDemoWithPopup, AButtonThatThrowsIsLoggedAndTheFrameGoesOn) {
  // The exception must not reach the driver: the tap still answers ok with its one frame, the
  // failure shows up in the log, and the next tap works.
  std::vector<json> answers = run("tap Popup/Boom\nlog\ntap Popup/PressMe\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["ok"], true) << answers[0];
  EXPECT_EQ(answers[0]["frames"], 1);
  const json& lines = answers[1]["lines"];
  ASSERT_EQ(lines.size(), 1u) << lines;
  EXPECT_EQ(lines[0]["level"], "error");
  const std::string text = lines[0]["text"];
  // The log line has to lead a reader to the cause: what was running, the component, the object's
  // path, and the exception's type and message.
  for (const char* part : {"a button action", "platform::Button", "\"Popup/Boom\"",
                           "std::runtime_error: the boom button broke"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing from: " << text;
  EXPECT_EQ(answers[2]["ok"], true) << answers[2];
}

TEST_F(DriverOnDemoWithPopup, QuotedTextKeepsHashesAndBlanks) {
  // The label is "Take #1 " with a trailing blank, which only the quoted form can spell. Unquoted,
  // the text is cut to "Take", and a part of a label does not match.
  std::vector<json> answers = run("tap-text \"Take #1 \"\ntap-text Take #1\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["button"], "Popup/Numbered") << answers[0];
  EXPECT_EQ(answers[1]["ok"], false) << "unquoted, the '#' starts a comment: " << answers[1];
}

TEST_F(DriverOnDemoWithPopup, TapTextPressesTheInnermostButtonAroundTheText) {
  // Makes the popup itself a button too, so the text "Again" lies inside two buttons and the
  // nearer one must be chosen.
  popup->addComponent<platform::Button>();
  std::vector<json> answers = run("tap-text Again\n");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["button"], "Popup/PressMe") << answers[0];
}

TEST_F(DriverOnDemoWithPopup, HoldNeedsExactlyOneShownPressArea) {
  engine.create("Backdrop", popup).addComponent<platform::PointerArea>();
  EXPECT_NE(run("hold\n").at(0).value("error", "").find("2 press areas"), std::string::npos);

  // Hiding the popup takes Backdrop out of the count, and disabling the area that remains leaves
  // none, so release is refused as well.
  popup->setActive(false);
  engine.findComponent<platform::PointerArea>(false)->setEnabled(false);
  EXPECT_NE(run("release\n").at(0).value("error", "").find("no enabled press area"),
            std::string::npos);
}

TEST_F(DriverOnDemoWithPopup, EventsAndLogLinesAreTakenOnceWithParametersInOrder) {
  engine.ads().logEvent("level_start", {{"level", 3}, {"mode", "caf\xC3\xA9"}});
  engine.log().warning("slow frame \xE2\x98\x95");
  std::vector<json> answers = run("events\nevents\nlog\nlog\n");
  ASSERT_EQ(answers.size(), 4u);
  // Parameters are a list of pairs rather than an object, because a JSON object would not keep the
  // order in which they were logged.
  EXPECT_EQ(answers[0]["events"], json::parse(R"([{"name":"level_start",
            "params":[["level",3],["mode","caf\u00e9"]]}])"));
  // Reading takes the events away, so the second "events" answers ok with an empty list; the log
  // behaves the same way.
  EXPECT_EQ(answers[1]["events"], json::array());
  EXPECT_EQ(answers[2]["lines"],
            json::parse(R"([{"level":"warning","text":"slow frame \u2615"}])"));
  EXPECT_EQ(answers[3]["lines"], json::array());
}

TEST_F(DriverOnDemoWithPopup, AdsAndReviewCommandsSteerTheHeadlessKits) {
  std::vector<json> answers = run("ads next close\nreview next error\nads ready no\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], json::parse(R"({"ok":true,"next":"close"})"));
  EXPECT_EQ(answers[1], json::parse(R"({"ok":true,"next":"error","errorCode":1})"));
  EXPECT_EQ(answers[2], json::parse(R"({"ok":true,"ready":false})"));

  int rewards = 0;
  platform::RewardedRequest request;
  request.setRewardCallback([&](const std::string&, const platform::Reward&) { ++rewards; });
  // A separate run that changes only readiness: the "close" and "error" set in the run before must
  // still hold.
  run("ads ready yes\n");
  engine.ads().showRewarded(request, -1);
  int reviewError = 0;
  engine.review().requestReview(
      [&](platform::ReviewResult result, platform::ReviewInfo) { reviewError = result.errorCode; });
  engine.step(1.0f / 60);
  EXPECT_EQ(rewards, 0) << "the advert was set to close without a reward";
  // reviewError started at 0, so a 1 shows both that the callback was called and that it got the
  // code announced in the answer.
  EXPECT_EQ(reviewError, 1);
}

TEST_F(DriverOnDemoWithPopup, WaitUntilRunsFramesUntilItsConditionHoldsAndSaysHowMany) {
  auto& status = engine.create("Status", popup).addComponent<platform::Text>();
  engine.scenes().add("Other", [](platform::Engine& e) { e.create("Empty"); });
  auto& timeline = engine.create("Timeline").addComponent<Timeline>();
  // Each change falls ten frames after the one before, so each wait below has to run exactly ten
  // frames to see it, and sees it in the very frame it happens.
  timeline.at[10] = [&] { status.text = "Ready"; };
  timeline.at[20] = [&] { popup->findChild("Hidden")->setActive(true); };
  timeline.at[30] = [&] { engine.destroy(*popup->findChild("Boom")); };
  timeline.at[40] = [&] { engine.loadScene("Other"); };
  std::vector<json> answers =
      run("wait-until text \"Take #1 \"\nwait-until text Ready\nwait-until shown Popup/Hidden\n"
          "wait-until gone Popup/Boom 10\nwait-until scene Other\nwait-until scene Other 0\n");
  ASSERT_EQ(answers.size(), 6u);
  // The first text is already shown and the last scene already loaded, so both take no frames; a
  // limit of 0 therefore still checks the present state. The limit of 10 on "gone" is just enough,
  // so the last allowed frame counts.
  const std::vector<int> frames{0, 10, 10, 10, 10, 0};
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(answers[i]["frames"], frames[i]) << i << ": " << answers[i];
  // The four waits of ten frames make 40 frames, 40 / 60 s.
  EXPECT_EQ(answers.back()["time"], 0.666667);
}

TEST_F(DriverOnDemoWithPopup, WaitUntilFailsAtItsLimitWithWhatTheStateHeld) {
  // The third command gives up after its single frame and names both matches, since "gone" needs
  // every match of the path to disappear. The last has no limit of its own and gets 600 frames.
  std::vector<json> answers =
      run("wait-until text Never 12\nstate\nwait-until gone PressMe 1\nwait-until scene Other\n");
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["ok"], false);
  const std::string error = answers[0]["error"];
  for (const char* part : {"wait-until text \"Never\" did not hold within 12 frames (now frame 12, "
                           "time 0.2): the scene is \"Demo\"",
                           "\"Presses: 0\" (HUD/Counter)", "and 1 more"})
    EXPECT_NE(error.find(part), std::string::npos) << part << " is not in " << error;
  EXPECT_EQ(answers[1]["frame"], 12) << "the frames run stay run";
  EXPECT_NE(answers[2].value("error", "").find("the path still matches HUD/PressMe, Popup/PressMe"),
            std::string::npos)
      << answers[2];
  EXPECT_NE(answers[3].value("error", "").find("within 600 frames"), std::string::npos)
      << "ten seconds by default: " << answers[3];
}

TEST_F(DriverOnDemoWithPopup, TheRunFailsOnAnAnswerNotOkOrAnErrorNoExpectLogDeclared) {
  // Logs an error without throwing, so its tap is answered ok and only the log can fail the run.
  button("Grumble", "Grumble").addAction([this] {
    engine.log().error("the grumble button grumbled");
  });
  struct Case {
    const char* script;
    const char* failure;  // in the summary; empty when the run passes
  };
  // An expect-log covers every matching error of its run, before or after it, so one declaration
  // is enough for two taps. It must match at least one, and it does not excuse an answer that was
  // not ok.
  const std::vector<Case> cases{
      {"frames 1\n", ""},
      {"tap Popup/Grumble\n",
       "1 error was logged that no expect-log declared (the first: \"the grumble button "
       "grumbled\")"},
      {"expect-log grumbled\ntap Popup/Grumble\n", ""},
      {"tap Popup/Grumble\nexpect-log grumbled\ntap Popup/Grumble\n", ""},
      {"expect-log grumbled\n", "expect-log \"grumbled\" matched no error"},
      {"frames 1\ntap Nope\ntap Nope\n",
       "2 of 3 answers were not ok (the first: line 2 \"tap Nope\": no shown object matches"},
      {"tap Nope\nexpect-log grumbled\ntap Popup/Grumble\ntap Popup/Grumble\n",
       "1 of 4 answers was not ok"},
  };
  for (const Case& c : cases) {
    engine.log().takeLines();  // a run counts the lines the log still holds
    run(c.script);
    EXPECT_EQ(verdict.passed(), *c.failure == '\0') << c.script << verdict.summary();
    // An empty failure is found in any summary, so for passing runs only the check above decides.
    EXPECT_NE(verdict.summary().find(c.failure), std::string::npos)
        << c.script << " summed up as: " << verdict.summary();
  }
}

}  // namespace

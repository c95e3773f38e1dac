// The headless driver driven in-process: commands in, one JSON answer a line out.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/DemoScene.h"
#include "app/core/GameSetup.h"
#include "app/driver/Driver.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/PointerArea.h"
#include "platform/ReviewKit.h"
#include "platform/RewardedRequest.h"
#include "platform/Text.h"

namespace {

using nlohmann::json;

// Every line of out as JSON; each must be one object with a boolean "ok".
std::vector<json> answersIn(const std::string& out) {
  std::vector<json> answers;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    json answer = json::parse(line, nullptr, false);
    EXPECT_TRUE(answer.is_object() && answer.contains("ok") && answer["ok"].is_boolean())
        << "standard output holds something that is not an answer: " << line;
    answers.push_back(std::move(answer));
  }
  return answers;
}

// The "shown" entry of the snapshot with that path, or null.
json shownEntry(const json& state, const std::string& path) {
  for (const json& entry : state.at("shown"))
    if (entry.at("path") == path) return entry;
  return nullptr;
}

struct HeadlessRun {
  int status = 0;
  std::string out;
  std::string err;
  std::vector<json> answers;
};

HeadlessRun runHeadless(const std::string& script, app::Options options = {}) {
  options.mode = app::Options::Mode::Headless;
  if (options.scene.empty()) options.scene = app::kDemoSceneName;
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
constexpr double kOneFrameOfWalk = kWalkSpeed / 60 / kTrackLength;

TEST(HeadlessRun, HoldingForOneSecondWalksTheStudentUntilReleased) {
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
  EXPECT_NEAR(walked * kTrackLength, kWalkSpeed, kOneFrameOfWalk * kTrackLength);

  json& released = run.answers[5];
  EXPECT_EQ(released["time"], 2.0);
  EXPECT_EQ(shownEntry(released, "HUD/Progress")["value"], walked);
}

TEST(HeadlessRun, SnapshotListsShownObjectsDepthFirstWithTheirWidgets) {
  HeadlessRun run = runHeadless("state\n");
  ASSERT_EQ(run.answers.size(), 1u) << run.err;
  std::vector<std::string> paths;
  for (const json& entry : run.answers[0]["shown"]) paths.push_back(entry["path"]);
  const std::vector<std::string> expected{"Floor",         "Crate",       "Goal",
                                          "Student",       "Main Camera", "HUD",
                                          "HUD/PressArea", "HUD/Title",   "HUD/Counter",
                                          "HUD/Progress",  "HUD/PressMe", "HUD/PressMe/Label"};
  EXPECT_EQ(paths, expected);
  EXPECT_EQ(shownEntry(run.answers[0], "HUD/PressMe"),
            json::parse(R"({"path":"HUD/PressMe","interactable":true})"));
  EXPECT_EQ(shownEntry(run.answers[0], "HUD/Title")["text"], "Hall Pass \xF0\x9F\x8E\x92");
  EXPECT_NE(run.out.find("\xF0\x9F\x8E\x92"), std::string::npos) << "UTF-8 must stay as is";
}

TEST(HeadlessRun, TapAndTapTextPressTheButtonAndShowItsEffectAtOnce) {
  HeadlessRun run = runHeadless(
      "tap HUD/PressMe\nstate\ntap PressMe\ntap-text \"Press me\"\ntap-text Press me\nstate\n");
  ASSERT_EQ(run.answers.size(), 6u) << run.err;
  EXPECT_EQ(run.answers[0],
            json::parse(R"({"ok":true,"button":"HUD/PressMe","frames":1,"time":0.016667})"));
  EXPECT_EQ(shownEntry(run.answers[1], "HUD/Counter")["text"], "Presses: 1");
  for (int i : {2, 3, 4}) EXPECT_EQ(run.answers[i]["ok"], true) << run.answers[i];
  EXPECT_EQ(shownEntry(run.answers[5], "HUD/Counter")["text"], "Presses: 4");
  EXPECT_EQ(run.answers[5]["frame"], 4);
}

TEST(HeadlessRun, CommentsAndBlankLinesGetNoAnswerAndQuitEndsTheRun) {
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
  std::ofstream(path) << "frames 3\n";
  app::Options options;
  options.script = path;
  HeadlessRun run = runHeadless("frames 100\n", options);
  ASSERT_EQ(run.answers.size(), 1u) << run.err;
  EXPECT_EQ(run.answers[0]["frames"], 3);
  std::remove(path.c_str());

  options.script = testing::TempDir() + "no-such-script.txt";
  HeadlessRun missing = runHeadless("state\n", options);
  EXPECT_NE(missing.status, 0);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("no-such-script.txt"), std::string::npos) << missing.err;
}

// The demo scene plus a popup with more buttons: a second PressMe, a locked button, a
// hidden one, one whose press throws and one whose label holds a '#'.
class DriverOnDemoWithPopup : public testing::Test {
 protected:
  DriverOnDemoWithPopup() {
    app::registerDemoScene(engine.scenes());
    engine.loadSceneNow(app::kDemoSceneName);
    popup = &engine.create("Popup");
    button("PressMe", "Again");
    button("Locked", "Locked").setInteractable(false);
    button("Hidden", "Hidden").gameObject().setActive(false);
    button("Boom", "Boom").addAction([] { throw std::runtime_error("the boom button broke"); });
    button("Numbered", "Take #1 ");
    engine.log().takeLines();
  }

  platform::Button& button(const char* name, const char* label) {
    platform::GameObject& object = engine.create(name, popup);
    auto& b = object.addComponent<platform::Button>();
    engine.create("Label", &object).addComponent<platform::Text>().text = label;
    return b;
  }

  std::vector<json> run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    app::runDriver(engine, in, out);
    return answersIn(out.str());
  }

  platform::Engine engine{platform::EngineConfig{}};
  platform::GameObject* popup = nullptr;
};

TEST_F(DriverOnDemoWithPopup, FailingCommandsSayWhyAndTheRunGoesOn) {
  struct Case {
    const char* command;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"jump", "unknown command \"jump\""},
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
  };
  std::string script;
  for (const Case& c : cases) script += std::string(c.command) + "\n";
  std::vector<json> answers = run(script + "tap Popup/PressMe\n");
  ASSERT_EQ(answers.size(), cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(answers[i]["ok"], false) << cases[i].command;
    EXPECT_NE(answers[i].value("error", "").find(cases[i].reason), std::string::npos)
        << cases[i].command << " answered " << answers[i];
  }
  EXPECT_EQ(answers.back()["ok"], true) << answers.back();
}

TEST_F(DriverOnDemoWithPopup, AButtonThatThrowsIsLoggedAndTheFrameGoesOn) {
  std::vector<json> answers = run("tap Popup/Boom\nlog\ntap Popup/PressMe\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["ok"], true) << answers[0];
  EXPECT_EQ(answers[0]["frames"], 1);
  const json& lines = answers[1]["lines"];
  ASSERT_EQ(lines.size(), 1u) << lines;
  EXPECT_EQ(lines[0]["level"], "error");
  const std::string text = lines[0]["text"];
  for (const char* part : {"a button action", "platform::Button", "\"Popup/Boom\"",
                           "std::runtime_error: the boom button broke"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing from: " << text;
  EXPECT_EQ(answers[2]["ok"], true) << answers[2];
}

TEST_F(DriverOnDemoWithPopup, QuotedTextKeepsHashesAndBlanks) {
  std::vector<json> answers = run("tap-text \"Take #1 \"\ntap-text Take #1\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["button"], "Popup/Numbered") << answers[0];
  EXPECT_EQ(answers[1]["ok"], false) << "unquoted, the '#' starts a comment: " << answers[1];
}

TEST_F(DriverOnDemoWithPopup, TapTextPressesTheInnermostButtonAroundTheText) {
  popup->addComponent<platform::Button>();
  std::vector<json> answers = run("tap-text Again\n");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["button"], "Popup/PressMe") << answers[0];
}

TEST_F(DriverOnDemoWithPopup, HoldNeedsExactlyOneShownPressArea) {
  engine.create("Backdrop", popup).addComponent<platform::PointerArea>();
  EXPECT_NE(run("hold\n").at(0).value("error", "").find("2 press areas"), std::string::npos);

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
  EXPECT_EQ(answers[0]["events"], json::parse(R"([{"name":"level_start",
            "params":[["level",3],["mode","caf\u00e9"]]}])"));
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
  run("ads ready yes\n");
  engine.ads().showRewarded(request, -1);
  int reviewError = 0;
  engine.review().requestReview(
      [&](platform::ReviewResult result, platform::ReviewInfo) { reviewError = result.errorCode; });
  engine.step(1.0f / 60);
  EXPECT_EQ(rewards, 0) << "the advert was set to close without a reward";
  EXPECT_EQ(reviewError, 1);
}

}  // namespace

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDirectory.h"

// Runs the real executable off screen and looks at what it drew for the demo scene.
namespace {

struct Png {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

  // The pixel at fractions of the width and height from the top left.
  const unsigned char* at(float fx, float fy) const {
    const int x = static_cast<int>(fx * static_cast<float>(width));
    const int y = static_cast<int>(fy * static_cast<float>(height));
    return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
  }
};

struct Outcome {
  int status = -1;
  Png png;
};

Outcome screenshot(const std::string& extraArgs) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("hallpass-screenshot-" + std::to_string(getpid()) + ".png");
  std::filesystem::remove(file);
  // Mesa's drivers keep allocations to the end of the process, which the leak checker of a
  // sanitizer build would count against us.
  const std::string command =
      std::string("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 '") + HALLPASS_EXE +
      "' --screenshot '" + file.string() + "' --frames 5 " + extraArgs + " 2>&1";
  Outcome run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  int channels = 0;
  run.png.pixels.reset(
      stbi_load(file.string().c_str(), &run.png.width, &run.png.height, &channels, 3));
  std::filesystem::remove(file);
  return run;
}

std::string describe(const unsigned char* p) {
  return "rgb(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) +
         ")";
}

bool isBlue(const unsigned char* p) { return p[2] > 150 && p[2] > p[0] + 80 && p[2] > p[1] + 60; }
bool isGreen(const unsigned char* p) { return p[1] > 130 && p[1] > p[0] + 80 && p[1] > p[2] + 60; }

class DemoScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoScreenshot, ShowsTheStudentInTheMiddleAndTheButtonAtTheBottomAtAnyPortraitSize) {
  const std::string size = GetParam();
  const Outcome run = screenshot("--scene Demo --size " + size);
  ASSERT_EQ(run.status, 0) << "hallpass --screenshot failed; its output is above";
  ASSERT_TRUE(run.png.pixels) << "no readable PNG was written";
  EXPECT_EQ(std::to_string(run.png.width) + "x" + std::to_string(run.png.height), size);

  // The student capsule stands in the middle of the view, a little below the centre.
  const unsigned char* student = run.png.at(0.5f, 0.58f);
  EXPECT_TRUE(isBlue(student)) << "the student should be blue there, not " << describe(student);
  // The "Press me" button is centred on anchor (0.5, 0.1), 360x120 of 720 wide: its top
  // middle and its left part are green around the label.
  for (const auto& [fx, fy] : {std::pair{0.5f, 0.86f}, std::pair{0.28f, 0.9f}}) {
    const unsigned char* button = run.png.at(fx, fy);
    EXPECT_TRUE(isGreen(button)) << "the button should be green at (" << fx << ", " << fy
                                 << "), not " << describe(button);
  }
  // Above the button and below the progress bar is floor, neither blue nor green.
  const unsigned char* floor = run.png.at(0.5f, 0.83f);
  EXPECT_FALSE(isGreen(floor) || isBlue(floor)) << describe(floor);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DemoScreenshot, ::testing::Values("720x1280", "450x800"));

TEST(Screenshot, TheStudentsRoundOutlineIsSmoothedNotStepped) {
  const Outcome run = screenshot("--scene Demo --size 720x1280");
  ASSERT_TRUE(run.png.pixels) << "no readable PNG was written";
  const auto distance = [](const unsigned char* a, const unsigned char* b) {
    float sum = 0;
    for (int c = 0; c < 3; ++c) sum += static_cast<float>((a[c] - b[c]) * (a[c] - b[c]));
    return std::sqrt(sum);
  };
  const auto pixel = [&](int x, int y) { return run.png.pixels.get() + (y * 720 + x) * 3; };
  // Rows across the left of the capsule's upper cap, from the floor at x = 250 inwards: where
  // the outline is smoothed, the first pixel off the floor's colour is a blend of the floor
  // and the capsule; drawn in hard steps, it is the capsule's colour already.
  int blended = 0, rows = 0;
  for (int y = 640; y < 720; y += 2, ++rows) {
    const unsigned char* floor = pixel(250, y);
    int x = 250;
    while (x < 360 && distance(pixel(x, y), floor) < 12) ++x;
    const float share =
        distance(pixel(x, y), floor) / std::max(1.0f, distance(pixel(x + 3, y), floor));
    if (share > 0.1f && share < 0.9f) ++blended;
  }
  EXPECT_GE(blended * 2, rows) << blended << " of " << rows << " rows cross a blended outline";
}

Png loadPng(const std::string& file) {
  Png png;
  int channels = 0;
  png.pixels.reset(stbi_load(file.c_str(), &png.width, &png.height, &channels, 3));
  return png;
}

int runQuietly(const std::string& command) {
  const int raw = std::system(("ASAN_OPTIONS=detect_leaks=0 " + command + " 2>&1").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(Screenshot, ADriverSessionShootsTheSamePictureAsTheScreenshotModeAtTheSameFrame) {
  testing_support::TempDirectory dir;
  const std::string exe = std::string("'") + HALLPASS_EXE + "'";
  ASSERT_EQ(
      runQuietly(exe + " --screenshot '" + dir.file("/mode.png") +
                 "' --frames 7 --scene Demo --size 450x800 --save-dir '" + dir.file("/mode") + "'"),
      0);
  std::ofstream(dir.file("/shoot.txt"))
      << "frames 3\nscreenshot " << dir.file("/early.png") << "\nframes 4\nscreenshot "
      << dir.file("/driver.png") << "\n";
  ASSERT_EQ(runQuietly(exe + " --headless --scene Demo --size 450x800 --save-dir '" +
                       dir.file("/driver") + "' --script '" + dir.file("/shoot.txt") + "' > '" +
                       dir.file("/answers.txt") + "'"),
            0);
  std::ifstream answersFile(dir.file("/answers.txt"));
  std::vector<std::string> answers;
  for (std::string line; std::getline(answersFile, line);) answers.push_back(line);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_NE(answers[3].find("\"width\":450,\"height\":800,\"frame\":7"), std::string::npos)
      << answers[3];

  const Png mode = loadPng(dir.file("/mode.png"));
  const Png driver = loadPng(dir.file("/driver.png"));
  ASSERT_TRUE(mode.pixels && driver.pixels);
  ASSERT_EQ(driver.width, 450);
  ASSERT_EQ(driver.height, 800);
  ASSERT_EQ(mode.width, driver.width);
  ASSERT_EQ(mode.height, driver.height);
  const std::size_t bytes = static_cast<std::size_t>(mode.width) * mode.height * 3;
  EXPECT_TRUE(std::equal(mode.pixels.get(), mode.pixels.get() + bytes, driver.pixels.get()))
      << "the driver's picture of frame 7 differs from the screenshot mode's";
}

// The screenshot mode draws every frame, so by the seventh a still screen's widgets come from
// the widget layer; the driver draws them once, directly (on scenes that draw the same at a
// frame either way, which the corridor does not). The two may differ
// by rounding where a widget lets the scene through (the layer holds 8-bit premultiplied colours),
// by no more.
TEST(Screenshot, StillWidgetsLaidFromTheLayerLookAsIfDrawnDirectly) {
  for (const char* scene : {"Scenes/Onboarding", "Demo"}) {
    SCOPED_TRACE(scene);
    testing_support::TempDirectory dir;
    const std::string exe = std::string("'") + HALLPASS_EXE + "'";
    const std::string common = std::string(" --scene ") + scene + " --size 450x800 --save-dir '";
    ASSERT_EQ(runQuietly(exe + " --screenshot '" + dir.file("/layer.png") + "' --frames 7" +
                         common + dir.file("/mode") + "'"),
              0);
    std::ofstream(dir.file("/shoot.txt")) << "frames 7\nscreenshot " << dir.file("/direct.png");
    ASSERT_EQ(runQuietly(exe + " --headless" + common + dir.file("/driver") + "' --script '" +
                         dir.file("/shoot.txt") + "' > /dev/null"),
              0);
    const Png layer = loadPng(dir.file("/layer.png"));
    const Png direct = loadPng(dir.file("/direct.png"));
    ASSERT_TRUE(layer.pixels && direct.pixels);
    ASSERT_EQ(layer.width, direct.width);
    ASSERT_EQ(layer.height, direct.height);
    const std::size_t bytes = static_cast<std::size_t>(layer.width) * layer.height * 3;
    int largest = 0;
    for (std::size_t i = 0; i < bytes; ++i)
      largest = std::max(largest, std::abs(layer.pixels.get()[i] - direct.pixels.get()[i]));
    EXPECT_LE(largest, 3) << "a channel differs by " << largest << " of 255";
  }
}

bool samePixels(const Png& a, const Png& b) {
  return a.width == b.width && a.height == b.height &&
         std::equal(a.pixels.get(),
                    a.pixels.get() + static_cast<std::size_t>(a.width) * a.height * 3,
                    b.pixels.get());
}

// The driver keeps its renderer from shot to shot and draws only when it shoots: two shots of
// a frame draw the widgets directly, then into the layer. After a change to some widgets the
// next shot draws the layer again only where they were and are; its picture must be the one
// a layer drawn whole gives at the same frame, to the bit.
TEST(Screenshot, ALayerDrawnAgainWhereSomeWidgetsChangedIsTheLayerDrawnWhole) {
  struct Change {
    const char* what;
    const char* commands;
  };
  for (const Change& change : {Change{"the counter's text", "tap HUD/PressMe\n"},
                               Change{"the bar's fill", "hold\nframes 20\nrelease\nframes 1\n"}}) {
    SCOPED_TRACE(change.what);
    testing_support::TempDirectory dir;
    const auto run = [&](const std::string& name, const std::string& script) {
      std::ofstream(dir.file("/" + name + ".txt")) << script;
      return runQuietly(std::string("'") + HALLPASS_EXE +
                        "' --headless --scene Demo --size 450x800 --save-dir '" +
                        dir.file("/" + name) + "' --script '" + dir.file("/" + name + ".txt") +
                        "' > /dev/null");
    };
    const auto shot = [&](const char* name) { return "screenshot " + dir.file(name) + "\n"; };
    ASSERT_EQ(run("updated", "frames 3\n" + shot("/before.png") + shot("/layer.png") +
                                 change.commands + shot("/updated.png")),
              0);
    ASSERT_EQ(run("whole", std::string("frames 3\n") + change.commands + shot("/direct.png") +
                               shot("/whole.png")),
              0);
    const Png updated = loadPng(dir.file("/updated.png"));
    const Png direct = loadPng(dir.file("/direct.png"));
    const Png whole = loadPng(dir.file("/whole.png"));
    ASSERT_TRUE(updated.pixels && direct.pixels && whole.pixels);
    ASSERT_FALSE(samePixels(direct, whole))
        << "the layer's rounding should show somewhere, or the picture cannot tell the layer "
           "from widgets drawn directly";
    EXPECT_TRUE(samePixels(updated, whole))
        << (samePixels(updated, direct) ? "the widgets were drawn directly"
                                        : "the layer drawn again in part differs from it whole");
  }
}

TEST(Screenshot, AScreensPreviewIsDrawnLitInItsPictureInPlaceOfTheStagesSign) {
  testing_support::TempDirectory dir;
  std::ofstream(dir.file("/bully.txt"))
      << "frames 3\ndebug \"C1 - BullyQuestion (step 161) \"\n"
      << "wait-until scene Scenes/GameScene 300\nframes 2\nhold\n"
      << "wait-until shown Screens/BullyQuestionUI 1500\nrelease\nwait 1\nscreenshot "
      << dir.file("/bully.png") << "\n";
  ASSERT_EQ(
      runQuietly(std::string("'") + HALLPASS_EXE + "' --headless --size 720x1280 --save-dir '" +
                 dir.file("/saves") + "' --script '" + dir.file("/bully.txt") + "' > '" +
                 dir.file("/answers.txt") + "'"),
      0);
  const Png shot = loadPng(dir.file("/bully.png"));
  ASSERT_TRUE(shot.pixels) << "no readable PNG was written";
  // The bully's red jumper stands in the middle of the stage (340 units wide, its top 130 units
  // below the card's, which is centred), where the sign's yellow face would be without it; lit,
  // so neither dark nor washed out.
  const unsigned char* jumper = shot.at(0.5f, 0.37f);
  EXPECT_TRUE(jumper[0] > 150 && jumper[1] < 90 && jumper[2] < 90)
      << "the bully's red should show there, not " << describe(jumper);
  // Beside it, the stage's own pink shows through the clear picture.
  const unsigned char* stage = shot.at(0.5f - 130.0f / 720, 0.37f);
  EXPECT_TRUE(stage[0] > 220 && stage[1] > 190 && stage[2] > 190) << describe(stage);
}

TEST(Screenshot, AnUnknownSceneFailsWithoutWritingAPicture) {
  const Outcome run = screenshot("--scene NoSuchScene");
  EXPECT_NE(run.status, 0);
  EXPECT_FALSE(run.png.pixels);
}

}  // namespace

#pragma once
// Scenes as the game builds them — each with the scene shell: a catalog tagged "Settings", a
// store tagged "GameData" with its debug page — over a temporary save folder, from a small
// pack: a Nerd line of one level, a Cool line of four, and four outdoor scenes.
#include <gtest/gtest.h>

#include <functional>

#include "TempDirectory.h"
#include "data/ContentPack.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "flow/StartController.h"
#include "platform/Engine.h"
#include "services/SceneShell.h"

namespace testing_support {

class FlowFixture : public ::testing::Test {
 protected:
  FlowFixture() : engine(platform::EngineConfig{1, dir.path(), true}) {
    nerd1.LevelTitle = "Nerd Level 1";
    nerd1.ProfileType = Vantorel::Helpers::ProfileType::Nerd;
    for (auto [step, type] : {std::pair{10, Vantorel::Helpers::StopType::Question},
                              {5, Vantorel::Helpers::StopType::Chance},
                              {20, Vantorel::Helpers::StopType::ChapterCompleted}}) {
      Vantorel::Content::StopPoint stop;
      stop.Step = step;
      stop.StopType = type;
      nerd1.StopPoints.push_back(stop);
    }
    cool1 = nerd1;
    cool1.LevelTitle = "Cool Level 1";
    cool1.ProfileType = Vantorel::Helpers::ProfileType::Cool;
    pack.SchoolLevelsForMale = pack.SchoolLevelsForFemale = {&nerd1, &cool1};
    // The rest of the Cool line: a level of one stop point each.
    for (int level = 2; level <= 4; ++level) {
      auto& chapter = pack.chapters.emplace_back();
      chapter.LevelTitle = "Cool Level " + std::to_string(level);
      chapter.ProfileType = Vantorel::Helpers::ProfileType::Cool;
      chapter.StopPoints.resize(1);
      chapter.StopPoints[0].Step = 20;
      chapter.StopPoints[0].StopType = Vantorel::Helpers::StopType::ChapterCompleted;
      pack.SchoolLevelsForMale.push_back(&chapter);
      pack.SchoolLevelsForFemale.push_back(&chapter);
    }
    pack.catalog.OutdoorScenes = {"Scenes/Outdoor-1", "Scenes/Outdoor-2", "Scenes/Outdoor-3",
                                  "Scenes/Outdoor-4"};
    addScene(data::kStartScene, [](platform::Engine& e) {
      e.create("Start").addComponent<Vantorel::Managers::StartController>();
    });
    addScene(data::kOnboardingScene, {});
    addScene(data::kGameScene, {});
    for (const auto& name : pack.catalog.OutdoorScenes) addScene(name, {});
  }

  // A scene with the shell; `more` adds what the test needs.
  void addScene(const std::string& name, std::function<void(platform::Engine&)> more) {
    engine.scenes().add(name, [this, more](platform::Engine& e) {
      services::createSceneShell(e, pack);
      if (more) more(e);
    });
  }

  Vantorel::Managers::GameDataController& store() {
    return *engine.findComponentWithTag<Vantorel::Managers::GameDataController>(data::kGameDataTag);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60);
  }

  TempDirectory dir;
  data::ContentPack pack;
  Vantorel::Content::Chapter& nerd1 = pack.chapters.emplace_back();
  Vantorel::Content::Chapter& cool1 = pack.chapters.emplace_back();
  platform::Engine engine;
};

}  // namespace testing_support

#pragma once
// Scenes as the game builds them — a catalog tagged "Settings", a store tagged "GameData"
// with its debug page — over a temporary save folder, with a small chapter line.
#include <gtest/gtest.h>

#include <functional>

#include "TempDirectory.h"
#include "data/Chapter.h"
#include "data/GameDataController.h"
#include "data/Settings.h"
#include "flow/StartController.h"
#include "platform/Engine.h"
#include "services/GameDataDebugPage.h"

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
    addScene("Scenes/Start", [](platform::Engine& e) {
      e.create("Start").addComponent<Vantorel::Managers::StartController>();
    });
    for (const char* name : {"Scenes/Onboarding", "Scenes/GameScene", "Scenes/Outdoor-1",
                             "Scenes/Outdoor-2", "Scenes/Outdoor-3", "Scenes/Outdoor-4"})
      addScene(name, {});
  }

  // A scene with the catalog, the store and its page; `more` adds what the test needs.
  void addScene(const std::string& name, std::function<void(platform::Engine&)> more) {
    engine.scenes().add(name, [this, more](platform::Engine& e) {
      auto& catalog = e.create("Settings");
      catalog.setTag("Settings");
      auto& settings = catalog.addComponent<Vantorel::Managers::Settings>();
      settings.SchoolLevelsForMale = settings.SchoolLevelsForFemale = {&nerd1, &cool1};
      settings.OutdoorScenes = outdoorScenes;
      auto& data = e.create("GameData");
      data.setTag("GameData");
      data.addComponent<Vantorel::Managers::GameDataController>();
      data.addComponent<Vantorel::Managers::GameDataDebugPage>();
      if (more) more(e);
    });
  }

  Vantorel::Managers::GameDataController& store() {
    return *engine.findWithTag("GameData")->getComponent<Vantorel::Managers::GameDataController>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60);
  }

  TempDirectory dir;
  Vantorel::Content::Chapter nerd1, cool1;
  std::vector<std::string> outdoorScenes = {"Scenes/Outdoor-1", "Scenes/Outdoor-2",
                                            "Scenes/Outdoor-3", "Scenes/Outdoor-4"};
  platform::Engine engine;
};

}  // namespace testing_support

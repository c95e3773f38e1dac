/*
 * Fills a page of the kit's debug panel with buttons that change the saved game: wipe it, unlock
 * the characters or jump to a stop. onStart finds the store and the settings, adds the general
 * buttons, then adds one button per stop point of the selected profile's levels. Entries go
 * through addInfo and addButton, which keep their ids in entries_ for onDestroy to remove.
 */
#include "services/GameDataDebugPage.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/AdsKit.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void GameDataDebugPage::addInfo(const std::string& text) {
  entries_.push_back(engine().ads().debugPanel().addInfo(text, kPage));
}

void GameDataDebugPage::addButton(const std::string& label, std::function<void()> action) {
  entries_.push_back(engine().ads().debugPanel().addButton(label, std::move(action), kPage));
}

void GameDataDebugPage::onStart() {
  store_ = gameObject().getComponent<Managers::GameDataController>();
  auto* settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  if (!store_ || !settings)
    throw std::logic_error(
        "the \"Game Data\" debug page needs the game data store on its own object and a "
        "catalog tagged \"Settings\"; add both to the scene's builder");
  store_->Settings = settings;
  // A local copy lets the actions capture the store itself instead of this page.
  auto* store = store_;
  addInfo("-general-");
  addButton("Remove All Game Data", [store] {
    store->RemoveAllGame();
    store->engine().loadScene(data::kStartScene);
  });
  addButton("Unlock All Characters", [store] {
    store->UnlockAllCharacters();
    store->engine().loadScene(data::kStartScene);
  });
  // The list is made once, for the profile selected at this moment; a later change of profile
  // doesn't rebuild it.
  const auto& selected = *store_->SelectedProfile;
  addInfo("-" + lowerCase(Helpers::toString(selected.ProfileType)) + "-" +
          (selected.Male ? "male" : "female") + "-settings-");
  const auto line = settings->levelsOf(selected.ProfileType, selected.Male);
  for (std::size_t i = 0; i < line.size(); ++i) {
    addInfo("-" + lowerCase(line[i]->LevelTitle) + "-");
    int position = 0;
    for (const auto& stop : line[i]->StopPoints) {
      // Step is the distance from the stop before, and the sum restarts with each level: steps of
      // 10, 5 and 8 give positions 10, 15 and 23.
      position += stop.Step;
      AddBtn(static_cast<int>(i), Helpers::toString(stop.StopType), position);
    }
  }
}

// Label and jump both use two steps less than the stop's position: a stop at 15 in the first level
// reads "C0", "(step 13)" and goes to 13.
void GameDataDebugPage::AddBtn(int chapterIndex, const std::string& stop, int step) {
  auto* store = store_;
  addButton("C" + std::to_string(chapterIndex) + " - " + stop + " (step " +
                std::to_string(step - 2) + ") ",
            [store, chapterIndex, step] { store->GoTo(chapterIndex, step - 2); });
}

void GameDataDebugPage::onDestroy() {
  // Entries left on the panel would keep buttons that still call the store they captured.
  for (auto id : entries_) engine().ads().debugPanel().remove(id);
  entries_.clear();
}

}  // namespace Vantorel::Managers

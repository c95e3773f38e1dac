#pragma once
// The debug panel's "Game Data" page for testers: wipe all saved data, unlock every profile,
// and jump to any stop point of the selected profile's levels. It sits beside the scene's
// game data store, fills the page when the store starts, and takes its entries with it when
// it goes, so the page never holds buttons of a store that no longer exists.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/DebugPanel.h"

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class GameDataDebugPage : public platform::ComponentOf<GameDataDebugPage> {
 public:
  static constexpr const char* kPage = "Game Data";

  // A jump button for a stop point of chapter `chapterIndex` at position `step`: labelled
  // "C<i> - <stop> (step <step - 2>) " and landing where the label says.
  void AddBtn(int chapterIndex, const std::string& stop, int step);

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void addInfo(const std::string& text);
  void addButton(const std::string& label, std::function<void()> action);

  Managers::GameDataController* store_ = nullptr;
  std::vector<platform::DebugPanel::EntryId> entries_;
};

}  // namespace Vantorel::Managers

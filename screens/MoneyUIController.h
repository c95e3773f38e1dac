#pragma once
// The money display on the heads-up display: the device-wide money amount, shown on the first
// frame and again whenever it changes. In a development build a press on it opens the debug
// panel.
#include <cstdint>

#include "platform/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class GameDataController;
class Settings;

class MoneyUIController : public platform::ComponentOf<MoneyUIController> {
 public:
  // Scene.
  platform::Text* MoneyAmountValue = nullptr;
  platform::Button* Button = nullptr;  // the display itself

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  std::int32_t MoneyAmount = -1;
  Managers::Settings* Settings = nullptr;
  Managers::GameDataController* GameDataController = nullptr;
};

}  // namespace Vantorel::Managers

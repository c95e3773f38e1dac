#pragma once
// The detention marks on the heads-up display: three slots, of which 3 - Punishment show the
// detention icon. It follows the selected profile's allowance every frame; a mark added is
// punched, a mark taken away refills the slots quietly. A count above 3 (an allowance below
// 0) keeps what the slots showed.
#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace platform {
class Image;
}

namespace Vantorel::Managers {

class GameDataController;

class DetentionUIController : public platform::ComponentOf<DetentionUIController> {
 public:
  // Scene.
  platform::Picture PlaceHolderIcon;
  platform::Picture DetentionIcon;
  platform::Image* DetentionImageSlot1 = nullptr;
  platform::Image* DetentionImageSlot2 = nullptr;
  platform::Image* DetentionImageSlot3 = nullptr;

  // Shows newDetentionCount marks, punching the newest when marks were added.
  void SetDetentionUI(std::int32_t newDetentionCount);
  std::int32_t lastDetentionCount() const { return LastDetentionCount; }

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  // 3 - the selected profile's allowance, or none without a Punishment entry.
  bool detentionCount(std::int32_t& count) const;
  void fill(platform::Image* slot);
  void emptyAll();

  Managers::GameDataController* GameDataController = nullptr;
  std::int32_t LastDetentionCount = 0;
  platform::Color defaultColor = platform::Color::white();
  platform::Color whiteColor = platform::Color::white();
};

}  // namespace Vantorel::Managers

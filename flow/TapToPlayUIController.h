#pragma once
// A blinking tap-to-play prompt: the picture's and the text's alpha pulse between about 0.2
// and 0.7 at one alpha unit per second; the direction follows the picture alone.
#include "platform/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class TapToPlayUIController : public platform::ComponentOf<TapToPlayUIController> {
 public:
  platform::Image* BackImage = nullptr;
  platform::Text* Text = nullptr;
  bool FadeIn = true;

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace Vantorel::Managers

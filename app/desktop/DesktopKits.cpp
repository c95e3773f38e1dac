/*
 * Joins the engine's kits to the desktop's sound and haptic flash, and to windows drawn in the
 * game. The feedback and advert parts apply only if the engine holds the kit class cast to.
 */
#include "app/desktop/DesktopKits.h"

#include <memory>

#include "app/core/ContentFolder.h"
#include "app/desktop/HapticFlash.h"
#include "app/desktop/SdlSoundKit.h"
#include "platform/AdvertOverlay.h"
#include "platform/DialogReviewKit.h"
#include "platform/EffectsFeedbackKit.h"
#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "screens/GameStyle.h"

namespace app {

void setUpDesktopKits(platform::Engine& engine, const Options& options, HapticFlash& flash) {
  if (auto* feedbacks = dynamic_cast<platform::EffectsFeedbackKit*>(&engine.feedbacks())) {
    feedbacks->setSoundKit(std::make_unique<SdlSoundKit>(contentDirFor(options), engine.log()));
    // The kit keeps a reference to flash, not a copy, so flash must outlive every pulse the kit
    // can send.
    feedbacks->setHapticPulse([&flash] { flash.pulse(); });
  }
  engine.setReviewKit(std::make_unique<platform::DialogReviewKit>(engine, screens::gameStyle()));
  // The window has no advert network: a rewarded advert is a countdown over the game.
  if (auto* ads = dynamic_cast<platform::HeadlessAdsKit*>(&engine.ads()))
    ads->setAdvertWindow([&engine](std::function<void(bool)> finished) {
      platform::openAdvertOverlay(engine, screens::gameStyle(), std::move(finished));
    });
}

}  // namespace app

#pragma once
// What the window gives the game's kits: its speaker for the sounds, the edge flash for the
// haptic pulses, and the store review and the rewarded adverts as in-game windows (the desktop
// has no store and no advert network).
#include "app/core/Options.h"

namespace platform {
class Engine;
}

namespace app {

class HapticFlash;

void setUpDesktopKits(platform::Engine& engine, const Options& options, HapticFlash& flash);

}  // namespace app

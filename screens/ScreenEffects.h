#pragma once
// The effects every encounter screen shares. Each is bound to its object: a tween dies with
// its target, a held-back button is shown by a routine of the screen's own component, so
// closing the screen ends them all.
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "platform/Weak.h"

namespace platform {
class GameObject;
}

namespace screens {

// The opening punch of a screen's panel: its scale swings by 0.1 about its start over 0.7 s
// (vibrato 7, elasticity 1) and settles back.
platform::Tween playOpeningPunch(platform::GameObject& panel);
// The endless pulse of an advert button: to 1.1 times its scale over 1 s and back over 1 s.
platform::Tween playAdvertPulse(platform::GameObject& button);
// Seconds a decline (or second) button stays hidden after its screen opens.
inline constexpr double kHeldBackSeconds = 2.0;
// Seconds it then takes to fade in; it can be pressed from its first shown frame.
inline constexpr double kHeldBackFadeSeconds = 0.25;
// The one look of every held-back button: hidden now, shown after seconds with its plate and
// label fading in from clear to their own colours. Start it on the screen's component
// (startRoutine, or co_await it in a routine of the component), so hiding the screen stops it;
// stopped mid-fade, it leaves the colours as they were. A button gone meanwhile is left alone.
platform::Routine showAfterHoldingBack(platform::Weak<platform::GameObject> button,
                                       double seconds = kHeldBackSeconds);
// The layer of 3D previews, drawn inside their screens by the preview camera; a preview goes
// there with all its descendants (GameObject::setLayerRecursively).
inline constexpr int kPreviewLayer = 8;

}  // namespace screens

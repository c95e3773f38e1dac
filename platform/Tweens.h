#pragma once
// The tweens the screens use. Each factory makes a tween on the target's engine; it first
// runs in that frame's tween pass and reads its start values then (see TweenRunner.h), and
// it dies with the target. Handles and loops: Tween.h. Below, p = elapsed / duration of one
// loop, from 0 to 1.
//
// - To-tweens (scaleTo, moveTo, moveLocalTo, moveLocalX):
//     value = start + (end − start) · ease(p), exactly end at p = 1.
// - punchScale: the scale swings about its start and settles back on it:
//     scale = start + strength · s(p),  s(p) = sin(p · vibrato · π) · (1 − p),
//   with s multiplied by elasticity where it is negative (the swings past the start). So
//   vibrato counts half-swings, the first one along strength; the offset never exceeds
//   strength; elasticity 0 never goes below the start; p = 1 gives exactly the start.
//   vibrato below 1 counts as 1; elasticity is held to [0, 1].
// - shakePosition (local position): the object runs in straight lines through vibrato
//   points, evenly spaced in time (duration / (vibrato + 1) apart), and back to the start:
//     point k = start + strength ⊙ direction_k · fade_k,  k = 1 … vibrato,
//     fade_k = 1 − k / (vibrato + 1) when fading out, else 1.
//   direction_1 is a uniformly random unit vector; direction_k+1 is the opposite of
//   direction_k turned by a random angle of 0 to randomness degrees about a random axis
//   perpendicular to it. All are drawn from the engine's seeded random numbers at the first
//   run, so a seed replays the same shake (and so do its loops and restarts). Snapping
//   rounds every position but the last to whole units; the last is exactly the start.
//   vibrato below 1 counts as 1; randomness is held to [0, 180].
#include "platform/Math.h"
#include "platform/Tween.h"

namespace platform {

class Engine;
class GameObject;

Tween punchScale(GameObject& target, Vec3 strength, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween shakePosition(GameObject& target, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

Tween scaleTo(GameObject& target, Vec3 scale, float duration);
// To a world position.
Tween moveTo(GameObject& target, Vec3 position, float duration);
Tween moveLocalTo(GameObject& target, Vec3 localPosition, float duration);
// Only the local x changes: y and z stay free for others to set meanwhile.
Tween moveLocalX(GameObject& target, float x, float duration);

// An empty sequence, to fill in the frame it is made (see Sequence in Tween.h).
Sequence sequence(Engine& engine);

}  // namespace platform

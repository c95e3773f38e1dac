/*
 * Keeps cameras in the order they were added and scans them for the live one; with none added,
 * that is null.
 */
#include "platform/CameraBrain.h"

#include <algorithm>

#include "platform/VirtualCamera.h"

namespace platform {

VirtualCamera* CameraBrain::live() const {
  VirtualCamera* best = nullptr;
  // On a tie the later camera wins: priorities 10, 20, 20 give the third.
  for (VirtualCamera* c : cameras_)
    if (!best || c->priority() >= best->priority()) best = c;
  return best;
}

void CameraBrain::add(VirtualCamera& camera) {
  // Adding a camera again moves it to the end, so it is listed once and wins ties.
  remove(camera);
  cameras_.push_back(&camera);
}

void CameraBrain::remove(VirtualCamera& camera) {
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

}  // namespace platform

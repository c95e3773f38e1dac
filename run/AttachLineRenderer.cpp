/*
 * Casts one ray per update and keeps its result in line.
 */
#include "run/AttachLineRenderer.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"

namespace Vantorel::Managers {

namespace {
constexpr int kPreviewLayer = 8;
constexpr platform::Color kYellow{1, 0.92f, 0.016f, 1};
}  // namespace

void AttachLineRenderer::onUpdate() {
  const auto& transform = gameObject().transform();
  const platform::Vec3 from = transform.position();
  // The mask has every bit set but bit 8, so the ray passes through that layer.
  const auto hit = engine().physics().raycast(
      from, transform.forward(), std::numeric_limits<float>::infinity(), ~(1 << kPreviewLayer));
  // Cleared before the early return, so a miss leaves no line from an earlier frame.
  line.reset();
  if (!hit) return;
  line = Line{from, hit->point, kYellow};
  engine().log().info("Did Hit");
}

}  // namespace Vantorel::Managers

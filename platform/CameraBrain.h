#pragma once
#include <vector>

namespace platform {

class VirtualCamera;

// Decides the live virtual camera: the shown, enabled one with the highest priority; among
// equals, the one enabled last.
class CameraBrain {
 public:
  VirtualCamera* live() const;
  const std::vector<VirtualCamera*>& cameras() const { return cameras_; }

  void add(VirtualCamera& camera);
  void remove(VirtualCamera& camera);

 private:
  std::vector<VirtualCamera*> cameras_;
};

}  // namespace platform

#pragma once
#include <array>
#include <string>

#include "app/desktop/Gl.h"
#include "platform/Math.h"

namespace app {

// Where the 3D scene is drawn, and which way its edges are smoothed:
// - Multisampling, 4 samples, where the GPU does it in hardware: the scene is drawn into
//   multisampled buffers of its own, resolved and copied onto the screen.
// - The edge pass where multisampling costs more than a frame has (a renderer that draws in
//   software, or a GPU on which frames missed their budget with it): the scene is drawn with
//   one sample straight onto the screen, and the renderer then blends the pixels its meshes'
//   outlines and creases cross (Renderer.h), tested against the screen's depth. Only where the
//   screen has no depth buffer is the scene drawn into buffers of its own and copied.
// Widgets and text smooth their own edges in their shaders, drawn onto the screen afterwards.
class SceneTarget {
 public:
  enum class Smoothing { Multisample, EdgePass };

  // Chooses for the renderer of the current GL context, whose default framebuffer is bound.
  SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  ~SceneTarget();

  Smoothing smoothing() const { return smoothing_; }
  // The choice and its reason, for the log.
  const std::string& choice() const { return choice_; }
  // From now on the edge pass; reason says why, for the log.
  void useEdgePass(const std::string& reason);

  // Binds where the scene is drawn, at the screen's size (buffers of its own made anew when
  // the size changed).
  void begin(platform::Vec2 screen);
  // Puts the drawn scene onto the whole screen (the default framebuffer), left bound. From
  // buffers of its own, the part inside region (pixels, GL's lower-left origin; where the
  // meshes are) is copied and the rest cleared to the background colour, which is far
  // cheaper for a software renderer; drawn on the screen, the scene is there already.
  void present(const std::array<int, 4>& region, platform::Vec3 background);

 private:
  bool drawsOnScreen() const { return smoothing_ == Smoothing::EdgePass && screenHasDepth_; }
  void describeEdgePass(const std::string& reason);
  void release();

  Smoothing smoothing_ = Smoothing::EdgePass;
  bool screenHasDepth_ = false;
  std::string choice_;
  int width_ = 0, height_ = 0;
  // The scene's colour and depth with one sample (the multisampled buffers resolve into fbo_).
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint samplesFbo_ = 0, samplesColor_ = 0, samplesDepth_ = 0;
};

}  // namespace app

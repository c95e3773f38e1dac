#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/desktop/Gl.h"
#include "platform/Math.h"

namespace app {

// Where the 3D scene is drawn before it is copied onto the screen, and which way its edges
// are smoothed:
// - Multisampling, 4 samples, where the GPU does it in hardware: the scene's buffers are
//   multisampled and resolved on the way.
// - The edge pass where multisampling costs more than a frame has (a renderer that draws in
//   software, or a GPU on which frames missed their budget with it): the scene is drawn
//   plainly into textures, and the renderer then blends the pixels its meshes' outlines and
//   creases cross, reading colour and depth from them (Renderer.h).
// Widgets and text smooth their own edges in their shaders, drawn onto the screen afterwards.
class SceneTarget {
 public:
  enum class Smoothing { Multisample, EdgePass };

  // Chooses for the renderer of the current GL context.
  SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  ~SceneTarget();

  Smoothing smoothing() const { return smoothing_; }
  // The choice and its reason, for the log.
  const std::string& choice() const { return choice_; }
  // From now on the edge pass; reason says why, for the log.
  void useEdgePass(const std::string& reason);

  // Binds the scene's buffers at the screen's size, made anew when the size changed.
  void begin(platform::Vec2 screen);
  // Puts the drawn scene onto the whole screen (the default framebuffer), left bound: the
  // part inside region (pixels, GL's lower-left origin; where the meshes are) copied, the
  // rest cleared to the background colour, which is far cheaper for a software renderer.
  void present(const std::array<int, 4>& region, platform::Vec3 background);
  // The scene as drawn, for the edge pass: colour (filtered) and depth (read by texel).
  GLuint colorTexture() const { return color_; }
  GLuint depthTexture() const { return depth_; }

 private:
  void release();

  Smoothing smoothing_ = Smoothing::EdgePass;
  std::string choice_;
  int width_ = 0, height_ = 0;
  GLuint color_ = 0, depth_ = 0, fbo_ = 0;
  GLuint samplesFbo_ = 0, samplesColor_ = 0, samplesDepth_ = 0;
};

}  // namespace app

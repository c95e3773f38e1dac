#pragma once
#include <map>
#include <memory>
#include <string>

#include "app/desktop/CameraBlend.h"
#include "app/desktop/Gl.h"
#include "platform/MeshRenderer.h"

namespace platform {
class Engine;
class ParticleEffect;
}  // namespace platform

namespace app {

class PictureCache;

// Draws the 3D scene: every shown, enabled MeshRenderer as a lit primitive, through the
// blended live camera, over a sky-coloured background, and every playing ParticleEffect as a
// small fountain of glowing beads in its colour. Objects on kPreviewLayer are left out of
// the main view (they belong to preview viewports, which are not drawn yet), and so are
// meshes wholly outside the view or lost in the fog. Scenes are authored left-handed (y up,
// z forward, x to the right), and the view keeps that.
class Renderer {
 public:
  static constexpr int kPreviewLayer = 8;

  static std::unique_ptr<Renderer> create(bool es, std::string& error);
  Renderer(const Renderer&) = delete;
  ~Renderer();

  // Clears the screen (pixels) and draws the scene; frameTime moves the camera blend on.
  void draw(platform::Engine& engine, platform::Vec2 screen, float frameTime,
            PictureCache& pictures);

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
  };
  Renderer() = default;
  const GpuMesh& mesh(platform::Primitive primitive);
  void drawMesh(const platform::Mat4& model, platform::Primitive primitive, platform::Color color,
                float emission);
  void drawParticles(const platform::ParticleEffect& effect);

  GLuint program_ = 0;
  GLint uModel_ = -1, uNormalMatrix_ = -1, uViewProjection_ = -1, uColor_ = -1, uTexture_ = -1,
        uTextured_ = -1, uEmission_ = -1, uEye_ = -1, uSky_ = -1;
  std::map<platform::Primitive, GpuMesh> meshes_;
  CameraBlend camera_;
};

}  // namespace app

#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/BatchBuffers.h"
#include "app/desktop/CameraBlend.h"
#include "app/desktop/Gl.h"
#include "app/desktop/SceneTarget.h"
#include "app/desktop/StaticBatches.h"
#include "platform/MeshRenderer.h"

namespace platform {
class Engine;
class ParticleEffect;
}  // namespace platform

namespace app {

class PictureCache;

// Draws the 3D scene: every shown, enabled MeshRenderer as a lit primitive (those that keep
// still merged into batches, StaticBatches.h; round shapes with as many segments as their
// size on the screen needs, segmentsFor), through the
// blended live camera, over a sky-coloured background, and every playing ParticleEffect as a
// small fountain of glowing beads in its colour, into its SceneTarget and from there onto the
// screen; with the edge pass, the meshes' outlines and creases are then smoothed on the
// screen. Objects on kPreviewLayer are left out of the main view (the preview pass draws them
// into their screens' pictures, PreviewPass.h, with the meshes made here), and so are meshes
// wholly outside the view or lost in the fog. Scenes are authored left-handed (y up, z forward, x
// to the right), and the view keeps that.
class Renderer {
 public:
  static constexpr int kPreviewLayer = 8;

  static std::unique_ptr<Renderer> create(bool es, std::string& error);
  Renderer(const Renderer&) = delete;
  ~Renderer();

  // Draws the scene over the whole screen (pixels), unless it is hidden behind the widgets;
  // frameTime moves the camera blend on either way.
  void draw(platform::Engine& engine, platform::Vec2 screen, float frameTime,
            PictureCache& pictures, bool hidden);
  bool isBlending() const { return camera_.isBlending(); }
  SceneTarget& target() { return target_; }

  // A primitive's mesh on the GPU with round parts of that many segments (of
  // kSegmentLevels), made at its first use; vao draws its triangles.
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    GLuint edgeVao = 0, edgeVbo = 0;
    GLsizei edgeVertexCount = 0;
  };
  const GpuMesh& mesh(platform::Primitive primitive, int segments = kFullSegments);

 private:
  struct MeshProgram {
    GLuint id = 0;
    GLint uModel = -1, uNormalMatrix = -1, uViewProjection = -1, uTexture = -1, uEye = -1,
          uSky = -1;
  };
  // A mesh or a batch (in world space already) as drawn this frame, for the edge pass.
  struct Drawn {
    platform::Mat4 model;
    glm::mat3 normalMatrix;
    GLuint edgeVao;
    GLsizei edgeVertexCount;
    bool world;
  };
  // The edge pass's program, for meshes placed by their model matrix or already in world
  // space (without the model's uniforms).
  struct EdgeProgram {
    GLuint id = 0;
    GLint uModel = -1, uNormalMatrix = -1, uViewProjection = -1, uEye = -1, uScreen = -1,
          uScene = -1, uDepth = -1, uNearFar = -1;
  };
  Renderer() = default;
  // The pixels the scene may cover this frame.
  class ScreenBox;
  const GpuMesh& drawMesh(const MeshProgram& program, const platform::Mat4& model,
                          const glm::mat3& normalMatrix, platform::Primitive primitive,
                          int segments, platform::Color color, float emission);
  // pixelsPerUnit and eye choose the beads' segments (segmentsFor).
  void drawParticles(const platform::ParticleEffect& effect, const platform::Mat4& viewProjection,
                     platform::Vec3 eye, float pixelsPerUnit, ScreenBox& box);
  void drawEdges(const std::vector<Drawn>& drawn, const platform::Mat4& viewProjection,
                 platform::Vec3 eye, platform::Vec2 screen);

  MeshProgram plain_, textured_;
  EdgeProgram edges_, worldEdges_;
  std::map<std::pair<platform::Primitive, int>, GpuMesh> meshes_;
  std::vector<SceneMesh> sceneMeshes_;  // this frame's, kept to spare an allocation a frame
  StaticBatches batches_;
  BatchBuffers batchBuffers_;
  CameraBlend camera_;
  SceneTarget target_;
};

}  // namespace app

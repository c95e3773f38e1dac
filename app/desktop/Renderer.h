#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/BatchBuffers.h"
#include "app/desktop/CameraBlend.h"
#include "app/desktop/Gl.h"
#include "app/desktop/MeshBuilder.h"
#include "app/desktop/SceneTarget.h"
#include "app/desktop/StaticBatches.h"
#include "app/desktop/WidgetOccluders.h"
#include "platform/MeshRenderer.h"

namespace platform {
class Engine;
class GameObject;
class ParticleEffect;
}  // namespace platform

namespace app {

class GlTexture;
class PictureCache;

// Draws the 3D scene: every shown, enabled MeshRenderer as a lit primitive (those that keep
// still merged into batches, StaticBatches.h; round shapes with as many segments as their
// size on the screen needs, segmentsFor), through the blended live camera, over a
// sky-coloured background, and every playing ParticleEffect as a small fountain of glowing
// beads in its colour, through its SceneTarget onto the screen; with the edge pass, the
// meshes' outlines are smoothed before it is presented. Objects on kPreviewLayer are left out
// of the main view (the preview pass draws them into their screens' pictures, PreviewPass.h,
// with the meshes made here), and so are meshes wholly outside the view or lost in the fog.
// Scenes are authored left-handed (y up, z forward, x to the right), and the view keeps that.
class Renderer {
 public:
  static constexpr int kPreviewLayer = 8;

  static std::unique_ptr<Renderer> create(bool es, std::string& error);
  Renderer(const Renderer&) = delete;
  ~Renderer();

  // Draws the scene over the whole screen (pixels), unless it is hidden behind the widgets,
  // leaving out what opaque widgets will cover (WidgetOccluders.h); frameTime moves the
  // camera blend on either way.
  void draw(platform::Engine& engine, platform::Vec2 screen, float frameTime,
            PictureCache& pictures, bool hidden, const std::vector<PixelRect>& covered);
  bool isBlending() const { return camera_.isBlending(); }
  SceneTarget& target() { return target_; }

  // A primitive's mesh on the GPU with round parts of that many segments (of
  // kSegmentLevels), made at its first use; vao draws its triangles. Its edges stay on the
  // CPU, which picks those of the outline each frame (OutlineEdges.h).
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    EdgeData edges;
  };
  const GpuMesh& mesh(platform::Primitive primitive, int segments = kFullSegments);

 private:
  struct MeshProgram {
    GLuint id = 0;
    GLint uModel = -1, uNormalMatrix = -1, uViewProjection = -1, uTexture = -1, uEye = -1,
          uSky = -1;
  };
  // A mesh or a batch (in world space already) as drawn this frame, for the edge pass; a
  // batch's edges carry their colours.
  struct Drawn {
    platform::Mat4 model;
    glm::mat3 normalMatrix;
    const std::vector<float>* edges;  // EdgeData's layout, or a batch's
    bool world;
    const GlTexture* texture;
    platform::Color color{};  // with the emission, of a mesh drawn alone
    float emission = 0;
  };
  // The edge pass's program, for meshes placed by their model matrix or already in world
  // space (without the model's uniforms), plain or tinted by a picture.
  struct EdgeProgram {
    GLuint id = 0;
    GLint uModel = -1, uNormalMatrix = -1, uViewProjection = -1, uEye = -1, uSky = -1, uScreen = -1,
          uNearFar = -1, uReach = -1, uTexture = -1;
  };
  Renderer() = default;
  // The pixels the scene may cover this frame.
  class ScreenBox;
  const GpuMesh& drawMesh(const MeshProgram& program, const platform::Mat4& model,
                          const glm::mat3& normalMatrix, platform::Primitive primitive,
                          int segments, platform::Color color, float emission);
  // This frame's shown meshes (into sceneMeshes_) and playing effects (into effects_), in one
  // walk down the live scenes.
  void gatherScene(platform::Engine& engine);
  void gather(platform::GameObject& object, const platform::Mat4& parentWorld);
  void markCovered(const std::vector<PixelRect>& covered);
  static constexpr GLsizei kTrianglesPerHandOver = 2000;
  void handOverAfter(GLsizei triangles);
  // The view's scale chooses the beads' segments (segmentsFor).
  void drawParticles(const platform::ParticleEffect& effect, const platform::Mat4& viewProjection,
                     const ViewScale& scale, ScreenBox& box);
  void drawEdges(const std::vector<Drawn>& drawn, const platform::Mat4& viewProjection,
                 platform::Vec3 eye, platform::Vec2 screen);

  MeshProgram plain_, textured_;
  // By whether in world space (1) and whether tinted by a picture (2).
  EdgeProgram edges_[4];
  // The outline edges sent this frame, for meshes placed by their model matrix (0) and for
  // batches in world space (1), with their layouts.
  struct EdgeStream {
    GLuint vao = 0, vbo = 0;
    std::vector<float> vertices;
  };
  EdgeStream edgeStreams_[2];
  GLsizei unflushed_ = 0;  // triangles drawn since the last flush
  std::map<std::pair<platform::Primitive, int>, GpuMesh> meshes_;
  // This frame's, kept to spare allocations a frame.
  std::vector<SceneMesh> sceneMeshes_;
  std::vector<const platform::ParticleEffect*> effects_;
  StaticBatches batches_;
  BatchBuffers batchBuffers_;
  CameraBlend camera_;
  SceneTarget target_;
};

}  // namespace app

#include "app/desktop/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "app/desktop/Frustum.h"
#include "app/desktop/GlAttributes.h"
#include "app/desktop/GlTexture.h"
#include "app/desktop/MeshBuilder.h"
#include "app/desktop/OutlineEdges.h"
#include "app/desktop/PictureCache.h"
#include "app/desktop/Shaders.h"
#include "platform/CameraBrain.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"

namespace app {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Vec3 kSky{0.80f, 0.88f, 0.96f};
constexpr float kNear = 0.1f;
constexpr float kFar = 300;
constexpr float kFogEnd = 90;  // beyond it everything is sky-coloured (the mesh shader's fog)
// The edge pass leaves out edges farther than this: a box of one unit is about 40 pixels tall
// there, where the fog begins, and the steps along its outline do not show at a phone's size;
// a quarter of the outline edges lay beyond it when it was 40.
constexpr float kEdgeReach = 30;

// A repeatable number in [0, 1) for bead i of an effect.
float beadNoise(std::uint32_t i, std::uint32_t salt) {
  std::uint32_t h = i * 0x9E3779B1u ^ salt * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// The segments a round part of that radius needs, in a ball of reach around centre (a box or
// a plane, of radius 0, keeps its one mesh).
int segmentsAt(float radius, Vec3 centre, float reach, const ViewScale& view) {
  return radius > 0 ? segmentsFor(radius * view.inBall(centre, reach)) : kFullSegments;
}

}  // namespace

// The pixels the meshes may cover (GL's lower-left origin), from their bounding boxes, with
// two pixels to spare for the edge pass; the whole screen once a box reaches behind the eye.
class Renderer::ScreenBox {
 public:
  explicit ScreenBox(Vec2 screen) : screen_(screen) {}

  void add(const platform::Mat4& toClip, Vec3 half) {
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec4 clip =
          toClip * glm::vec4(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                             corner & 4 ? half.z : -half.z, 1);
      if (clip.w <= kNear) {
        lo_ = {0, 0};
        hi_ = screen_;
        return;
      }
      const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen_;
      lo_ = glm::min(lo_, pixel);
      hi_ = glm::max(hi_, pixel);
    }
  }
  std::array<int, 4> region() const {
    const Vec2 lo = glm::clamp(glm::floor(lo_) - 2.0f, Vec2(0), screen_);
    const Vec2 hi = glm::clamp(glm::ceil(hi_) + 2.0f, Vec2(0), screen_);
    return {static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x),
            static_cast<int>(hi.y)};
  }

 private:
  Vec2 screen_;
  Vec2 lo_{1e9f, 1e9f};
  Vec2 hi_{-1e9f, -1e9f};
};

std::unique_ptr<Renderer> Renderer::create(bool es, std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer);
  const std::string meshVertex = std::string(shaders::kDaylight) + shaders::kMeshVertex;
  const std::string edgeVertex = std::string(shaders::kDaylight) + shaders::kEdgeVertex;
  for (const auto& variant : {std::pair{&r->plain_, ""}, {&r->textured_, "#define TEXTURED\n"}}) {
    MeshProgram& p = *variant.first;
    p.id = buildProgram(es, meshVertex.c_str(), shaders::kMeshFragment, error, variant.second);
    if (!p.id) return nullptr;
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.uModel = at("uModel");
    p.uNormalMatrix = at("uNormalMatrix");
    p.uViewProjection = at("uViewProjection");
    p.uTexture = at("uTexture");
    p.uEye = at("uEye");
    p.uSky = at("uSky");
  }
  for (int variant = 0; variant < 4; ++variant) {
    EdgeProgram& p = r->edges_[variant];
    const std::string defines = std::string(variant & 1 ? "#define WORLD\n" : "") +
                                (variant & 2 ? "#define TEXTURED\n" : "");
    p.id = buildProgram(es, edgeVertex.c_str(), shaders::kEdgeFragment, error, defines);
    if (!p.id) return nullptr;
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.uModel = at("uModel");
    p.uNormalMatrix = at("uNormalMatrix");
    p.uViewProjection = at("uViewProjection");
    p.uEye = at("uEye");
    p.uSky = at("uSky");
    p.uScreen = at("uScreen");
    p.uNearFar = at("uNearFar");
    p.uReach = at("uReach");
    p.uTexture = at("uTexture");
  }
  for (int world = 0; world < 2; ++world) {
    const GlArray stream = uploadArray({}, {}, world ? kWorldEdgeAttributes : kEdgeAttributes);
    r->edgeStreams_[world].vao = stream.vao;
    r->edgeStreams_[world].vbo = stream.vbo;
  }
  return r;
}

Renderer::~Renderer() {
  for (auto& [shape, m] : meshes_) {
    for (GLuint* buffer : {&m.vbo, &m.ebo}) glDeleteBuffers(1, buffer);
    glDeleteVertexArrays(1, &m.vao);
  }
  for (EdgeStream& s : edgeStreams_) {
    glDeleteBuffers(1, &s.vbo);
    glDeleteVertexArrays(1, &s.vao);
  }
  for (GLuint program : {plain_.id, textured_.id}) glDeleteProgram(program);
  for (const EdgeProgram& p : edges_) glDeleteProgram(p.id);
}

const Renderer::GpuMesh& Renderer::mesh(platform::Primitive primitive, int segments) {
  auto it = meshes_.find({primitive, segments});
  if (it != meshes_.end()) return it->second;
  const MeshData data = buildPrimitive(primitive, segments);
  GpuMesh m;
  // position, normal, texture coordinate
  const GlArray mesh = uploadArray(data.vertices, data.indices, {{0, 3}, {1, 3}, {2, 2}});
  m.vao = mesh.vao;
  m.vbo = mesh.vbo;
  m.ebo = mesh.ebo;
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  m.edges = buildEdges(data);
  return meshes_.emplace(std::pair(primitive, segments), std::move(m)).first->second;
}

void Renderer::draw(platform::Engine& engine, Vec2 screen, float frameTime, PictureCache& pictures,
                    bool hidden, const std::vector<PixelRect>& covered) {
  const CameraBlend::View view = camera_.update(engine.cameras().live(), frameTime);
  if (hidden) return;
  target_.begin(screen);
  glClearColor(kSky.x, kSky.y, kSky.z, 1);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  markCovered(covered);

  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  const ViewScale scale(view.eye, glm::normalize(view.target - view.eye), view.fieldOfView, screen);
  const platform::Mat4 viewProjection =
      glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, kNear, kFar) *
      glm::lookAtLH(view.eye, view.target, Vec3(0, 1, 0));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  for (const MeshProgram* p : {&plain_, &textured_}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(p->uEye, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(p->uSky, kSky.x, kSky.y, kSky.z);
    glUniform1i(p->uTexture, 0);
  }

  gatherScene(engine);
  const std::vector<const SceneMesh*> loose = batches_.update(sceneMeshes_);
  const Frustum frustum(viewProjection);
  const auto cells = batches_.visibleCells(frustum, scale, kFogEnd);
  batchBuffers_.sync(batches_);

  std::vector<Drawn> drawn;
  ScreenBox box(screen);
  // The still meshes, nearest cells first so that the depth test spares what they hide, and
  // with their back faces left out (StaticBatches winds every face for it).
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  for (const auto [cell, variant] : cells) {
    const bool withinEdgeReach =
        glm::length(glm::max(glm::max(cell->lo - view.eye, view.eye - cell->hi), Vec3(0))) <=
        kEdgeReach;
    for (const BatchBuffers::Gpu& batch : batchBuffers_.of(*cell, variant)) {
      const GlTexture* texture = pictures.find(batch.texture);
      if (texture) glBindTexture(GL_TEXTURE_2D, texture->id());
      const MeshProgram& p = texture ? textured_ : plain_;
      glUseProgram(p.id);
      glUniformMatrix4fv(p.uModel, 1, GL_FALSE, glm::value_ptr(platform::Mat4(1)));
      glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
      glBindVertexArray(batch.vao);
      glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr);
      handOverAfter(batch.indexCount / 3);
      if (withinEdgeReach)
        drawn.push_back({platform::Mat4(1), glm::mat3(1), batch.edges, true, texture});
    }
    const Vec3 centre = 0.5f * (cell->lo + cell->hi);
    box.add(viewProjection * glm::translate(platform::Mat4(1), centre),
            0.5f * (cell->hi - cell->lo));
  }
  for (const SceneMesh* m : loose) {
    const platform::Mat4& model = m->model;
    const Vec3 centre(model[3]);
    const Vec3 half = primitiveHalfExtent(m->primitive);
    const float reach = m->reach();
    const float distance = glm::length(centre - view.eye);
    if (distance > kFogEnd + reach || !frustum.mayShow(centre, reach)) continue;
    // Back faces are left out too, but a plane's, which is seen from both sides; a mirroring
    // placement turns a shape inside out.
    if (m->primitive == platform::Primitive::Plane) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
    }
    const GlTexture* texture = pictures.find(m->texture);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->id());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const GpuMesh& g = drawMesh(texture ? textured_ : plain_, model, normalMatrix, m->primitive,
                                segmentsAt(roundRadius(m->primitive, model), centre, reach, scale),
                                m->color, m->emission);
    if (distance - reach <= kEdgeReach)
      drawn.push_back(
          {model, normalMatrix, &g.edges.vertices, false, texture, m->color, m->emission});
    box.add(viewProjection * model, half);
  }
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  for (const platform::ParticleEffect* effect : effects_)
    drawParticles(*effect, viewProjection, scale, box);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  // Handed over now, the last meshes are filled by a software renderer's threads while this
  // one sets up the edges and the widgets, instead of after them all at the swap.
  glFlush();
  unflushed_ = 0;
  if (target_.smoothing() == SceneTarget::Smoothing::EdgePass)
    drawEdges(drawn, viewProjection, view.eye, screen);
  target_.present(box.region(), kSky);
}

void Renderer::gatherScene(platform::Engine& engine) {
  sceneMeshes_.clear();
  effects_.clear();
  for (platform::GameObject* root : engine.liveRoots()) gather(*root, platform::Mat4(1));
}

// Depth first, as the engine visits objects, each world matrix made once from its parent's
// (Transform::worldMatrix would make the parents' again for every mesh). Nothing here changes
// the tree, so the children need no snapshot.
void Renderer::gather(platform::GameObject& object, const platform::Mat4& parentWorld) {
  if (!object.activeSelf()) return;
  const platform::Mat4 world = parentWorld * object.transform().localMatrix();
  if (object.layer() != kPreviewLayer)
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      platform::Component& c = object.component(i);
      if (c.isDestroyed() || !c.enabled()) continue;
      if (const auto* r = dynamic_cast<const platform::MeshRenderer*>(&c))
        sceneMeshes_.push_back({r, world, r->primitive, r->color, r->emission, r->texture});
      else if (const auto* effect = dynamic_cast<const platform::ParticleEffect*>(&c);
               effect && effect->isPlaying())
        effects_.push_back(effect);
    }
  for (std::size_t i = 0; i < object.childCount(); ++i) gather(object.child(i), world);
}

// A software renderer fills the triangles it was given only once they are handed over (a
// flush); handed over every few thousand, the nearest cells are filled by its threads while
// this one sets up the rest.
void Renderer::handOverAfter(GLsizei triangles) {
  unflushed_ += triangles;
  if (unflushed_ < kTrianglesPerHandOver) return;
  glFlush();
  unflushed_ = 0;
}

// Scissored clears are far cheaper than drawing: the depth test then turns away every
// fragment, and the edge pass every line, under the widgets.
void Renderer::markCovered(const std::vector<PixelRect>& covered) {
  if (covered.empty()) return;
  glEnable(GL_SCISSOR_TEST);
  glClearDepthf(0);
  for (const PixelRect& r : covered) {
    glScissor(r.x, r.y, r.width, r.height);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glClearDepthf(1);
  glDisable(GL_SCISSOR_TEST);
}

const Renderer::GpuMesh& Renderer::drawMesh(const MeshProgram& p, const platform::Mat4& model,
                                            const glm::mat3& normalMatrix,
                                            platform::Primitive primitive, int segments,
                                            platform::Color color, float emission) {
  glUseProgram(p.id);
  glUniformMatrix4fv(p.uModel, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glVertexAttrib4f(3, color.r, color.g, color.b, color.a);
  glVertexAttrib1f(4, emission);
  const GpuMesh& m = mesh(primitive, segments);
  glBindVertexArray(m.vao);
  glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
  handOverAfter(m.indexCount / 3);
  return m;
}

// Beads leave the effect's object one after another over its cycle, each for a short life: a
// looping effect (a glow, running dust, flames) lets them drift up; a one-shot (sparkles,
// confetti, water) throws them up and lets them fall. They are too small for the edge pass.
void Renderer::drawParticles(const platform::ParticleEffect& effect,
                             const platform::Mat4& viewProjection, const ViewScale& scale,
                             ScreenBox& box) {
  constexpr int kBeads = 18;
  const float cycle = std::max(effect.duration, 0.3f);
  const float life = std::clamp(cycle * 0.6f, 0.4f, 1.0f);
  const float spread = effect.looping ? 0.35f : 1.0f;
  const Vec3 pull = effect.looping ? Vec3(0, 0.8f, 0) : Vec3(0, -4.0f, 0);
  const Vec3 origin = effect.gameObject().transform().position();
  const auto salt = static_cast<std::uint32_t>(effect.playCount());
  for (int i = 0; i < kBeads; ++i) {
    const auto bead = static_cast<std::uint32_t>(i);
    const float born = static_cast<float>(i) / kBeads * (effect.looping ? cycle : cycle * 0.7f);
    float age = effect.playTime() - born;
    if (effect.looping) age = std::fmod(age + cycle, cycle);
    if (age < 0 || age >= life) continue;
    const float turn = beadNoise(bead, salt) * 6.2832f;
    const float out = spread * (0.3f + 0.7f * beadNoise(bead, salt + 7));
    const Vec3 velocity(std::cos(turn) * out, 1.2f + 1.3f * beadNoise(bead, salt + 13),
                        std::sin(turn) * out);
    const Vec3 at = origin + velocity * age + 0.5f * pull * age * age;
    const float size = 0.05f + 0.07f * (1 - age / life);
    const float shade = 0.85f + 0.3f * beadNoise(bead, salt + 29);
    const platform::Color c = effect.color;
    const platform::Mat4 model = glm::scale(glm::translate(platform::Mat4(1), at), Vec3(size));
    drawMesh(
        plain_, model, glm::mat3(1.0f / size), platform::Primitive::Sphere,
        segmentsAt(0.5f * size, at, 0.5f * size, scale),
        {std::min(c.r * shade, 1.0f), std::min(c.g * shade, 1.0f), std::min(c.b * shade, 1.0f), 1},
        0.7f);
    box.add(viewProjection * model, primitiveHalfExtent(platform::Primitive::Sphere));
  }
}

void Renderer::drawEdges(const std::vector<Drawn>& drawn, const platform::Mat4& viewProjection,
                         Vec3 eye, Vec2 screen) {
  // Tested against the scene's depth without changing it, blended by coverage.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const EdgeProgram& p : edges_) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(p.uEye, eye.x, eye.y, eye.z);
    glUniform3f(p.uSky, kSky.x, kSky.y, kSky.z);
    glUniform2f(p.uScreen, screen.x, screen.y);
    glUniform2f(p.uNearFar, kNear, kFar);
    glUniform1f(p.uReach, kEdgeReach);
    glUniform1i(p.uTexture, 0);
  }
  // Only the outline edges are sent, picked with the eye in each mesh's own space (the signs
  // of the shader's test are the same there), into one buffer for each layout.
  struct Range {
    GLint first;
    GLsizei count;
  };
  std::vector<Range> ranges;
  ranges.reserve(drawn.size());
  for (EdgeStream& s : edgeStreams_) s.vertices.clear();
  for (const Drawn& d : drawn) {
    EdgeStream& s = edgeStreams_[d.world ? 1 : 0];
    const int floats = d.world ? StaticBatches::kFloatsPerEdgeVertex : EdgeData::kFloatsPerVertex;
    const Vec3 local = d.world ? eye : Vec3(glm::inverse(d.model) * glm::vec4(eye, 1));
    const std::size_t first = s.vertices.size() / static_cast<std::size_t>(floats);
    appendOutlines(*d.edges, floats, local, s.vertices);
    ranges.push_back(
        {static_cast<GLint>(first),
         static_cast<GLsizei>(s.vertices.size() / static_cast<std::size_t>(floats) - first)});
  }
  for (const EdgeStream& s : edgeStreams_) {
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vertices.size() * sizeof(float)),
                 s.vertices.data(), GL_STREAM_DRAW);
  }
  glActiveTexture(GL_TEXTURE0);
  const EdgeProgram* current = nullptr;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const Drawn& d = drawn[k];
    if (ranges[k].count == 0) continue;
    const EdgeProgram* p = &edges_[(d.world ? 1 : 0) + (d.texture ? 2 : 0)];
    if (p != current) glUseProgram((current = p)->id);
    if (d.texture) glBindTexture(GL_TEXTURE_2D, d.texture->id());
    if (!d.world) {
      glUniformMatrix4fv(p->uModel, 1, GL_FALSE, glm::value_ptr(d.model));
      glUniformMatrix3fv(p->uNormalMatrix, 1, GL_FALSE, glm::value_ptr(d.normalMatrix));
      glVertexAttrib4f(5, d.color.r, d.color.g, d.color.b, d.color.a);
      glVertexAttrib1f(6, d.emission);
    }
    glBindVertexArray(edgeStreams_[d.world ? 1 : 0].vao);
    glDrawArrays(GL_LINES, ranges[k].first, ranges[k].count);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

}  // namespace app

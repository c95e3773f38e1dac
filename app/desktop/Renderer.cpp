#include "app/desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/MeshBuilder.h"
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

// The radius around its centre that holds each unit primitive (MeshBuilder's shapes).
float boundingRadius(platform::Primitive primitive) {
  switch (primitive) {
    case platform::Primitive::Box:
      return 0.87f;
    case platform::Primitive::Sphere:
      return 0.5f;
    case platform::Primitive::Plane:
      return 7.08f;
    case platform::Primitive::Capsule:
    case platform::Primitive::Cylinder:
    case platform::Primitive::Cone:
      break;
  }
  return 1.12f;
}

// The view's six planes, to leave out what cannot show.
class Frustum {
 public:
  explicit Frustum(const platform::Mat4& m) {
    const glm::vec4 row[4] = {glm::row(m, 0), glm::row(m, 1), glm::row(m, 2), glm::row(m, 3)};
    for (int i = 0; i < 3; ++i) {
      planes_[2 * i] = row[3] + row[i];
      planes_[2 * i + 1] = row[3] - row[i];
    }
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
  }
  bool mayShow(Vec3 centre, float radius) const {
    for (const auto& p : planes_)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }

 private:
  glm::vec4 planes_[6];
};

// A repeatable number in [0, 1) for bead i of an effect.
float beadNoise(std::uint32_t i, std::uint32_t salt) {
  std::uint32_t h = i * 0x9E3779B1u ^ salt * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(bool es, std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer);
  r->program_ = buildProgram(es, shaders::kMeshVertex, shaders::kMeshFragment, error);
  if (!r->program_) return nullptr;
  auto at = [&](const char* name) { return glGetUniformLocation(r->program_, name); };
  r->uModel_ = at("uModel");
  r->uNormalMatrix_ = at("uNormalMatrix");
  r->uViewProjection_ = at("uViewProjection");
  r->uColor_ = at("uColor");
  r->uTexture_ = at("uTexture");
  r->uTextured_ = at("uTextured");
  r->uEmission_ = at("uEmission");
  r->uEye_ = at("uEye");
  r->uSky_ = at("uSky");
  return r;
}

Renderer::~Renderer() {
  for (auto& [primitive, m] : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteProgram(program_);
}

const Renderer::GpuMesh& Renderer::mesh(platform::Primitive primitive) {
  auto it = meshes_.find(primitive);
  if (it != meshes_.end()) return it->second;
  const MeshData data = buildPrimitive(primitive);
  GpuMesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ebo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = MeshData::kFloatsPerVertex * sizeof(float);
  auto attribute = [&](GLuint index, GLint size, std::size_t firstFloat) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(firstFloat * sizeof(float)));
  };
  attribute(0, 3, 0);  // position
  attribute(1, 3, 3);  // normal
  attribute(2, 2, 6);  // texture coordinate
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  return meshes_.emplace(primitive, m).first->second;
}

void Renderer::draw(platform::Engine& engine, Vec2 screen, float frameTime,
                    PictureCache& pictures) {
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glClearColor(kSky.x, kSky.y, kSky.z, 1);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const CameraBlend::View view = camera_.update(engine.cameras().live(), frameTime);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  const platform::Mat4 viewProjection =
      glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, kNear, kFar) *
      glm::lookAtLH(view.eye, view.target, Vec3(0, 1, 0));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // planes are seen from both sides
  glDisable(GL_BLEND);
  glUseProgram(program_);
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(uEye_, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(uSky_, kSky.x, kSky.y, kSky.z);
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);

  const Frustum frustum(viewProjection);
  for (platform::MeshRenderer* r : engine.findComponents<platform::MeshRenderer>(false)) {
    if (!r->enabled() || r->gameObject().layer() == kPreviewLayer) continue;
    const platform::Mat4 model = r->gameObject().transform().worldMatrix();
    const Vec3 centre(model[3]);
    const float reach = boundingRadius(r->primitive) * std::max({glm::length(glm::vec3(model[0])),
                                                                 glm::length(glm::vec3(model[1])),
                                                                 glm::length(glm::vec3(model[2]))});
    if (glm::length(centre - view.eye) > kFogEnd + reach || !frustum.mayShow(centre, reach))
      continue;
    const GlTexture* texture = pictures.find(r->texture);
    glUniform1i(uTextured_, texture ? 1 : 0);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->id());
    drawMesh(model, r->primitive, r->color, r->emission);
  }
  glUniform1i(uTextured_, 0);
  for (platform::ParticleEffect* effect : engine.findComponents<platform::ParticleEffect>(false))
    if (effect->enabled() && effect->isPlaying() && effect->gameObject().layer() != kPreviewLayer)
      drawParticles(*effect);
  glBindVertexArray(0);
}

void Renderer::drawMesh(const platform::Mat4& model, platform::Primitive primitive,
                        platform::Color color, float emission) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(uColor_, color.r, color.g, color.b, color.a);
  glUniform1f(uEmission_, emission);
  const GpuMesh& m = mesh(primitive);
  glBindVertexArray(m.vao);
  glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Beads leave the effect's object one after another over its cycle, each for a short life: a
// looping effect (a glow, running dust, flames) lets them drift up; a one-shot (sparkles,
// confetti, water) throws them up and lets them fall.
void Renderer::drawParticles(const platform::ParticleEffect& effect) {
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
    drawMesh(
        glm::scale(glm::translate(platform::Mat4(1), at), Vec3(size)), platform::Primitive::Sphere,
        {std::min(c.r * shade, 1.0f), std::min(c.g * shade, 1.0f), std::min(c.b * shade, 1.0f), 1},
        0.7f);
  }
}

}  // namespace app

#include "app/desktop/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/MeshBuilder.h"
#include "app/desktop/PictureCache.h"
#include "app/desktop/Shaders.h"
#include "platform/CameraBrain.h"
#include "platform/Engine.h"

namespace app {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Vec3 kSky{0.80f, 0.88f, 0.96f};
constexpr float kNear = 0.1f;
constexpr float kFar = 300;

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

  for (platform::MeshRenderer* r : engine.findComponents<platform::MeshRenderer>(false)) {
    if (!r->enabled() || r->gameObject().layer() == kPreviewLayer) continue;
    const platform::Mat4 model = r->gameObject().transform().worldMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(uColor_, r->color.r, r->color.g, r->color.b, r->color.a);
    const GlTexture* texture = pictures.find(r->texture);
    glUniform1i(uTextured_, texture ? 1 : 0);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->id());
    const GpuMesh& m = mesh(r->primitive);
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
}

}  // namespace app

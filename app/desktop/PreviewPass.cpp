/*
 * Renders small 3D views into textures of their own and then draws those textures as widgets. Each
 * frame draw must run first: it finds the widgets with a framing camera, renders the meshes on
 * each camera's layer into that widget's target, and frees targets that were not used. drawPicture
 * then puts a target on the screen with an outline. The two share targets_, keyed by widget, whose
 * drawn flag says whether the picture belongs to the current frame.
 */
#include "app/desktop/PreviewPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/GlAttributes.h"
#include "app/desktop/PictureCache.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/Shaders.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/RawImage.h"
#include "screens/PreviewCamera.h"

namespace app {

using platform::Vec3;

namespace {

// Texels per pixel of the picture at rest, each way: the widget's filtered read of four
// texels a pixel smooths the outlines.
constexpr float kSupersample = 2;
// Upper bound for a target's side in texels; draw lowers it further to what the GL allows.
constexpr int kLargestSide = 2048;
constexpr float kNear = 0.05f;
constexpr float kFar = 60;
// The outline round a preview's silhouette: its width on screen and its colour.
constexpr float kOutlinePixels = 2.5f;
// Kept with plain alpha; drawPicture multiplies it in before handing it to the shader.
constexpr platform::Color kOutline{0.2f, 0.15f, 0.25f, 0.4f};

// A widget counts only while its camera and its picture are both enabled and the camera is
// framing; otherwise draw renders nothing for it and its target is freed.
const screens::PreviewCamera* framingCamera(const platform::GameObject& widget) {
  const auto* camera = widget.getComponent<screens::PreviewCamera>();
  const auto* picture = widget.getComponent<platform::RawImage>();
  if (!camera || !camera->enabled() || !camera->isFraming() || !picture || !picture->enabled())
    return nullptr;
  return camera;
}

}  // namespace

// Gives null as soon as one program fails to build, and the half-made pass is destroyed on return.
// Needs a current GL context, as does the destructor.
std::unique_ptr<PreviewPass> PreviewPass::create(bool es, std::string& error) {
  std::unique_ptr<PreviewPass> pass(new PreviewPass);
  // Both programs come from the same sources and differ only in the TEXTURED define, so a uniform
  // added to one is looked up for both here.
  for (const auto& variant :
       {std::pair{&pass->plain_, ""}, {&pass->textured_, "#define TEXTURED\n"}}) {
    Program& p = *variant.first;
    p.id =
        buildProgram(es, shaders::kPreviewVertex, shaders::kPreviewFragment, error, variant.second);
    if (!p.id) return nullptr;
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.uModel = at("uModel");
    p.uNormalMatrix = at("uNormalMatrix");
    p.uViewProjection = at("uViewProjection");
    p.uColor = at("uColor");
    p.uTexture = at("uTexture");
    p.uEmission = at("uEmission");
    p.uEye = at("uEye");
    p.uKey = at("uKey");
    p.uFill = at("uFill");
  }
  PictureProgram& picture = pass->picture_;
  picture.id = buildProgram(es, shaders::kWidgetVertex, shaders::kPreviewPictureFragment, error);
  if (!picture.id) return nullptr;
  auto at = [&](const char* name) { return glGetUniformLocation(picture.id, name); };
  picture.uRect = at("uRect");
  picture.uScreen = at("uScreen");
  picture.uColor = at("uColor");
  picture.uTexture = at("uTexture");
  picture.uOutline = at("uOutline");
  picture.uReach = at("uReach");
  const GlArray quad = uploadArray({0, 0, 1, 0, 0, 1, 1, 1}, {}, {{0, 2}});  // the corners
  pass->quadVao_ = quad.vao;
  pass->quadVbo_ = quad.vbo;
  return pass;
}

PreviewPass::~PreviewPass() {
  for (auto& [widget, target] : targets_) release(target);
  glDeleteBuffers(1, &quadVbo_);
  glDeleteVertexArrays(1, &quadVao_);
  for (GLuint program : {plain_.id, textured_.id, picture_.id}) glDeleteProgram(program);
}

bool PreviewPass::isPreview(const platform::GameObject& widget) {
  return widget.getComponent<screens::PreviewCamera>() != nullptr;
}

// False means nothing was drawn: the widget has no picture from this frame's draw, or its
// rectangle is under a pixel. Blending is left enabled afterwards.
bool PreviewPass::drawPicture(const platform::GameObject& widget, const platform::ScreenRect& rect,
                              platform::Color color, platform::Vec2 screen) const {
  const auto it = targets_.find(&widget);
  if (it == targets_.end() || !it->second.drawn || rect.width < 1 || rect.height < 1) return false;
  glUseProgram(picture_.id);
  glUniform4f(picture_.uRect, rect.x, rect.y, rect.width, rect.height);
  glUniform2f(picture_.uScreen, screen.x, screen.y);
  // Colours are multiplied by their alpha to match the blend function below, which adds the source
  // as it is. The outline's red goes in as 0.2 * 0.4 = 0.08.
  glUniform4f(picture_.uColor, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glUniform4f(picture_.uOutline, kOutline.r * kOutline.a, kOutline.g * kOutline.a,
              kOutline.b * kOutline.a, kOutline.a);
  // The outline's width as a fraction of the rectangle on each axis, so it stays even on one that
  // is not square: 2.5 pixels are 0.01 of a width of 250 but 0.025 of a height of 100.
  glUniform2f(picture_.uReach, kOutlinePixels / rect.width, kOutlinePixels / rect.height);
  glUniform1i(picture_.uTexture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, it->second.color->id());
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(quadVao_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  return true;
}

// The names are set to 0, which GL ignores when deleting, so releasing a target again does no
// harm.
void PreviewPass::release(Target& target) {
  glDeleteFramebuffers(1, &target.fbo);
  glDeleteRenderbuffers(1, &target.depth);
  target.fbo = target.depth = 0;
  target.color.reset();
}

// Keeps the widget's target while its size is unchanged and rebuilds it otherwise. Only a rebuild
// leaves the framebuffer bound, so the caller binds it itself.
PreviewPass::Target& PreviewPass::targetFor(const platform::GameObject& widget, int width,
                                            int height) {
  Target& target = targets_[&widget];
  if (target.color && target.color->width() == width && target.color->height() == height)
    return target;
  release(target);
  target.color = std::make_unique<GlTexture>(nullptr, width, height, false);
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &target.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color->id(),
                         0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  return target;
}

void PreviewPass::draw(platform::Engine& engine,
                       const std::vector<platform::LaidOutWidget>& widgets, platform::Vec2 screen,
                       std::size_t from, Renderer& meshes, PictureCache& pictures) {
  // Every target starts the frame as unused; those still so after the loop are freed at the end.
  for (auto& [widget, target] : targets_) target.drawn = false;
  std::vector<const platform::MeshRenderer*> shown;
  bool gathered = false;
  GLint largest = kLargestSide;
  for (std::size_t i = from; i < widgets.size(); ++i) {
    const platform::LaidOutWidget& w = widgets[i];
    const screens::PreviewCamera* camera = framingCamera(*w.object);
    if (!camera || w.rect.width < 1 || w.rect.height < 1) continue;
    // The meshes and the texture limit are looked up once, at the first preview found, so a frame
    // without previews does not pay for them.
    if (!gathered) {
      for (const platform::MeshRenderer* r : engine.findComponents<platform::MeshRenderer>(false))
        if (r->enabled()) shown.push_back(r);
      glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
      largest = std::min<GLint>(largest, kLargestSide);
      gathered = true;
    }
    // At rest: an opening punch or a pulse scales the picture, not what it holds.
    const float pixelsPerUnit = w.canvasScale * kSupersample;
    // Dividing by the widget's own scale cancels an animation, so the target is not rebuilt at
    // every step of it. A widget 300 pixels wide at scale 1.5 on a canvas scale of 2 gets 300 /
    // 1.5 * 4 = 800 texels. The floor on the scale avoids dividing by zero.
    auto side = [&](float pixels, float scale) {
      const float texels = std::ceil(pixels / std::max(scale, 1e-3f) * pixelsPerUnit);
      return std::clamp(static_cast<int>(texels), 1, static_cast<int>(largest));
    };
    const int width = side(w.rect.width, w.scale.x);
    const int height = side(w.rect.height, w.scale.y);
    Target& target = targetFor(*w.object, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, width, height);
    // Cleared to fully transparent, so that only the meshes leave any coverage in the picture.
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawView(*camera, static_cast<float>(width) / static_cast<float>(height), meshes, pictures,
             shown);
    target.drawn = true;
  }
  // erase returns the next entry, so the iterator is stepped only for targets that stay. The
  // widget may be gone by now: its address serves as a key and is not followed.
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (it->second.drawn) {
      ++it;
      continue;
    }
    release(it->second);
    it = targets_.erase(it);
  }
  // Hands the window's framebuffer and full viewport back to whatever draws next.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
}

void PreviewPass::drawView(const screens::PreviewCamera& camera, float aspect, Renderer& meshes,
                           PictureCache& pictures,
                           const std::vector<const platform::MeshRenderer*>& shown) {
  const Vec3 up(0, 1, 0);
  // The target must differ from the eye and not lie straight above or below it, or a zero vector
  // would be normalised here or in the next step.
  const Vec3 forward = glm::normalize(camera.target - camera.eye);
  const Vec3 right = glm::normalize(glm::cross(up, forward));
  const Vec3 cameraUp = glm::cross(forward, right);
  // Both directions are built from the camera's own axes, so the lighting stays put in the picture
  // as the camera moves: the key leans to the upper left and the fill to the right, both back
  // towards the eye.
  const Vec3 key = glm::normalize(-0.8f * forward + 0.7f * cameraUp - 0.6f * right);
  const Vec3 fill = glm::normalize(-0.7f * forward + 0.1f * cameraUp + 0.8f * right);
  // Flipped upright: widgets read textures top row first, GL writes them bottom row first.
  const platform::Mat4 viewProjection =
      glm::scale(platform::Mat4(1), Vec3(1, -1, 1)) *
      glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, kNear, kFar) *
      glm::lookAtLH(camera.eye, camera.target, up);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The flip above also reverses the triangles' winding on the target; with culling off, that
  // hides no faces.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  // Uniforms belong to a program, so the values shared by the whole view are set in both before
  // the meshes switch between them.
  for (const Program* p : {&plain_, &textured_}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(p->uEye, camera.eye.x, camera.eye.y, camera.eye.z);
    glUniform3f(p->uKey, key.x, key.y, key.z);
    glUniform3f(p->uFill, fill.x, fill.y, fill.z);
    glUniform1i(p->uTexture, 0);
  }
  for (const platform::MeshRenderer* r : shown) {
    if (r->gameObject().layer() != camera.layer) continue;
    const GlTexture* texture = pictures.find(r->texture);
    // A mesh with no picture, or one that could not be loaded, is drawn in its plain colour.
    const Program& p = texture ? textured_ : plain_;
    glUseProgram(p.id);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->id());
    const platform::Mat4 model = r->gameObject().transform().worldMatrix();
    // The inverse transpose keeps normals at right angles to a surface scaled unevenly: stretching
    // x by 2 halves a normal's x. The shader has to deal with the changed length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(p.uModel, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.uColor, r->color.r, r->color.g, r->color.b, r->color.a);
    glUniform1f(p.uEmission, r->emission);
    const Renderer::GpuMesh& m = meshes.mesh(r->primitive);
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
}

}  // namespace app

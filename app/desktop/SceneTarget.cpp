#include "app/desktop/SceneTarget.h"

namespace app {

namespace {

constexpr GLsizei kSamples = 4;

// Renderers that draw on the CPU, where every sample is a pixel's worth of work.
bool drawsInSoftware(const std::string& renderer) {
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

GLuint texture(GLint format, GLenum layout, GLenum type, GLint filter, int width, int height) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, layout, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

GLuint samples(GLenum format, int width, int height) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
  return id;
}

}  // namespace

SceneTarget::SceneTarget() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "an unnamed renderer";
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (drawsInSoftware(renderer)) {
    choice_ = "the edge pass, since " + renderer +
              " draws in software, where four samples a pixel cost nearly four times the drawing";
  } else if (maxSamples < kSamples) {
    choice_ = "the edge pass, since " + renderer + " offers " + std::to_string(maxSamples) +
              " samples, fewer than " + std::to_string(kSamples);
  } else {
    smoothing_ = Smoothing::Multisample;
    choice_ = std::to_string(kSamples) + "x multisampling on " + renderer;
  }
}

SceneTarget::~SceneTarget() { release(); }

void SceneTarget::release() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteFramebuffers(1, &samplesFbo_);
  glDeleteTextures(1, &color_);
  glDeleteTextures(1, &depth_);
  glDeleteRenderbuffers(1, &samplesColor_);
  glDeleteRenderbuffers(1, &samplesDepth_);
  color_ = depth_ = fbo_ = samplesFbo_ = samplesColor_ = samplesDepth_ = 0;
  width_ = height_ = 0;
}

void SceneTarget::useEdgePass(const std::string& reason) {
  if (smoothing_ == Smoothing::EdgePass) return;
  smoothing_ = Smoothing::EdgePass;
  choice_ = "the edge pass, since " + reason;
  release();
}

void SceneTarget::begin(platform::Vec2 screen) {
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  if (width != width_ || height != height_) {
    release();
    width_ = width;
    height_ = height;
    color_ = texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (smoothing_ == Smoothing::Multisample) {
      samplesColor_ = samples(GL_RGBA8, width, height);
      samplesDepth_ = samples(GL_DEPTH_COMPONENT24, width, height);
      glGenFramebuffers(1, &samplesFbo_);
      glBindFramebuffer(GL_FRAMEBUFFER, samplesFbo_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                samplesColor_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                samplesDepth_);
    } else {
      depth_ = texture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST, width,
                       height);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, smoothing_ == Smoothing::Multisample ? samplesFbo_ : fbo_);
  glViewport(0, 0, width_, height_);
}

void SceneTarget::present(const std::array<int, 4>& region, platform::Vec3 background) {
  const auto [x0, y0, x1, y1] = region;
  const bool any = x1 > x0 && y1 > y0;
  // A multisampled buffer resolves only into one of its own format; the screen's may differ.
  if (smoothing_ == Smoothing::Multisample && any) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samplesFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(background.x, background.y, background.z, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (any) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

}  // namespace app

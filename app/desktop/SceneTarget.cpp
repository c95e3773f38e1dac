/*
 * Picks how the 3D scene is smoothed from what the GL context reports, then routes each frame to
 * the screen or to buffers of its own. The constructor only decides; begin makes the buffers when
 * they are needed and binds the target, and present carries the result to the screen. useEdgePass
 * frees the buffers, so it belongs between frames: called between begin and present, it would
 * throw away a scene drawn into them.
 */
#include "app/desktop/SceneTarget.h"

namespace app {

namespace {

constexpr GLsizei kSamples = 4;

// Renderers that draw on the CPU, where every sample is a pixel's worth of work.
bool drawsInSoftware(const std::string& renderer) {
  // The name is searched for anywhere in the string, case-sensitively, since drivers add details
  // round it: "llvmpipe (LLVM, 256 bits)" still counts.
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

// A renderbuffer of that format, with samples where more than 0.
GLuint renderbuffer(GLenum format, GLsizei samples, int width, int height) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  if (samples > 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return id;
}

// Leaves the new framebuffer bound, so begin binds its own choice afterwards. A depth of 0 means
// none is attached.
GLuint framebuffer(GLuint color, GLuint depth) {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  return id;
}

}  // namespace

SceneTarget::SceneTarget() {
  GLint depthType = GL_NONE, depthBits = 0;
  // The type is asked first because the depth size may only be queried of an attachment that
  // exists; without one depthBits stays 0.
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
  if (depthType != GL_NONE)
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  screenHasDepth_ = depthBits >= 16;
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "an unnamed renderer";
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // smoothing_ starts as EdgePass, so the first two branches only have to record the reason.
  if (drawsInSoftware(renderer)) {
    describeEdgePass(renderer +
                     " draws in software, where four samples a pixel cost nearly four times the "
                     "drawing");
  } else if (maxSamples < kSamples) {
    describeEdgePass(renderer + " offers " + std::to_string(maxSamples) + " samples, fewer than " +
                     std::to_string(kSamples));
  } else {
    smoothing_ = Smoothing::Multisample;
    choice_ = std::to_string(kSamples) + "x multisampling on " + renderer;
  }
}

SceneTarget::~SceneTarget() { release(); }

void SceneTarget::describeEdgePass(const std::string& reason) {
  choice_ = std::string("the edge pass") +
            (screenHasDepth_ ? ", on the screen"
                             : ", in buffers copied to the screen (it has no depth buffer)") +
            ", since " + reason;
}

void SceneTarget::release() {
  // GL ignores the name 0 here, so buffers that were never made need no check.
  glDeleteFramebuffers(1, &fbo_);
  glDeleteFramebuffers(1, &samplesFbo_);
  for (GLuint* buffer : {&color_, &depth_, &samplesColor_, &samplesDepth_})
    glDeleteRenderbuffers(1, buffer);
  // The zeros are read elsewhere: samplesFbo_ tells begin and present whether there is a
  // multisampled buffer, and depth_ whether there is one to attach. The size of 0 by 0 makes the
  // next begin build the buffers again.
  color_ = depth_ = fbo_ = samplesFbo_ = samplesColor_ = samplesDepth_ = 0;
  width_ = height_ = 0;
}

void SceneTarget::useEdgePass(const std::string& reason) {
  // A second call keeps the first reason and leaves the buffers alone.
  if (smoothing_ == Smoothing::EdgePass) return;
  smoothing_ = Smoothing::EdgePass;
  describeEdgePass(reason);
  release();
}

void SceneTarget::begin(platform::Vec2 screen) {
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  if (drawsOnScreen()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    if (width != width_ || height != height_) {
      release();
      width_ = width;
      height_ = height;
      const bool samples = smoothing_ == Smoothing::Multisample;
      color_ = renderbuffer(GL_RGBA8, 0, width, height);
      // A multisampled scene resolves into the plain colour, which needs no depth then.
      if (!samples) depth_ = renderbuffer(GL_DEPTH_COMPONENT24, 0, width, height);
      fbo_ = framebuffer(color_, depth_);
      if (samples) {
        samplesColor_ = renderbuffer(GL_RGBA8, kSamples, width, height);
        samplesDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, kSamples, width, height);
        samplesFbo_ = framebuffer(samplesColor_, samplesDepth_);
      }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, samplesFbo_ ? samplesFbo_ : fbo_);
  }
  glViewport(0, 0, width, height);
}

void SceneTarget::present(const std::array<int, 4>& region, platform::Vec3 background) {
  if (drawsOnScreen()) return;
  // Two corners, x1 and y1 exclusive: {10, 10, 10, 50} has no width, so nothing is copied and the
  // screen is only cleared.
  const auto [x0, y0, x1, y1] = region;
  const bool any = x1 > x0 && y1 > y0;
  // A multisampled buffer resolves only into one of its own format; the screen's may differ.
  if (samplesFbo_ && any) {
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
    // Puts reading back on the screen too, so that a later glReadPixels sees the finished picture
    // and not fbo_.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

}  // namespace app

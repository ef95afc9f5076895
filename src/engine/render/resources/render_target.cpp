/*
 * Owns the framebuffers and textures behind a drawable texture, and makes them late: the
 * constructor only sets up the `Texture` objects, and `Create` gives them GL names on first use,
 * or again once their context is gone. Drawing goes to `drawFbo_` and clears `resolved_`; reading
 * goes through `Resolve`, which copies a multisampled image into the textures when they are out of
 * date. Making a target active binds nothing. `Resolve`, `Blit` and `Clear` can leave framebuffer
 * 0 bound, so callers bind their own afterwards.
 */
#include "engine/render/resources/render_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/scene/ref.h"

namespace eng {
namespace {
Ref<RenderTarget> gActive;

unsigned MakeTexture(GLint internal, GLenum layout, GLenum type, int width, int height) {
  unsigned name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, type, nullptr);
  // GL's default minifying filter needs mipmaps, and this texture has none, so it could not be
  // sampled without this. Depth textures need nearest filtering in any case.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

GLenum DepthFormat(int bits) { return bits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16; }

}  // namespace

RenderTarget::RenderTarget(int width, int height, int depthBits, int samples, bool depthTexture)
    : width_(width), height_(height), depthBits_(depthBits), samples_(samples), wantsDepthTexture_(depthTexture) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a render target needs a positive size");
  color_ = std::shared_ptr<Texture>(new Texture(Texture::GpuOnlyTag{}, width, height));
  // With `depthBits` 0 there is no depth to show, so `depthTexture()` stays null even when asked
  // for.
  if (depthTexture && depthBits > 0)
    depth_ = std::shared_ptr<Texture>(new Texture(Texture::GpuOnlyTag{}, width, height));
}

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
  // The names died with their context, and deleting them in a newer one could hit its own objects.
  // Below, name 0 stands for parts that were not made, and GL ignores it.
  if (!gl::GpuContext::Alive(context_)) return;
  unsigned framebuffers[] = {drawFbo_, resolveFbo_};
  glDeleteFramebuffers(2, framebuffers);
  unsigned renderbuffers[] = {colorBuffer_, depthBuffer_};
  glDeleteRenderbuffers(2, renderbuffers);
  glDeleteTextures(1, &color_->gpu_.name);
  if (depth_) glDeleteTextures(1, &depth_->gpu_.name);
  color_->gpu_ = {};
  if (depth_) depth_->gpu_ = {};
  context_.reset();
}

void RenderTarget::Create() {
  if (gl::GpuContext::Alive(context_)) return;
  context_ = gl::GpuContext::Current();
  if (!gl::GpuContext::Alive(context_)) throw std::logic_error("a render target needs an open display");
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  color_->gpu_ = {MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width_, height_), context_};
  // `MakeTexture` set nearest filtering whatever mode the texture asks for, so its parameters
  // count as still to be applied.
  color_->parametersDirty_ = true;
  if (depth_) {
    // 16 bits go with unsigned short and 24 with unsigned int, so the test for the type must keep
    // the same threshold as `DepthFormat`.
    depth_->gpu_ = {MakeTexture(DepthFormat(depthBits_), GL_DEPTH_COMPONENT,
                                depthBits_ > 16 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, width_, height_),
                    context_};
  }
  glGenFramebuffers(1, &drawFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  if (samples_ > 0) {
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->gpu_.name, 0);
  }
  if (depthBits_ > 0) {
    if (samples_ == 0 && depth_) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_->gpu_.name, 0);
    } else {
      glGenRenderbuffers(1, &depthBuffer_);
      glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
      // The depth buffer must have as many samples as the colour. A count of 0 gives plain
      // storage, for a target with depth but no depth texture.
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, DepthFormat(depthBits_), width_, height_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
  }
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (samples_ > 0) {
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->gpu_.name, 0);
    if (depth_) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_->gpu_.name, 0);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  // Put back before the throw, so that a failure does not leave the caller bound to this target.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) throw std::runtime_error("render target is incomplete");
}

void RenderTarget::SetActive(RenderTarget* target) { gActive = target; }
RenderTarget* RenderTarget::Active() { return gActive.Get(); }

void RenderTarget::BindForDrawing() {
  Create();
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glViewport(0, 0, width_, height_);
  resolved_ = false;
}

unsigned RenderTarget::drawFramebuffer() {
  Create();
  resolved_ = false;
  return drawFbo_;
}

void RenderTarget::Resolve() {
  Create();
  if (samples_ == 0 || resolved_) {
    resolved_ = true;
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
  GLbitfield mask = GL_COLOR_BUFFER_BIT | (depth_ ? GL_DEPTH_BUFFER_BIT : 0);
  // Resolving samples needs equal rectangles and matching formats, which `Create` provides by
  // using the same ones for buffers and textures. Depth also rules out linear filtering.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, mask, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  resolved_ = true;
}

unsigned RenderTarget::readFramebuffer() {
  Resolve();
  return samples_ > 0 ? resolveFbo_ : drawFbo_;
}

void RenderTarget::Blit(Texture& source) {
  Create();
  unsigned name = source.glName();
  unsigned readFbo = 0;
  glGenFramebuffers(1, &readFbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  // A multisampled buffer cannot be blitted into: the copy goes to the resolved texture.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, samples_ > 0 ? resolveFbo_ : drawFbo_);
  GLenum filter = source.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, source.width(), source.height(), 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &readFbo);
  // The copy is already in the texture. With samples, a false here would let the next `Resolve`
  // overwrite it from the multisampled buffer, which the copy did not touch.
  resolved_ = true;
}

void RenderTarget::Clear(const Color& color) {
  BindForDrawing();
  glClearColor(color.r, color.g, color.b, color.a);
  // `glClear` obeys the depth mask, so a mask left off by earlier drawing would keep the old
  // depth.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | (depthBits_ > 0 ? GL_DEPTH_BUFFER_BIT : 0));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace eng

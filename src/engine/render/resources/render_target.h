#pragma once

#include <memory>

#include "engine/render/resources/texture.h"

namespace eng {

/// A texture that cameras draw into. With `samples` above 0 it is multisampled and resolved into
/// its texture after each render. One target at a time is "active": screen reads read from it
/// (from the screen when none is).
class RenderTarget : public Object {
 public:
  RenderTarget(int width, int height, int depthBits = 24, int samples = 0, bool depthTexture = false);
  ~RenderTarget() override;

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  int depthBits() const { return depthBits_; }
  /// The colour, for materials and the interface to sample; GPU only.
  const std::shared_ptr<Texture>& texture() { return color_; }
  /// The depth as a texture (0 near, 1 far), when asked for at creation.
  const std::shared_ptr<Texture>& depthTexture() { return depth_; }
  void SetFilterMode(FilterMode filter) { color_->SetFilterMode(filter); }

  static void SetActive(RenderTarget* target);
  /// The active target, or null for the screen.
  static RenderTarget* Active();

  /// Copies `source` over the whole target, scaled, sampled as the source's filter mode says.
  void Blit(Texture& source);
  void Clear(const Color& color);

  // For the renderer: drawing goes to `BindForDrawing`, reading (after `Resolve`) from `readFramebuffer`.
  void BindForDrawing();
  unsigned drawFramebuffer();
  void Resolve();
  unsigned readFramebuffer();

 private:
  void Create();
  void Release();

  int width_;
  int height_;
  int depthBits_;
  int samples_;
  bool wantsDepthTexture_;
  std::shared_ptr<Texture> color_;
  std::shared_ptr<Texture> depth_;
  gl::GpuContext::Token context_;
  unsigned drawFbo_ = 0;
  unsigned resolveFbo_ = 0;
  unsigned colorBuffer_ = 0;
  unsigned depthBuffer_ = 0;
  bool resolved_ = true;
};

}  // namespace eng

#pragma once

#include <memory>

namespace eng::gl {

/// The life of the GL context that is current. GPU objects remember the context they were made
/// in and free their names only while it lives, so that nothing deletes a name of a later context
/// (tests open many in one process) or calls GL after the window has gone.
class GpuContext {
 public:
  using Token = std::weak_ptr<const bool>;
  /// The current context's token; expired when there is none.
  static Token Current();
  static bool Alive(const Token& token) { return !token.expired(); }
  /// Called by the display around the context's life.
  static void Opened();
  static void Closed();
};

/// A GL name with the context it belongs to.
struct GpuName {
  unsigned name = 0;
  GpuContext::Token context;
  /// True when `name` is usable in the current context.
  bool valid() const { return name != 0 && GpuContext::Alive(context); }
};

}  // namespace eng::gl

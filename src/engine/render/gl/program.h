#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/render/gl/gpu_context.h"

namespace eng::gl {

/// A linked GLSL ES 3.00 program with its uniform locations cached by name.
class Program {
 public:
  /// Throws `std::runtime_error` with the compiler's log when a stage does not build.
  Program(const std::string& name, const std::string& vertex, const std::string& fragment);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const;
  int Uniform(const char* name);
  void Set(const char* name, float value);
  void Set(const char* name, int value);
  void Set(const char* name, const Vec2& value);
  void Set(const char* name, const Vec3& value);
  void Set(const char* name, const Vec4& value);
  void Set(const char* name, const Mat4& value);

 private:
  GpuName program_;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace eng::gl

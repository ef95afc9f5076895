#pragma once

#include <functional>
#include <string>

#include "engine/scene/ref.h"

namespace eng {

class SceneObject;

/// A reusable object tree: the code that builds it under a fresh root. `Instantiate` builds and
/// wires it whole before any of its handlers run.
class Template : public Object {
 public:
  Template(std::string name, std::function<void(SceneObject& root)> build)
      : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  void Build(SceneObject& root) const { build_(root); }

 private:
  std::string name_;
  std::function<void(SceneObject&)> build_;
};

}  // namespace eng

/*
 * Compiles two shader stages, links them into a program and sets its uniforms by name. A failure
 * at any step frees the GL objects made so far and throws with the log, so a constructed Program
 * is always a linked one. The setters look up locations through Uniform, which asks GL once per
 * name.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace eng::gl {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length is 0 when there is no log; the one zeroed character then still makes a valid empty
  // string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return log.data();
}

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log belongs to the shader, so it is read before the shader is deleted.
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             ") does not build: " + log);
  }
  return shader;
}

}  // namespace

Program::Program(const std::string& name, const std::string& vertex, const std::string& fragment) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  GLuint fs = 0;
  // The destructor doesn't run when a constructor throws, so the vertex stage has to be freed
  // here.
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Detached, the compiled stages are freed at once; attached, they would live as long as the program.
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(program, true);
    glDeleteProgram(program);
    throw std::runtime_error("shader '" + name + "' does not link: " + log);
  }
  program_ = {program, GpuContext::Current()};
}

Program::~Program() {
  // After its context has closed, the name may belong to another context's program, so it is left
  // alone.
  if (program_.valid()) glDeleteProgram(program_.name);
}

void Program::Use() const { glUseProgram(program_.name); }

int Program::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  int location = glGetUniformLocation(program_.name, name);
  // A name the program doesn't have gives -1, which is cached too; GL silently ignores values set
  // at -1.
  uniforms_.emplace(name, location);
  return location;
}

// glUniform calls write to the program in use, not to this object, so Use must come before any
// Set.
void Program::Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
void Program::Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
void Program::Set(const char* name, const Vec2& value) { glUniform2fv(Uniform(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, const Vec3& value) { glUniform3fv(Uniform(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, const Vec4& value) { glUniform4fv(Uniform(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, const Mat4& value) {
  // No transpose is needed, as glm stores matrices by column, the way GL reads them.
  glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace eng::gl

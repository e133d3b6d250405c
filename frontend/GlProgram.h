#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace frontend {

// A linked vertex + fragment shader pair. Throws FrontendError with the driver's log when the
// sources do not compile or link.
class GlProgram {
 public:
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  static GLuint Compile(GLenum stage, std::string_view source);

  GLuint program_ = 0;
};

}  // namespace frontend

/*
 * Compiles two shader sources, links them into a program and keeps only the program's handle. The
 * constructor does all the work in order: Compile for each stage, then attach, link and check the
 * link status. A failure at either step ends in an exception carrying the GL log, and whatever was
 * created up to then is deleted first.
 */
#include "frontend/GlProgram.h"

#include <algorithm>
#include <string>

#include "frontend/FrontendError.h"

namespace frontend {

namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log;
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  return log;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be
    // released here.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL only marks an attached shader for deletion; it goes when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    std::string log = ProgramLog(program_);
    glDeleteProgram(program_);
    throw FrontendError("shader program does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GLuint GlProgram::Compile(GLenum stage, std::string_view source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  // A string_view need not end in a null character, so the length is passed explicitly.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    std::string log = ShaderLog(shader);
    glDeleteShader(shader);
    throw FrontendError(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                        " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace frontend

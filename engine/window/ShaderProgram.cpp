/*
 * Builds a GL program in the constructor: each stage is compiled, the two are linked, and program_
 * is set only when the link succeeds. A failure at either step is logged and leaves program_ at 0,
 * which valid and Uniform test.
 */
#include "engine/window/ShaderProgram.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing null and is 0 without a log, so one byte is kept at the least.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
  // Going through c_str ends the result at the first null, which drops the terminator from its
  // length.
  return log.c_str();
}

GLuint Compile(const char* name, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Log::Error(std::string("window: the ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
             " shader does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  // Compiled even if the vertex stage failed, so one run logs the errors of both.
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex && fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
      program_ = program;
    } else {
      Log::Error(std::string("window: the ") + name + " shaders do not link: " + InfoLog(program, true));
      glDeleteProgram(program);
    }
  }
  // A shader still attached to a linked program is only marked here and goes when the program
  // does.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* name) const { return program_ ? glGetUniformLocation(program_, name) : -1; }

}  // namespace engine

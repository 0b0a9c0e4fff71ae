#pragma once

namespace engine {

// A linked OpenGL program of one vertex and one fragment shader. Needs a current context. A
// shader that fails to compile or link is logged with the driver's message, and the program
// stays invalid: using it draws nothing.
class ShaderProgram {
 public:
  ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool valid() const { return program_ != 0; }
  void Use() const;
  // -1 for a uniform the program lacks (or optimised away).
  int Uniform(const char* name) const;

 private:
  unsigned int program_ = 0;
};

}  // namespace engine

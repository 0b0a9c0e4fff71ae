/*
 * Keeps one mesh in GPU memory and draws many copies of it with a single call. The constructor
 * uploads vertices and indices once and ties all attributes to a vertex array; Draw then only
 * refills the instance buffer and issues the call. Creation, drawing and destruction all need the
 * same GL context to be current.
 */
#include "engine/window/InstancedMesh.h"

#include <SDL_opengl.h>

#include <cstdint>

namespace engine {
namespace {

using Vertex = ShapeMeshBuilder::Vertex;
using Instance = ShapeBatcher::Instance;

// The attribute reads from whichever buffer is bound to GL_ARRAY_BUFFER at this call, so bind the
// right one first. Divisor 0 steps per vertex, 1 per instance.
void FloatAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset, GLuint divisor) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
  glVertexAttribDivisor(index, divisor);
}

}  // namespace

InstancedMesh::InstancedMesh(const ShapeMeshBuilder::Data& mesh) : indexCount_(static_cast<int>(mesh.indices.size())) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  // Bound to the vertex array, which keeps it.
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), 0);
  FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal), 0);
  glGenBuffers(1, &instanceBuffer_);
  // The buffer has no storage yet, but the attributes can already refer to it. With capacity_ at
  // 0, the first non-empty Draw allocates it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  FloatAttribute(2, 3, sizeof(Instance), offsetof(Instance, center), 1);
  FloatAttribute(3, 4, sizeof(Instance), offsetof(Instance, rotation), 1);
  FloatAttribute(4, 3, sizeof(Instance), offsetof(Instance, scale), 1);
  FloatAttribute(6, 1, sizeof(Instance), offsetof(Instance, ends), 1);
  FloatAttribute(5, 4, sizeof(Instance), offsetof(Instance, color), 1);
  // The vertex array is unbound first, so later index buffer bindings can't alter it.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

InstancedMesh::~InstancedMesh() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void InstancedMesh::Draw(const std::vector<Instance>& instances) {
  if (instances.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
  // Uploads of 10, 25 and 5 instances allocate, allocate again, then overwrite the first 5 slots.
  // Reallocating keeps the buffer's name, so the attribute setup stays valid.
  if (instances.size() > capacity_) {
    capacity_ = instances.size();
    glBufferData(GL_ARRAY_BUFFER, bytes, instances.data(), GL_STREAM_DRAW);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
  }
  glBindVertexArray(vertexArray_);
  // The index type must match the uint16_t data uploaded in the constructor; the null pointer is
  // offset 0 in the bound index buffer.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace engine

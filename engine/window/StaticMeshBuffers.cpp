/*
 * Uploads static meshes to OpenGL and draws the chunks that StaticChunks found in view. Draw runs
 * a mark and sweep over the cached uploads: it clears the used flags, lets Find return or create
 * the upload of each gathered mesh, draws, then frees what stayed unmarked. Every call here, the
 * destructor's included, needs the GL context that owns the buffers to be current.
 */
#include "engine/window/StaticMeshBuffers.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/StaticMesh.h"
#include "engine/window/StaticChunks.h"

namespace engine {
namespace {

using StaticVertex = BoxMerger::Vertex;

// The attribute captures the buffer bound to GL_ARRAY_BUFFER at this call, so the vertex buffer
// must be bound first.
void StaticAttribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(StaticVertex), reinterpret_cast<const void*>(offset));
}

// With a bound index buffer, GL reads the pointer as a byte offset: index 36 is byte 144.
const void* IndexOffset(std::uint32_t first) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t));
}

}  // namespace

StaticMeshBuffers::~StaticMeshBuffers() {
  for (Uploaded& uploaded : uploaded_) Release(uploaded);
}

void StaticMeshBuffers::Release(Uploaded& uploaded) {
  glDeleteBuffers(1, &uploaded.indexBuffer);
  glDeleteBuffers(1, &uploaded.vertexBuffer);
  glDeleteVertexArrays(1, &uploaded.vertexArray);
}

StaticMeshBuffers::Uploaded& StaticMeshBuffers::Find(const StaticMesh& mesh) {
  // A mesh whose build id has changed finds no match and is uploaded anew; its former upload stays
  // unmarked and goes at the end of the same Draw.
  for (Uploaded& uploaded : uploaded_) {
    if (uploaded.buildId == mesh.buildId()) return uploaded;
  }
  std::vector<StaticVertex> vertices;
  std::vector<std::uint32_t> indices;
  Uploaded made{mesh.buildId(), 0, 0, 0, {}, false};
  // All chunks are uploaded, in view or not, so a chunk's index in the mesh is also its index in
  // the ranges.
  for (const BoxMerger::Chunk& chunk : mesh.chunks()) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    made.chunks.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(chunk.indices.size())});
    vertices.insert(vertices.end(), chunk.vertices.begin(), chunk.vertices.end());
    // Chunk indices count from the chunk's own first vertex; after a chunk of 24 vertices, the
    // next one's index 0 becomes 24.
    for (const std::uint32_t index : chunk.indices) indices.push_back(base + index);
  }
  glGenVertexArrays(1, &made.vertexArray);
  glBindVertexArray(made.vertexArray);
  glGenBuffers(1, &made.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, made.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(StaticVertex)), vertices.data(), GL_STATIC_DRAW);
  // Bound to the vertex array, which keeps it.
  glGenBuffers(1, &made.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  StaticAttribute(0, 3, offsetof(StaticVertex, position));
  StaticAttribute(1, 3, offsetof(StaticVertex, normal));
  StaticAttribute(2, 4, offsetof(StaticVertex, color));
  // The vertex array is unbound while its index buffer is still bound, as unbinding that buffer
  // first would detach it.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  uploaded_.push_back(std::move(made));
  // The reference holds only until the next upload, which may move the vector's elements; Draw
  // keeps it for one loop pass.
  return uploaded_.back();
}

void StaticMeshBuffers::Draw(const StaticChunks& chunks, int modelUniform, int normalUniform) {
  for (Uploaded& uploaded : uploaded_) uploaded.used = false;
  for (const StaticChunks::Mesh& mesh : chunks.meshes()) {
    Uploaded& uploaded = Find(*mesh.mesh);
    // Marked before the count is looked at, so a mesh out of view keeps its buffers.
    uploaded.used = true;
    if (mesh.count == 0) continue;
    glUniformMatrix4fv(modelUniform, 1, GL_FALSE, glm::value_ptr(mesh.model));
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(mesh.model));
    glUniformMatrix3fv(normalUniform, 1, GL_FALSE, glm::value_ptr(normal));
    glBindVertexArray(uploaded.vertexArray);
    // Chunks in view that lie one after the other in the buffer go in one call.
    const std::size_t end = mesh.first + mesh.count;
    for (std::size_t i = mesh.first; i < end;) {
      const Range& from = uploaded.chunks[chunks.chunks()[i]];
      std::uint32_t count = from.count;
      std::size_t next = i + 1;
      // Relies on Gather listing a mesh's chunks in ascending order: chunks 2, 3, 5 make one call
      // for 2 and 3 and another for 5.
      while (next < end && chunks.chunks()[next] == chunks.chunks()[next - 1] + 1) {
        count += uploaded.chunks[chunks.chunks()[next]].count;
        ++next;
      }
      if (count > 0) glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, IndexOffset(from.first));
      i = next;
    }
  }
  glBindVertexArray(0);
  // The predicate runs once per element, so each unused upload is released once, just before it
  // leaves the list.
  std::erase_if(uploaded_, [](Uploaded& uploaded) {
    if (!uploaded.used) Release(uploaded);
    return !uploaded.used;
  });
}

}  // namespace engine

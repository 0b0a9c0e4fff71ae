/*
 * Turns particle ages into point sprites: each Draw has Gather rebuild a list of world positions,
 * colours and sizes, uploads it to one vertex buffer and draws it in a single call. The vertex
 * array set up in the constructor fixes how that buffer is read, so Point, the Attribute calls and
 * the shader's locations must change together. A particle's place follows from its age, its index
 * and its system's transform, so no particle state is kept here between frames.
 */
#include "engine/window/ParticlePoints.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/window/CameraView.h"

namespace engine {
namespace {

// The size in pixels shrinks with the clip-space w: 0.18 units at w 9 with 900 focal pixels gives
// 18 pixels. The floor under w keeps the division finite for points at or behind the eye.
constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProjection;
uniform float uFocalPixels;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  gl_PointSize = clamp(aSize * uFocalPixels / max(gl_Position.w, 0.01), 1.0, 64.0);
  vColor = aColor;
}
)";

// Points are rasterised as squares. The coordinate is moved to -1..1 and what falls outside the
// unit circle is dropped, so a corner, at 1 + 1 = 2, goes.
constexpr const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 d = gl_PointCoord * 2.0 - 1.0;
  if (dot(d, d) > 1.0) discard;
  fragColor = vColor;
}
)";

constexpr float kGoldenAngle = 2.39996323f;
constexpr float kRise = 1.5f;    // world units over a particle's life, at scale 1
constexpr float kSpread = 0.6f;  // radius reached over a life
constexpr float kSize = 0.18f;

// The offset is in bytes from the start of the buffer, though GL takes it as a pointer. The call
// ties the attribute to the array buffer bound at that moment, so the buffer must be bound first.
void Attribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
}

}  // namespace

ParticlePoints::ParticlePoints() : program_("particle", kParticleVertex, kParticleFragment) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  Attribute(0, 3, sizeof(Point), offsetof(Point, position));
  Attribute(1, 4, sizeof(Point), offsetof(Point, color));
  Attribute(2, 1, sizeof(Point), offsetof(Point, size));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

ParticlePoints::~ParticlePoints() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void ParticlePoints::Gather(const CameraView& view) {
  points_.clear();
  for (const ParticleSystem* system : ParticleSystem::Active()) {
    const std::vector<float>& ages = system->particleAges();
    if (ages.empty() || !view.Draws(system->gameObject().layer())) continue;
    const Transform& t = system->transform();
    const Vector3 origin = t.position();
    const Vector3 scale = t.lossyScale();
    const float size = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // The floor keeps a zero lifetime from dividing by zero below.
    const float lifetime = std::max(system->startLifetime(), 1e-3f);
    const Color color = system->startColor();
    for (std::size_t i = 0; i < ages.size(); ++i) {
      const float life = std::clamp(ages[i] / lifetime, 0.0f, 1.0f);
      // A fixed direction per slot: the golden angle spreads neighbours apart.
      const float angle = kGoldenAngle * static_cast<float>(i);
      // The square root spreads early and slows later: at a quarter of its life a particle has
      // half its radius but only a quarter of its rise.
      const float radius = kSpread * size * std::sqrt(life);
      const Vector3 offset(std::cos(angle) * radius, kRise * size * life, std::sin(angle) * radius);
      points_.push_back({origin + offset, Vector4(color.r, color.g, color.b, color.a * (1 - life)), kSize * size});
    }
  }
}

void ParticlePoints::Draw(const CameraView& view) {
  Gather(view);
  if (points_.empty() || !program_.valid()) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto bytes = static_cast<GLsizeiptr>(points_.size() * sizeof(Point));
  // The buffer is reallocated only for a new highest count. A smaller frame overwrites its start,
  // and the old points behind are not drawn because the draw call uses the current count.
  if (points_.size() > capacity_) {
    capacity_ = points_.size();
    glBufferData(GL_ARRAY_BUFFER, bytes, points_.data(), GL_STREAM_DRAW);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, points_.data());
  }
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection()));
  glUniform1f(program_.Uniform("uFocalPixels"), view.focalPixels());
  glEnable(GL_PROGRAM_POINT_SIZE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points_.size()));
  glBindVertexArray(0);
  // Depth writes must come back on, since clearing the depth buffer obeys this mask too.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_PROGRAM_POINT_SIZE);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace engine

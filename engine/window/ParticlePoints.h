#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/window/ShaderProgram.h"

namespace engine {

class CameraView;

// Draws the live particles of the current context's enabled particle systems as round points that
// face the camera, in their system's colour. Particles carry no positions of their own, so each
// one rises from its system's object and spreads around it with age, fading out, the same way on
// every frame. Its point list is reused from frame to frame.
class ParticlePoints {
 public:
  // Needs a current OpenGL context.
  ParticlePoints();
  ~ParticlePoints();
  ParticlePoints(const ParticlePoints&) = delete;
  ParticlePoints& operator=(const ParticlePoints&) = delete;

  // After the opaque shapes: depth-tested, not written, blended.
  void Draw(const CameraView& view);

 private:
  struct Point {
    Vector3 position;
    Vector4 color;
    float size;  // world units
  };
  void Gather(const CameraView& view);

  ShaderProgram program_;
  unsigned int vertexArray_ = 0;
  unsigned int buffer_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Point> points_;
};

}  // namespace engine

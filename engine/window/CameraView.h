#pragma once
#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Camera;

// The view a frame is drawn from: the main camera's, or with none, the overhead view of the local
// hero (the object tagged "Player"), else of the origin; or a texture camera's, into its picture.
// Its matrix maps the engine's left-handed world (x right, y up, z forward) to OpenGL's clip space.
// The screen's view leaves out the layers a texture camera keeps to itself (one whose culling mask
// is not every layer), so a board drawn into a picture never shows in the world behind it.
class CameraView {
 public:
  static constexpr float kFallbackFieldOfView = 60;
  static constexpr float kFallbackNear = 0.3f;
  static constexpr float kFallbackFar = 500;

  // For a screen of that many pixels.
  static CameraView ForFrame(Vector2 screenSize);
  // A texture camera's view is of its texture's size.
  static CameraView Of(const Camera& camera, Vector2 screenSize);
  static CameraView Overlooking(Vector3 target, Vector2 screenSize);

  // Whether objects of that layer are drawn in this view.
  bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  // A texture camera's view is drawn upside down, so that the texture's first row is the
  // picture's top as the UI shows it; its faces then wind the other way.
  bool flipsY() const { return flipsY_; }

  const Matrix4x4& viewProjection() const { return viewProjection_; }
  Vector3 position() const { return position_; }
  Vector2 screenSize() const { return screenSize_; }
  // Pixels that one world unit spans at one unit in front of the camera.
  float focalPixels() const { return focalPixels_; }

  // About how many pixels a width there spans on the screen, by its distance from the camera: as
  // many as at one unit in front of it when nearer.
  float PixelsAcross(Vector3 center, float width) const;

  // Whether a sphere there reaches into the view at all: a shape outside it is not drawn.
  bool Sees(Vector3 center, float radius) const;

  // The rectangle of the screen that a turned box covers, from its corners in front of the camera,
  // clipped to the screen: false when it shows nowhere on it.
  bool ScreenRect(Vector3 center, Quaternion rotation, Vector3 extent, Vector2& low, Vector2& high) const;

  // Window pixels, origin top-left; z the distance in front of the camera, not above 0 behind it.
  // Through Camera::WorldToScreenPoint when the view is a camera's.
  Vector3 ToScreen(Vector3 world) const;

 private:
  CameraView(const Camera* camera, Vector3 position, Quaternion rotation, float fieldOfView, float nearPlane,
             float farPlane, Vector2 screenSize);

  const Camera* camera_;
  Vector3 position_;
  Vector2 screenSize_;
  float focalPixels_;
  Matrix4x4 viewProjection_;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  bool flipsY_ = false;
  std::array<Vector4, 6> planes_;  // the frustum's sides, normals inward, unit length
};

}  // namespace engine

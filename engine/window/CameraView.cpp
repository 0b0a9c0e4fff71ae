/*
 * Works out how the world maps to the screen for one view: its matrix, its clip planes and its
 * pixel scale. ForFrame chooses the main camera or the overhead fallback; both go through the
 * private constructor, and the layer mask and vertical flip are applied afterwards. Sees and
 * PixelsAcross work from the stored planes and focal length, while ScreenRect projects corners
 * through ToScreen.
 */
#include "engine/window/CameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OverheadView.h"

namespace engine {

// The field of view is the vertical angle in degrees. At 60 degrees and 1000 pixels of height,
// focalPixels_ is 500 / tan(30°), about 866.
CameraView::CameraView(const Camera* camera, Vector3 position, Quaternion rotation, float fieldOfView, float nearPlane,
                       float farPlane, Vector2 screenSize)
    : camera_(camera),
      position_(position),
      screenSize_(screenSize),
      focalPixels_(screenSize.y * 0.5f / std::tan(glm::radians(fieldOfView) * 0.5f)) {
  // A height of 0 would divide by zero, so the view then counts as square.
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  // The inverse of the camera's pose: the world is first moved so the camera is at the origin,
  // then turned back by its rotation.
  const Matrix4x4 view = glm::mat4_cast(glm::inverse(rotation)) * glm::translate(Matrix4x4(1.0f), -position);
  // Left-handed, depth -1..1: the camera looks along its +z as the engine's cameras do.
  viewProjection_ = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) * view;
  // Each side of the clip volume as a plane in the world: rows of the matrix added and taken away.
  const Matrix4x4 rows = glm::transpose(viewProjection_);
  // A point is inside when -w <= x <= w in clip space, so row 3 plus row 0 gives one side's plane
  // and row 3 minus row 0 the opposite one; y and z follow alike.
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<std::size_t>(2 * axis)] = rows[3] + rows[axis];
    planes_[static_cast<std::size_t>(2 * axis + 1)] = rows[3] - rows[axis];
  }
  // Dividing all four parts by the normal's length makes the plane test a distance in world units,
  // which Sees compares with a radius.
  for (Vector4& plane : planes_) plane /= glm::length(Vector3(plane));
}

// Errs towards drawing: a sphere just outside a corner of the volume may pass, but one that
// reaches into it is not rejected.
bool CameraView::Sees(Vector3 center, float radius) const {
  for (const Vector4& plane : planes_) {
    if (glm::dot(Vector3(plane), center) + plane.w < -radius) return false;
  }
  return true;
}

float CameraView::PixelsAcross(Vector3 center, float width) const {
  return focalPixels_ * width / std::max(glm::length(center - position_), 1.0f);
}

bool CameraView::ScreenRect(Vector3 center, Quaternion rotation, Vector3 extent, Vector2& low, Vector2& high) const {
  // Starting inverted lets the first corner in front set both bounds.
  low = screenSize_;
  high = Vector2(0);
  bool inFront = false;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of corner pick the signs: 5 is binary 101, giving +x, -y, +z. extent is the full
    // size, hence the halves.
    const Vector3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    const Vector3 p = ToScreen(center + rotation * (extent * sign));
    if (p.z <= 0) continue;
    inFront = true;
    low = glm::min(low, Vector2(p));
    high = glm::max(high, Vector2(p));
  }
  low = glm::max(low, Vector2(0));
  high = glm::min(high, screenSize_);
  return inFront && low.x < high.x && low.y < high.y;
}

namespace {

// The layers the texture cameras keep to themselves.
std::uint32_t TargetOnlyLayers() {
  std::uint32_t layers = 0;
  for (const Camera* camera : Camera::targeted()) {
    // A texture camera that draws every layer keeps none to itself; counting its mask would hide
    // the whole world.
    if (camera->cullingMask() != 0xFFFFFFFFu) layers |= camera->cullingMask();
  }
  return layers;
}

}  // namespace

CameraView CameraView::ForFrame(Vector2 screenSize) {
  const std::uint32_t hidden = TargetOnlyLayers();
  if (const Camera* camera = Camera::main()) {
    CameraView view = Of(*camera, screenSize);
    view.cullingMask_ &= ~hidden;
    return view;
  }
  const GameObject* hero = GameObject::FindWithTag("Player");
  CameraView view = Overlooking(hero ? hero->transform().position() : Vector3(0), screenSize);
  view.cullingMask_ &= ~hidden;
  return view;
}

CameraView CameraView::Of(const Camera& camera, Vector2 screenSize) {
  CameraView view(&camera, camera.transform().position(), camera.transform().rotation(), camera.fieldOfView(),
                  camera.nearClipPlane(), camera.farClipPlane(), camera.targetTexture() ? camera.pixelSize() : screenSize);
  view.cullingMask_ = camera.cullingMask();
  if (camera.targetTexture()) {
    view.flipsY_ = true;
    // Multiplied from the left, the flip acts on clip y after projection. planes_ stays valid
    // because the volume is symmetric in y.
    view.viewProjection_ = glm::scale(Matrix4x4(1.0f), Vector3(1, -1, 1)) * view.viewProjection_;
  }
  return view;
}

CameraView CameraView::Overlooking(Vector3 target, Vector2 screenSize) {
  return CameraView(nullptr, target + OverheadView::Offset(), OverheadView::Rotation(), kFallbackFieldOfView,
                    kFallbackNear, kFallbackFar, screenSize);
}

Vector3 CameraView::ToScreen(Vector3 world) const {
  if (camera_) {
    const Vector3 p = camera_->WorldToScreenPoint(world);
    // The camera's y is turned over so that row 0 is the top.
    return Vector3(p.x, screenSize_.y - p.y, p.z);
  }
  const Vector4 clip = viewProjection_ * Vector4(world, 1.0f);
  // Clip w is the distance in front of the camera.
  if (clip.w <= 1e-6f) return Vector3(0, 0, clip.w);
  const Vector2 ndc = Vector2(clip) / clip.w;
  // A point at the centre has ndc {0, 0}, which on a 1920 by 1080 screen gives {960, 540}.
  return Vector3((ndc.x + 1) * 0.5f * screenSize_.x, (1 - ndc.y) * 0.5f * screenSize_.y, clip.w);
}

}  // namespace engine

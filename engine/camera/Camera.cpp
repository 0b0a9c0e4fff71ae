/*
 * Keeps a per-client list of enabled cameras and converts points between screen, viewport and
 * world. OnEnable and OnDisable maintain the list, while main and targeted filter it by target
 * texture and active state. The screen conversions scale by pixelSize and leave the projection to
 * the viewport ones, which share the field of view and aspect, so a change to one direction needs
 * the same change in the other.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// The client's enabled cameras, in the order they were enabled.
struct EnabledCameras {
  std::vector<Ref<Camera>> list;
};

}  // namespace

Camera* Camera::main() {
  auto& cameras = ClientStatic<EnabledCameras>().list;
  // Drops references that no longer resolve, as the loop dereferences every entry; the enabling
  // order is kept.
  std::erase_if(cameras, [](const Ref<Camera>& r) { return !r; });
  Camera* found = nullptr;
  for (const auto& r : cameras) {
    Camera* c = r.get();
    if (c->target_ || !c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
    // The strict comparison keeps the earlier camera among equals: with depths 0, 5, 5 the second
    // one wins.
    if (!found || c->depth_ > found->depth_) found = c;
  }
  return found;
}

std::vector<Camera*> Camera::targeted() {
  auto& cameras = ClientStatic<EnabledCameras>().list;
  std::erase_if(cameras, [](const Ref<Camera>& r) { return !r; });
  std::vector<Camera*> found;
  for (const auto& r : cameras) {
    if (r->target_ && r->isActiveAndEnabled()) found.push_back(r.get());
  }
  return found;
}

Vector2 Camera::pixelSize() const {
  if (target_) return Vector2(static_cast<float>(target_->width), static_cast<float>(target_->height));
  return Screen::size();
}

// The limits keep the tangent of half the angle above zero and finite, which the projections
// divide and multiply by.
void Camera::set_fieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1e-2f, 179.0f); }

float Camera::aspect() const {
  const Vector2 size = pixelSize();
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  // At least one pixel each way, so an empty screen does not cause a division by zero.
  const Vector2 size = glm::max(pixelSize(), Vector2(1));
  return ViewportPointToRay(Vector3(screenPoint.x / size.x, screenPoint.y / size.y, screenPoint.z));
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
  // A point on the plane one unit ahead. With a 60 degree view (tanHalf about 0.577) and aspect 2,
  // viewport (1, 0.5) gives about (1.155, 0, 1).
  const Vector3 local((viewportPoint.x * 2 - 1) * tanHalf * aspect(), (viewportPoint.y * 2 - 1) * tanHalf, 1);
  const Quaternion rotation = transform().rotation();
  Ray ray;
  // Since local.z is 1, scaling by near_ starts the ray on the near plane, not at the camera
  // itself.
  ray.origin = transform().position() + rotation * (local * near_);
  ray.direction = glm::normalize(rotation * local);
  return ray;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  const Vector3 v = WorldToViewportPoint(worldPoint);
  const Vector2 size = pixelSize();
  return Vector3(v.x * size.x, v.y * size.y, v.z);
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
  // The offset in the camera's own axes: d.z is the distance ahead, negative for a point behind.
  const Vector3 d = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
  const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
  // A point on the camera's plane has no projection: keep it far off to the side.
  const float z = std::fabs(d.z) < 1e-6f ? 1e-6f : d.z;
  const float x = d.x / (z * tanHalf * aspect());
  const float y = d.y / (z * tanHalf);
  // Returns the true d.z, not the adjusted z. Behind the camera x and y come out mirrored, so
  // callers should check the sign of z before using them. A point straight ahead at 10 units gives
  // (0.5, 0.5, 10).
  return Vector3((x + 1) * 0.5f, (y + 1) * 0.5f, d.z);
}

void Camera::OnEnable() { ClientStatic<EnabledCameras>().list.emplace_back(*this); }

void Camera::OnDisable() {
  std::erase_if(ClientStatic<EnabledCameras>().list, [this](const Ref<Camera>& r) { return !r || r.get() == this; });
}

}  // namespace engine

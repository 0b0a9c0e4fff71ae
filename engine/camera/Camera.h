#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/camera/Ray.h"

namespace engine {

// A perspective camera looking along its object's forward axis. Screen points are in pixels of
// engine::Screen, origin bottom-left, z the distance in front of the camera; viewport points are
// the same on 0..1.
class Camera : public Component {
 public:
  // Of the enabled cameras on active objects tagged "MainCamera", the one of the highest depth
  // (the first enabled among equals), or none.
  static Camera* main();

  // A camera that frames something over the usual view (a stand behind a window) sets a higher depth.
  float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void set_fieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void set_nearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void set_farClipPlane(float distance) { far_ = distance; }
  // Screen width over height.
  float aspect() const;

  Ray ScreenPointToRay(Vector3 screenPoint) const;
  Ray ViewportPointToRay(Vector3 viewportPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  Vector3 WorldToViewportPoint(Vector3 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60;
  float depth_ = 0;
  float near_ = 0.3f;
  float far_ = 1000;
};

}  // namespace engine

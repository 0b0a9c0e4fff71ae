#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/camera/Ray.h"
#include "engine/camera/RenderTexture.h"

namespace engine {

// A perspective camera looking along its object's forward axis. Screen points are in pixels of
// engine::Screen (of the target texture when it has one), origin bottom-left, z the distance in
// front of the camera; viewport points are the same on 0..1.
class Camera : public Component {
 public:
  // Of the enabled cameras without a target texture on active objects tagged "MainCamera", the one
  // of the highest depth (the first enabled among equals), or none.
  static Camera* main();
  // The enabled cameras on active objects that draw into a texture, in the order they were enabled.
  static std::vector<Camera*> targeted();

  // With a target the camera draws into that texture, not the screen.
  const std::optional<RenderTexture>& targetTexture() const { return target_; }
  void set_targetTexture(std::optional<RenderTexture> target) { target_ = std::move(target); }
  // The layers (bit masks) whose objects the camera draws; all by default.
  std::uint32_t cullingMask() const { return cullingMask_; }
  void set_cullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0; }
  // The size in pixels of what the camera draws into: its target, else the screen.
  Vector2 pixelSize() const;

  // A camera that frames something over the usual view (a stand behind a window) sets a higher depth.
  float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void set_fieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  void set_nearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void set_farClipPlane(float distance) { far_ = distance; }
  // Width over height of what the camera draws into.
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
  std::optional<RenderTexture> target_;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine

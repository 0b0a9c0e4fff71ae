#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree. An overlay canvas covers the screen: its rectangle is the screen size over
// scaleFactor, scaled by scaleFactor. Canvases draw and take pointers in sortingOrder, then in
// the order they were enabled. A canvas inside another one lays out with its holder but draws and
// takes pointers on its own sortingOrder, and its holder leaves that part out.
class Canvas : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void set_renderMode(RenderMode mode) { renderMode_ = mode; }
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order) { sortingOrder_ = order; }
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float factor);
  // Kept for world-space canvases; the name of the camera object that renders them.
  Object* worldCamera() const { return worldCamera_.get(); }
  void set_worldCamera(Object* camera) { worldCamera_ = camera; }

  RectTransform& rectTransform() const;
  // Fits an overlay canvas to the screen; one inside another canvas keeps its place in it.
  void FitToScreen();
  // Whether the canvas draws the object: the nearest canvas at or above it.
  bool Draws(const GameObject& go) const;

  // Runs the per-frame UI pass now: scalers, screen fitting and layout of every canvas where a
  // layout input changed since its last layout.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  Ref<Object> worldCamera_;
};

}  // namespace engine

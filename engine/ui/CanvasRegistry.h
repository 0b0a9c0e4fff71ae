#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Canvas;
class Context;
class TextMeasure;

// The current context's enabled canvases, in draw order, and the UI pass run after every
// LateUpdate (scalers, screen fitting, layout).
class CanvasRegistry {
 public:
  explicit CanvasRegistry(Context& context);
  ~CanvasRegistry();
  CanvasRegistry(const CanvasRegistry&) = delete;
  CanvasRegistry& operator=(const CanvasRegistry&) = delete;

  static CanvasRegistry& Get();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Living canvases sorted by sortingOrder, stable in enable order.
  std::vector<Canvas*> Ordered() const;
  // The same into out (cleared first), which keeps its storage: a caller that draws every frame
  // reuses one vector and allocates nothing.
  void Ordered(std::vector<Canvas*>& out) const;
  // Scalers and screen fitting for every canvas; layout for those with a changed layout input.
  void UpdateAll();

 private:
  Context& context_;
  std::uint64_t hook_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> ordered_;
  // The measure texts were last laid out with: another one changes every text's size.
  const TextMeasure* measure_ = nullptr;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Canvas;
class Context;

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
  void UpdateAll();

 private:
  Context& context_;
  std::uint64_t hook_;
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine

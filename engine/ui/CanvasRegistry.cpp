/*
 * Runs the UI pass from a LateUpdate hook over the added canvases, in ascending sortingOrder. A
 * canvas is scaled first, then fitted to the screen, then laid out if its layout is dirty or the
 * text measure has changed. UpdateAll sorts into a member vector, so its storage is reused from
 * pass to pass.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

CanvasRegistry::CanvasRegistry(Context& context)
    : context_(context), hook_(context.AddPhaseHook(FramePhase::LateUpdate, [this] { UpdateAll(); })) {}

// The hook's lambda holds this, so it must not outlive the registry.
CanvasRegistry::~CanvasRegistry() { context_.RemovePhaseHook(hook_); }

CanvasRegistry& CanvasRegistry::Get() { return ClientStatic<CanvasRegistry>(); }

void CanvasRegistry::Add(Canvas& canvas) {
  if (std::ranges::find(canvases_, &canvas) == canvases_.end()) canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
  // Entries whose canvas is already gone are dropped on the same sweep.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::Ordered() const {
  std::vector<Canvas*> out;
  Ordered(out);
  return out;
}

void CanvasRegistry::Ordered(std::vector<Canvas*>& out) const {
  out.clear();
  // Inserted after their equals, which keeps enable order; stable_sort would allocate a buffer.
  for (const auto& c : canvases_) {
    if (!c || !c->isActiveAndEnabled()) continue;
    // With orders 0 and 5 in out, another 0 goes in at index 1.
    const auto at = std::ranges::upper_bound(out, c->sortingOrder(), {}, &Canvas::sortingOrder);
    out.insert(at, c.get());
  }
}

void CanvasRegistry::UpdateAll() {
  const TextMeasure* measure = &Installed<TextMeasure>::Get();
  // measure_ starts null, so the first pass lays out every active canvas.
  const bool remeasure = measure != measure_;
  measure_ = measure;
  Ordered(ordered_);
  for (Canvas* canvas : ordered_) {
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
    canvas->FitToScreen();
    RectTransform& rect = canvas->rectTransform();
    // Read after scaling and fitting, so a layout they make dirty is rebuilt in this same pass.
    if (!rect.layoutDirty() && !remeasure) continue;
    // What the layout itself changes marks the canvas again: it is laid out until it settles.
    rect.ClearLayoutDirty();
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
}

}  // namespace engine

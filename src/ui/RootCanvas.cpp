#include "src/ui/RootCanvas.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "src/devtools/cheats/CheatEvents.h"

namespace ui {

void RootCanvas::Awake() {
  subs_.Add<devtools::OnHideCanvasesCheatEvent>(this, &RootCanvas::OnHideCanvasesCheat);
  subs_.Add<devtools::OnResetCanvasesEvent>(this, &RootCanvas::OnResetCanvases);
}

void RootCanvas::OnHideCanvasesCheat(bool hide) { gameObject().SetActive(!hide); }

void RootCanvas::OnResetCanvases() {
  // A hidden interface has nothing to lay out; it is laid out as it comes back.
  if (gameObject().activeInHierarchy()) StartCoroutine(ResetCanvases());
}

engine::Routine RootCanvas::ResetCanvases() {
  // Two frames, so that the widgets changed this frame have taken their sizes.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  engine::Canvas::ForceUpdateCanvases();
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  engine::Log::Info("ResetCanvases");
}

}  // namespace ui

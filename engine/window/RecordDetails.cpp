#include "engine/window/RecordDetails.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/window/FrameRecord.h"

namespace engine {
namespace {

// Where the lines sit in their box, as the painter places them: by the alignment, before clipping.
// Heights are the lines' font sizes, without the layout's line gap.
FrameRecord::Box TextBox(const Text& text, const FrameRecord::Box& box) {
  const float width = text.preferredWidth();
  const float height = text.preferredHeight() / 1.15f;
  const int anchor = static_cast<int>(text.alignment());
  const float ax = static_cast<float>(anchor % 3) * 0.5f;
  const float ay = static_cast<float>(anchor / 3) * 0.5f;
  return {box.x + (box.width - width) * ax, box.y + (box.height - height) * ay, width, height};
}

bool InScrollContent(const Transform& t) {
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    const auto* scroll = p->gameObject().GetComponent<ScrollRect>();
    if (scroll && scroll->content() && t.IsChildOf(*scroll->content())) return true;
  }
  return false;
}

}  // namespace

void AddRecordDetails(FrameRecord& record) {
  std::vector<Canvas*> canvases;
  CanvasRegistry::Get().Ordered(canvases);
  std::vector<Graphic*> graphics;
  std::size_t next = 0;
  for (Canvas* canvas : canvases) {
    graphics.clear();
    canvas->gameObject().GetComponentsInChildren(graphics);
    for (const Graphic* g : graphics) {
      if (next == record.widgets.size()) return;
      if (!g->isActiveAndEnabled()) continue;
      // The painter recorded a subsequence of these graphics, in this order.
      FrameRecord::Widget& w = record.widgets[next];
      if (ObjectPath(g->transform()) != w.path) continue;
      ++next;
      w.button = g->GetComponent<Selectable>() != nullptr;
      w.scrolled = InScrollContent(g->transform());
      if (const auto* text = dynamic_cast<const Text*>(g)) {
        w.textWidth = text->preferredWidth();
        w.textRect = TextBox(*text, w.rect);
      }
    }
  }
}

}  // namespace engine

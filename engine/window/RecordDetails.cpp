#include "engine/window/RecordDetails.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/UiPainter.h"

namespace engine {
namespace {

// Where the lines sit in their box, as the painter places them: by the alignment, at the text's
// scale, before clipping. Heights are the lines' font sizes, without the layout's line gap.
FrameRecord::Box TextBox(const Text& text, const FrameRecord::Box& box) {
  const float width = text.preferredWidth() * TextScale(text);
  const float height = text.preferredHeight() / 1.15f * TextScale(text);
  const int anchor = static_cast<int>(text.alignment());
  const float ax = static_cast<float>(anchor % 3) * 0.5f;
  const float ay = static_cast<float>(anchor / 3) * 0.5f;
  return {box.x + (box.width - width) * ax, box.y + (box.height - height) * ay, width, height};
}

// The open dropdown lists among the canvas's objects, each with its dropdown's path.
void AddOpenLists(const Canvas& canvas, std::vector<std::pair<const Transform*, std::string>>& lists) {
  std::vector<Dropdown*> dropdowns;
  canvas.gameObject().GetComponentsInChildren(dropdowns);
  for (const Dropdown* d : dropdowns) {
    if (const GameObject* list = d->openList()) lists.emplace_back(&list->transform(), ObjectPath(d->transform()));
  }
}

std::string OwnerOf(const Transform& t, const std::vector<std::pair<const Transform*, std::string>>& lists) {
  for (const auto& [list, owner] : lists) {
    if (t.IsChildOf(*list)) return owner;
  }
  return {};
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
  std::vector<std::pair<const Transform*, std::string>> lists;
  for (const Canvas* canvas : canvases) AddOpenLists(*canvas, lists);
  std::vector<Graphic*> graphics;
  std::size_t next = 0;
  for (Canvas* canvas : canvases) {
    graphics.clear();
    canvas->gameObject().GetComponentsInChildren(graphics);
    for (const Graphic* g : graphics) {
      if (next == record.widgets.size()) return;
      if (!g->isActiveAndEnabled() || !canvas->Draws(g->gameObject())) continue;
      // The painter recorded a subsequence of these graphics, in this order.
      FrameRecord::Widget& w = record.widgets[next];
      if (ObjectPath(g->transform()) != w.path) continue;
      ++next;
      w.button = g->GetComponent<Selectable>() != nullptr;
      w.scrolled = InScrollContent(g->transform());
      w.owner = OwnerOf(g->transform(), lists);
      if (const auto* text = dynamic_cast<const Text*>(g)) {
        w.textRect = TextBox(*text, w.unmasked.value_or(w.rect));
        w.textWidth = w.textRect.width;
      }
    }
  }
}

}  // namespace engine

#include "engine/window/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

ImU32 ToImColor(Color c) {
  return IM_COL32(Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a));
}

struct Box {
  ImVec2 min;
  ImVec2 max;
};

Box ScreenBox(const RectTransform& rt, float screenHeight) {
  const Rect r = rt.worldRect();
  return {{r.x, screenHeight - r.yMax()}, {r.xMax(), screenHeight - r.y}};
}

void PaintImage(ImDrawList& list, const Box& box, Color color, const std::string& label, float fill) {
  ImVec2 max = box.max;
  max.x = box.min.x + (box.max.x - box.min.x) * fill;
  list.AddRectFilled(box.min, max, ToImColor(color));
  if (label.empty() || color.a <= 0) return;
  Color ink = (color.r + color.g + color.b) / 3 > 0.5f ? Color::black : Color::white;
  ink.a = color.a * 0.7f;
  list.PushClipRect(box.min, box.max, true);
  list.AddText(ImVec2(box.min.x + 3, box.min.y + 2), ToImColor(ink), label.c_str());
  list.PopClipRect();
}

void PaintText(ImDrawList& list, const Box& box, const Text& text, float alpha) {
  ImFont* font = ImGui::GetFont();
  struct Line {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;
  };
  std::vector<Line> lines(1);
  for (TextRun& run : text.Runs()) {
    const ImVec2 size = font->CalcTextSizeA(run.size, FLT_MAX, 0, run.text.c_str());
    lines.back().width += size.x;
    lines.back().height = std::max(lines.back().height, run.size);
    const bool lineBreak = run.lineBreak;
    lines.back().runs.push_back(std::move(run));
    if (lineBreak) lines.emplace_back();
  }
  float total = 0;
  for (Line& l : lines) {
    if (l.height == 0) l.height = static_cast<float>(text.fontSize());
    total += l.height;
  }
  const int anchor = static_cast<int>(text.alignment());
  const float ax = static_cast<float>(anchor % 3) * 0.5f;
  const float ay = static_cast<float>(anchor / 3) * 0.5f;
  float y = box.min.y + (box.max.y - box.min.y - total) * ay;
  list.PushClipRect(box.min, box.max, true);
  for (const Line& l : lines) {
    float x = box.min.x + (box.max.x - box.min.x - l.width) * ax;
    for (const TextRun& run : l.runs) {
      Color c = run.color;
      c.a *= alpha;
      const ImVec2 at(x, y + l.height - run.size);
      list.AddText(font, run.size, at, ToImColor(c), run.text.c_str());
      if (run.bold) list.AddText(font, run.size, ImVec2(at.x + 1, at.y), ToImColor(c), run.text.c_str());
      x += font->CalcTextSizeA(run.size, FLT_MAX, 0, run.text.c_str()).x;
    }
    y += l.height;
  }
  list.PopClipRect();
}

}  // namespace

void UiPainter::Paint(ImDrawList& list, float screenHeight) {
  for (Canvas* canvas : CanvasRegistry::Get().Ordered()) {
    std::vector<Graphic*> graphics;
    canvas->gameObject().GetComponentsInChildren(graphics);
    for (Graphic* g : graphics) {
      if (!g->isActiveAndEnabled()) continue;
      const Color color = g->drawnColor();
      const Box box = ScreenBox(g->rectTransform(), screenHeight);
      if (auto* image = dynamic_cast<Image*>(g)) {
        const float fill = image->type() == Image::Type::Filled ? image->fillAmount() : 1.0f;
        PaintImage(list, box, color, image->sprite(), fill);
      } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        PaintImage(list, box, color, raw->texture(), 1.0f);
      } else if (auto* text = dynamic_cast<Text*>(g)) {
        PaintText(list, box, *text, CanvasGroup::GroupAlpha(text->gameObject()));
      }
    }
  }
}

}  // namespace engine

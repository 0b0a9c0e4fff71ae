#include "engine/window/UiPainter.h"

#include <imgui.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/OutlinedText.h"
#include "engine/window/WindowFont.h"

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

FrameRecord::Box RecordBox(const Box& box) {
  return {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

void Record(FrameRecord& record, const Graphic& g, const char* kind, const Box& box, std::string text, Color color) {
  record.widgets.push_back({ObjectPath(g.transform()), kind, RecordBox(box), std::move(text), color});
}

// Returns whether anything was drawn: a box without colour or fill draws nothing.
bool PaintImage(ImDrawList& list, Box box, Color color, const std::string& label, float fill) {
  if (color.a <= 0 || fill <= 0) return false;
  box.max.x = box.min.x + (box.max.x - box.min.x) * fill;
  list.AddRectFilled(box.min, box.max, ToImColor(color));
  if (label.empty()) return true;
  Color ink = (color.r + color.g + color.b) / 3 > 0.5f ? Color::black : Color::white;
  ink.a = color.a * 0.7f;
  list.PushClipRect(box.min, box.max, true);
  list.AddText(ImGui::GetFont(), WindowFont::kLabelSize, ImVec2(box.min.x + 3, box.min.y + 2), ToImColor(ink),
               label.c_str());
  list.PopClipRect();
  return true;
}

// The runs from first up to the one that ends the line; sets width and height of that line.
std::size_t LineEnd(const std::vector<TextRun>& runs, std::size_t first, const TextMeasure& measure, float& width,
                    float& height) {
  width = 0;
  height = 0;
  std::size_t i = first;
  while (i < runs.size()) {
    const TextRun& run = runs[i++];
    width += measure.Width(run.text, run.size);
    height = std::max(height, run.size);
    if (run.lineBreak) break;
  }
  return i;
}

// Returns whether anything was drawn.
bool PaintText(ImDrawList& list, const Box& box, const Text& text, float alpha) {
  const std::vector<TextRun>& runs = text.runs();
  const bool visible = std::ranges::any_of(runs, [alpha](const TextRun& run) { return !run.text.empty() && run.color.a * alpha > 0; });
  if (!visible) return false;
  const TextMeasure& measure = Installed<TextMeasure>::Get();
  const float emptyLine = static_cast<float>(text.fontSize());
  float total = 0;
  float width = 0;
  float height = 0;
  for (std::size_t i = 0; i < runs.size();) {
    i = LineEnd(runs, i, measure, width, height);
    total += height > 0 ? height : emptyLine;
  }
  if (runs.back().lineBreak) total += emptyLine;
  ImFont* font = ImGui::GetFont();
  const int anchor = static_cast<int>(text.alignment());
  const float ax = static_cast<float>(anchor % 3) * 0.5f;
  const float ay = static_cast<float>(anchor / 3) * 0.5f;
  float y = box.min.y + (box.max.y - box.min.y - total) * ay;
  Color ring = text.outline();
  ring.a *= alpha;
  const ImU32 ringColor = ToImColor(ring);
  list.PushClipRect(box.min, box.max, true);
  for (std::size_t i = 0; i < runs.size();) {
    const std::size_t end = LineEnd(runs, i, measure, width, height);
    if (height == 0) height = emptyLine;
    float x = box.min.x + (box.max.x - box.min.x - width) * ax;
    for (; i < end; ++i) {
      const TextRun& run = runs[i];
      Color c = run.color;
      c.a *= alpha;
      const ImVec2 at(x, y + height - run.size);
      const char* begin = run.text.c_str();
      OutlinedText::Add(list, font, run.size, at, ToImColor(c), ringColor, begin, begin + run.text.size());
      if (run.bold) list.AddText(font, run.size, ImVec2(at.x + 1, at.y), ToImColor(c), run.text.c_str());
      x += measure.Width(run.text, run.size);
    }
    y += height;
  }
  list.PopClipRect();
  return true;
}

// The text as drawn, without its tags.
std::string DrawnText(const Text& text) {
  std::string drawn;
  for (const TextRun& run : text.runs()) {
    drawn += run.text;
    if (run.lineBreak) drawn += '\n';
  }
  return drawn;
}

}  // namespace

void UiPainter::Paint(ImDrawList& list, float screenHeight, FrameRecord& record) {
  CanvasRegistry::Get().Ordered(canvases_);
  for (Canvas* canvas : canvases_) {
    graphics_.clear();
    canvas->gameObject().GetComponentsInChildren(graphics_);
    for (Graphic* g : graphics_) {
      if (!g->isActiveAndEnabled()) continue;
      const Color color = g->drawnColor();
      const Box box = ScreenBox(g->rectTransform(), screenHeight);
      if (auto* image = dynamic_cast<Image*>(g)) {
        const float fill = image->type() == Image::Type::Filled ? image->fillAmount() : 1.0f;
        if (PaintImage(list, box, color, image->sprite(), fill) && record.recording) {
          Box drawn = box;
          drawn.max.x = box.min.x + (box.max.x - box.min.x) * fill;
          Record(record, *g, "image", drawn, image->sprite(), color);
        }
      } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        if (PaintImage(list, box, color, raw->texture(), 1.0f) && record.recording) {
          Record(record, *g, "image", box, raw->texture(), color);
        }
      } else if (auto* text = dynamic_cast<Text*>(g)) {
        if (PaintText(list, box, *text, CanvasGroup::GroupAlpha(text->gameObject())) && record.recording) {
          Record(record, *g, "text", box, DrawnText(*text), color);
        }
      }
    }
  }
}

}  // namespace engine

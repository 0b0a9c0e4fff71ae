/*
 * Paints the UI by walking the canvases in order and turning each visible graphic into ImGui draw
 * commands. Paint culls and clips a graphic against its mask, then PaintGraphic picks the way to
 * draw it: a live texture, a styled shape with a glyph, or text runs. What was drawn goes to the
 * frame record with its full box, which Paint afterwards cuts to the mask. Clip rectangles are
 * pushed and popped in pairs around each drawing and intersect the ones outside them, so text and
 * partial fills stay within a mask.
 */
#include "engine/window/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteStyles.h"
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

// Flipping y swaps the edges: on a screen 600 high, a rect from y 100 to 150 spans 450 to 500 from
// the top.
Box ScreenBox(const RectTransform& rt, float screenHeight) {
  const Rect r = rt.worldRect();
  return {{r.x, screenHeight - r.yMax()}, {r.xMax(), screenHeight - r.y}};
}

// The box of the nearest enabled mask over the graphic, if any.
bool MaskBox(const Graphic& g, float screenHeight, Box& mask) {
  // The search starts at the parent, so a mask does not clip a graphic on its own object.
  for (const Transform* p = g.transform().parent(); p; p = p->parent()) {
    const auto* clip = p->gameObject().GetComponent<RectMask2D>();
    const auto* rect = p->gameObject().GetComponent<RectTransform>();
    if (clip && clip->enabled() && rect) {
      mask = ScreenBox(*rect, screenHeight);
      return true;
    }
  }
  return false;
}

FrameRecord::Box RecordBox(const Box& box) {
  return {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

void Record(FrameRecord& record, const Graphic& g, const char* kind, const Box& box, std::string text, Color color) {
  record.widgets.push_back({ObjectPath(g.transform()), kind, RecordBox(box), std::move(text), color});
}

// A sprite the table lacks.
const SpriteStyle kPlain{};

Color Faded(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

// The style's shape in the box, its fill over the image's colour.
void PaintShape(ImDrawList& list, const Box& box, const SpriteStyle& style, Color color) {
  const float width = box.max.x - box.min.x;
  const float height = box.max.y - box.min.y;
  const float side = std::min(width, height);
  const ImU32 fill = ToImColor(style.fill * color);
  // 0 stands for no edge, which the cases below test; the edge takes the image's alpha but not its
  // tint.
  const ImU32 edge = style.edge ? ToImColor(Faded(*style.edge, color.a)) : 0;
  switch (style.shape) {
    case SpriteStyle::Shape::Flat: list.AddRectFilled(box.min, box.max, fill); break;
    case SpriteStyle::Shape::Panel: {
      const float rounding = std::min(10.0f, side * 0.25f);
      list.AddRectFilled(box.min, box.max, fill, rounding);
      if (edge) list.AddRect(box.min, box.max, edge, rounding, 0, 2);
      break;
    }
    case SpriteStyle::Shape::Bar:
    case SpriteStyle::Shape::Badge: {
      // Half the shorter side makes the ends full semicircles.
      const float rounding = side * 0.5f;
      list.AddRectFilled(box.min, box.max, fill, rounding);
      if (edge) list.AddRect(box.min, box.max, edge, rounding, 0, style.shape == SpriteStyle::Shape::Bar ? 1.5f : 2);
      break;
    }
    case SpriteStyle::Shape::Round: {
      const ImVec2 centre((box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f);
      list.AddCircleFilled(centre, side * 0.5f, fill);
      // The radius is 1 less so that the 2 pixel stroke stays inside the disc: side 40 gives
      // radius 19 and a stroke from 18 to 20.
      if (edge) list.AddCircle(centre, side * 0.5f - 1, edge, 0, 2);
      break;
    }
    case SpriteStyle::Shape::Slot: {
      // Sunk in: a shadow inside the rim.
      const float rounding = std::min(6.0f, side * 0.2f);
      list.AddRectFilled(box.min, box.max, fill, rounding);
      // The inset shrinks with small boxes: 3 pixels from a side of 30 up, 2 at a side of 20.
      const float inset = std::min(3.0f, side * 0.1f);
      list.AddRect(ImVec2(box.min.x + inset, box.min.y + inset), ImVec2(box.max.x - inset, box.max.y - inset),
                   ToImColor(Color(0, 0, 0, 0.35f * color.a)), rounding, 0, 2.5f);
      if (edge) list.AddRect(box.min, box.max, edge, rounding, 0, 1.5f);
      break;
    }
    // Nothing to draw here: PaintGlyph draws the icon, and PaintImage passes the plain style when
    // the glyph is missing.
    case SpriteStyle::Shape::Icon: break;
  }
}

// Weighted brightness from 0 to 1 for colours in that range: yellow gives 0.89, pure red 0.3.
float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The style's glyph in the atlas; null without one or without the icon font.
const ImFontGlyph* GlyphOf(const SpriteStyle& style) {
  return style.glyph ? ImGui::GetFont()->FindGlyphNoFallback(static_cast<ImWchar>(style.glyph)) : nullptr;
}

// The glyph centred in the box, its larger side a share of the box's smaller one.
void PaintGlyph(ImDrawList& list, const Box& box, const SpriteStyle& style, const ImFontGlyph* glyph, Color color) {
  ImFont* font = ImGui::GetFont();
  const bool alone = style.shape == SpriteStyle::Shape::Icon;
  const float share = alone ? 0.85f : style.shape == SpriteStyle::Shape::Badge ? 0.7f : 0.58f;
  const float side = std::min(box.max.x - box.min.x, box.max.y - box.min.y) * share;
  // The floor of 1 avoids dividing by zero for a glyph without extent. In a 100 by 40 panel the
  // target side is 23.2, so a 16 by 20 glyph is scaled by 1.16.
  const float scale = side / std::max({glyph->X1 - glyph->X0, glyph->Y1 - glyph->Y0, 1.0f});
  // RenderChar adds the glyph's own offset to the position, so the centre of the glyph's bounds is
  // subtracted, not just half its size.
  const ImVec2 at((box.min.x + box.max.x - (glyph->X0 + glyph->X1) * scale) * 0.5f,
                  (box.min.y + box.max.y - (glyph->Y0 + glyph->Y1) * scale) * 0.5f);
  // A lone icon is the whole picture and takes the image's tint; a glyph on a shape keeps its own
  // colour and takes only the alpha.
  Color ink = alone ? style.glyphColor * style.fill * color : Faded(style.glyphColor, color.a);
  // A light glyph on a light shape (an image left white by its code) turns dark to stay seen.
  if (!alone && Luma(ink) > 0.6f && Luma(style.fill * color) > 0.6f) ink = Color(0.1f, 0.13f, 0.19f, ink.a);
  font->RenderChar(&list, font->FontSize * scale, at, ToImColor(ink), static_cast<ImWchar>(style.glyph));
}

// The sprite's name in the box's corner, for the debug overlay.
void PaintName(ImDrawList& list, const Box& box, Color color, const std::string& name) {
  if (name.empty()) return;
  // Black on light images and white on dark ones, so that the name can be read.
  Color ink = (color.r + color.g + color.b) / 3 > 0.5f ? Color::black : Color::white;
  // The floor keeps names legible over nearly transparent images: alpha 0.1 still gives ink at
  // 0.4.
  ink.a = std::max(color.a, 0.5f) * 0.8f;
  list.PushClipRect(box.min, box.max, true);
  list.AddText(ImGui::GetFont(), WindowFont::kLabelSize, ImVec2(box.min.x + 3, box.min.y + 2), ToImColor(ink), name.c_str());
  list.PopClipRect();
}

// Returns whether anything was drawn: a box without colour or fill draws nothing. A partial fill
// shows the left part of the whole shape; an icon without its glyph is a plain box.
bool PaintImage(ImDrawList& list, const Box& box, Color color, const SpriteStyle& style, float fill) {
  if (color.a <= 0 || fill <= 0) return false;
  const bool part = fill < 1;
  // Clipping, not narrowing the box, keeps corners and glyph in place as the fill changes: 0.25 of
  // an 80 pixel box shows its left 20 pixels.
  if (part) list.PushClipRect(box.min, ImVec2(box.min.x + (box.max.x - box.min.x) * fill, box.max.y), true);
  const ImFontGlyph* glyph = GlyphOf(style);
  PaintShape(list, box, glyph || style.shape != SpriteStyle::Shape::Icon ? style : kPlain, color);
  if (glyph) PaintGlyph(list, box, style, glyph, color);
  if (part) list.PopClipRect();
  return true;
}

// The runs from first up to the one that ends the line; sets width and height of that line as
// drawn at scale.
std::size_t LineEnd(const std::vector<TextRun>& runs, std::size_t first, const TextMeasure& measure, float scale,
                    float& width, float& height) {
  width = 0;
  height = 0;
  std::size_t i = first;
  while (i < runs.size()) {
    // The index moves before the break test, so the run that ends the line is included and every
    // call advances by at least one run.
    const TextRun& run = runs[i++];
    width += measure.Width(run.text, run.size * scale);
    height = std::max(height, run.size * scale);
    if (run.lineBreak) break;
  }
  return i;
}

// Returns whether anything was drawn. The text grows and shrinks with its box's scale, so a
// popping window's texts keep to their boxes.
bool PaintText(ImDrawList& list, const Box& box, const Text& text, float alpha) {
  const std::vector<TextRun>& runs = text.runs();
  // No runs means not visible, so the early return below also guards the later use of the last
  // run.
  const bool visible = std::ranges::any_of(runs, [alpha](const TextRun& run) { return !run.text.empty() && run.color.a * alpha > 0; });
  const float scale = TextScale(text);
  if (!visible || scale <= 0) return false;
  const TextMeasure& measure = Installed<TextMeasure>::Get();
  // A line whose runs give no height takes the text's base font size instead.
  const float emptyLine = static_cast<float>(text.fontSize()) * scale;
  float total = 0;
  float width = 0;
  float height = 0;
  for (std::size_t i = 0; i < runs.size();) {
    i = LineEnd(runs, i, measure, scale, width, height);
    total += height > 0 ? height : emptyLine;
  }
  // A break after the last run opens one more, empty line, which counts towards the height used
  // for alignment.
  if (runs.back().lineBreak) total += emptyLine;
  ImFont* font = ImGui::GetFont();
  const int anchor = static_cast<int>(text.alignment());
  // The alignment's value is read as a three by three grid, row by row: 5 gives column 2 and row
  // 1, so the text sits flush right and halfway down.
  const float ax = static_cast<float>(anchor % 3) * 0.5f;
  const float ay = static_cast<float>(anchor / 3) * 0.5f;
  float y = box.min.y + (box.max.y - box.min.y - total) * ay;
  Color ring = text.outline();
  ring.a *= alpha;
  const ImU32 ringColor = ToImColor(ring);
  list.PushClipRect(box.min, box.max, true);
  for (std::size_t i = 0; i < runs.size();) {
    const std::size_t end = LineEnd(runs, i, measure, scale, width, height);
    if (height == 0) height = emptyLine;
    float x = box.min.x + (box.max.x - box.min.x - width) * ax;
    // This loop moves the outer index to the line's end, which is the outer loop's only step.
    for (; i < end; ++i) {
      const TextRun& run = runs[i];
      const float size = run.size * scale;
      Color c = run.color;
      c.a *= alpha;
      const ImVec2 at(x, y + height - size);
      const char* begin = run.text.c_str();
      OutlinedText::Add(list, font, size, at, ToImColor(c), ringColor, begin, begin + run.text.size());
      // Bold is a second copy one pixel to the right; it does not widen the run's advance.
      if (run.bold) list.AddText(font, size, ImVec2(at.x + 1, at.y), ToImColor(c), run.text.c_str());
      x += measure.Width(run.text, size);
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

// The absolute value keeps a vertically mirrored text's size positive.
float TextScale(const Text& text) { return std::abs(text.transform().lossyScale().y); }

UiPainter::UiPainter(const SpriteStyles& styles) : styles_(&styles) {}

bool UiPainter::PaintLive(ImDrawList& list, float x0, float y0, float x1, float y1, const std::string& name,
                         Color color) const {
  // The source is tested first because calling an empty std::function throws. On false the caller
  // goes on to the styled drawing, which draws nothing either at zero alpha.
  if (!textures_ || color.a <= 0 || name.empty()) return false;
  const std::uintptr_t texture = textures_(name);
  if (!texture) return false;
  list.AddImage(reinterpret_cast<ImTextureID>(texture), ImVec2(x0, y0), ImVec2(x1, y1), ImVec2(0, 0), ImVec2(1, 1),
                ToImColor(color));
  return true;
}

const SpriteStyle& UiPainter::Style(const std::string& sprite) const {
  const SpriteStyle* style = sprite.empty() ? nullptr : styles_->Find(sprite);
  return style ? *style : kPlain;
}

void UiPainter::Paint(ImDrawList& list, float screenHeight, FrameRecord& record) {
  CanvasRegistry::Get().Ordered(canvases_);
  for (Canvas* canvas : canvases_) {
    graphics_.clear();
    canvas->gameObject().GetComponentsInChildren(graphics_);
    for (Graphic* g : graphics_) {
      if (!g->isActiveAndEnabled() || !canvas->Draws(g->gameObject())) continue;
      Box mask;
      const bool masked = MaskBox(*g, screenHeight, mask);
      const Box full = ScreenBox(g->rectTransform(), screenHeight);
      // Boxes that merely touch the mask's edge count as outside, so they are neither drawn nor
      // recorded.
      if (masked && (full.max.x <= mask.min.x || full.min.x >= mask.max.x || full.max.y <= mask.min.y || full.min.y >= mask.max.y)) {
        continue;
      }
      // PaintGraphic adds one widget at most, so a larger size afterwards means that the last one
      // belongs to this graphic.
      const std::size_t recorded = record.widgets.size();
      if (masked) list.PushClipRect(mask.min, mask.max, true);
      PaintGraphic(list, *g, full.min.x, full.min.y, full.max.x, full.max.y, record);
      if (masked) list.PopClipRect();
      if (masked && record.widgets.size() > recorded) {
        FrameRecord::Widget& w = record.widgets.back();
        // The full box is kept before the cut. With a mask from x 100 to 200, a widget from 150 to
        // 260 is recorded at 150 with width 50.
        w.unmasked = w.rect;
        FrameRecord::Box& r = w.rect;
        const float x0 = std::max(r.x, mask.min.x), y0 = std::max(r.y, mask.min.y);
        const float x1 = std::min(r.x + r.width, mask.max.x), y1 = std::min(r.y + r.height, mask.max.y);
        // A drawn part that misses the mask, such as the filled end of a bar, gets size 0 instead
        // of a negative one.
        r = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
      }
    }
  }
}

void UiPainter::PaintGraphic(ImDrawList& list, Graphic& graphic, float x0, float y0, float x1, float y1,
                             FrameRecord& record) const {
  Graphic* g = &graphic;
  const Box box{{x0, y0}, {x1, y1}};
  {
    {
      const Color color = g->drawnColor();
      // Live pictures come first, so a name the texture source knows overrides its style, and such
      // an image ignores its fill amount.
      if (auto* image = dynamic_cast<Image*>(g); image && PaintLive(list, x0, y0, x1, y1, image->sprite(), color)) {
        if (record.recording) Record(record, *g, "image", box, image->sprite(), color);
      } else if (auto* raw = dynamic_cast<RawImage*>(g); raw && PaintLive(list, x0, y0, x1, y1, raw->texture(), color)) {
        if (record.recording) Record(record, *g, "image", box, raw->texture(), color);
      } else if (image) {
        const float fill = image->type() == Image::Type::Filled ? image->fillAmount() : 1.0f;
        // An image that drew nothing leaves no record and no name.
        if (!PaintImage(list, box, color, Style(image->sprite()), fill)) return;
        Box drawn = box;
        // The name and the record cover only the filled part.
        drawn.max.x = box.min.x + (box.max.x - box.min.x) * fill;
        if (showSpriteNames_) PaintName(list, drawn, color, image->sprite());
        if (record.recording) Record(record, *g, "image", drawn, image->sprite(), color);
      } else if (raw) {
        if (!PaintImage(list, box, color, Style(raw->texture()), 1.0f)) return;
        if (showSpriteNames_) PaintName(list, box, color, raw->texture());
        if (record.recording) Record(record, *g, "image", box, raw->texture(), color);
      } else if (auto* text = dynamic_cast<Text*>(g)) {
        // PaintText stands first in the condition so that text is painted on frames that don't
        // record too. Runs carry their own colours, hence the group's alpha is passed separately.
        if (PaintText(list, box, *text, CanvasGroup::GroupAlpha(text->gameObject())) && record.recording) {
          Record(record, *g, "text", box, DrawnText(*text), color);
        }
      }
    }
  }
}

}  // namespace engine

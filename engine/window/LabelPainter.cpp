/*
 * Projects every active world label to the screen and adds its bar, level and name to an ImGui
 * draw list. Paint places the bar around the projected point and hangs the texts off it; Measure
 * fixes a text's box before DrawText draws it. The same box goes into the record, so what is
 * recorded matches what is drawn.
 */
#include "engine/window/LabelPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/render/WorldLabel.h"
#include "engine/window/CameraView.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/OutlinedText.h"

namespace engine {
namespace {

// The label's alpha multiplies the colour's own: the bar's back at 0.8 under a label at 0.5 comes
// out at 0.4.
ImU32 LabelColor(Color c, float alpha) {
  return IM_COL32(Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a * alpha));
}

// Behind the whole bar, a pixel wider all round: the edge that keeps it apart from the floor.
constexpr Color kBarBack{0.02f, 0.02f, 0.04f, 0.8f};

// Holds a view of the text, so the string behind it must last until it is drawn and recorded.
struct LabelText {
  std::string_view text;
  ImVec2 at;
  ImVec2 size;
  float fontSize;
};

// The alignments say which part of the text sits on the anchor: 0 left or top, 0.5 middle, 1 right
// or bottom. A 40 by 16 text at (100, 50) with 1 and 0.5 starts at (60, 42).
LabelText Measure(std::string_view text, ImVec2 anchor, float alignX, float alignY, float scale) {
  const float fontSize = LabelPainter::kFontSize * scale;
  const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(fontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
  return {text, ImVec2(anchor.x - size.x * alignX, anchor.y - size.y * alignY), size, fontSize};
}

void DrawText(ImDrawList& list, const LabelText& label, Color color, float alpha) {
  const char* begin = label.text.data();
  OutlinedText::Add(list, ImGui::GetFont(), label.fontSize, label.at, LabelColor(color, alpha),
                    LabelColor(OutlinedText::RingFor(color), alpha), begin, begin + label.text.size());
}

void RecordLabel(FrameRecord& record, const Transform& anchor, std::string text, ImVec2 at, ImVec2 size) {
  record.labels.push_back({ObjectPath(anchor), std::move(text), {at.x, at.y, size.x, size.y}});
}

}  // namespace

void LabelPainter::Paint(ImDrawList& list, const CameraView& view, FrameRecord& record) {
  const Vector2 screen = view.screenSize();
  for (const WorldLabel* label : WorldLabel::Active()) {
    const WorldLabel::Content c = label->content();
    if (c.alpha <= 0) continue;
    const Transform& anchor = label->anchor();
    const Vector3 p = view.ToScreen(anchor.position() + Vector3(0, label->height(), 0));
    // The anchor point alone decides: a label whose point is just past the edge is dropped whole,
    // even if its bar would reach into view.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) continue;
    const float halfWidth = kBarWidth * c.barWidth * 0.5f;
    const ImVec2 barMin(p.x - halfWidth, p.y - kBarHeight * 0.5f);
    const ImVec2 barMax(p.x + halfWidth, p.y + kBarHeight * 0.5f);
    // A negative fill means no bar at all, while 0 still draws the dark back. With a bar width of
    // 1 at x 100, the bar runs from 72 to 128, and a fill of 0.25 ends at 86.
    if (c.fill >= 0) {
      const float fill = std::clamp(c.fill, 0.0f, 1.0f);
      list.AddRectFilled(ImVec2(barMin.x - 1, barMin.y - 1), ImVec2(barMax.x + 1, barMax.y + 1),
                         LabelColor(kBarBack, c.alpha));
      list.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * fill, barMax.y), LabelColor(c.barColor, c.alpha));
      if (record.recording) {
        char text[16];
        std::snprintf(text, sizeof(text), "bar %.2f", static_cast<double>(fill));
        // The recorded rectangle is the full bar, not its filled part; the text carries the fill.
        RecordLabel(record, anchor, text, barMin, ImVec2(barMax.x - barMin.x, barMax.y - barMin.y));
      }
    }
    if (!c.level.empty()) {
      // Left of the bar; with no bar (a damage number, a tip) on the point itself.
      const LabelText level = c.fill >= 0 ? Measure(c.level, ImVec2(barMin.x - 4, p.y), 1.0f, 0.5f, c.scale)
                                          : Measure(c.level, ImVec2(p.x, p.y - c.rise), 0.5f, 0.5f, c.scale);
      DrawText(list, level, c.levelColor, c.alpha);
      if (record.recording) RecordLabel(record, anchor, std::string(c.level), level.at, level.size);
    }
    if (!c.name.empty()) {
      // The name's bottom edge sits 2 pixels above the bar's top, whether or not a bar is drawn,
      // and rise lifts it further.
      const LabelText name = Measure(c.name, ImVec2(p.x, barMin.y - 2 - c.rise), 0.5f, 1.0f, c.scale);
      DrawText(list, name, c.nameColor, c.alpha);
      if (record.recording) RecordLabel(record, anchor, std::string(c.name), name.at, name.size);
    }
  }
}

}  // namespace engine

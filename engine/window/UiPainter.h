#pragma once
#include <string>
#include <vector>

struct ImDrawList;

namespace engine {

class Canvas;
class Graphic;
class SpriteStyles;
class Text;
struct FrameRecord;
struct SpriteStyle;

// How many screen pixels a unit of the text's font size takes: its transform's vertical scale,
// which a canvas's scale factor or a pop tween sets.
float TextScale(const Text& text);

// Draws every canvas's graphics, in draw order, into an ImGui draw list: images and raw images as
// their sprite's style draws them (shape, colours over the image's colour, icon glyph; a sprite
// without a style as a plain rounded box), texts with their rich-text runs, measured by the
// installed TextMeasure as layout measures them. Sprite names are written over their images only
// in the debug overlay. screenHeight flips the UI's bottom-left origin to the window's top-left
// one. On a recording frame each drawn image and text is added to the record; other frames
// allocate nothing once the painter's lists have grown.
class UiPainter {
 public:
  // styles outlives the painter.
  explicit UiPainter(const SpriteStyles& styles);

  void Paint(ImDrawList& list, float screenHeight, FrameRecord& record);
  bool showSpriteNames() const { return showSpriteNames_; }
  void set_showSpriteNames(bool show) { showSpriteNames_ = show; }

 private:
  const SpriteStyle& Style(const std::string& sprite) const;
  // One graphic in its screen box (x0, y0 the upper left corner).
  void PaintGraphic(ImDrawList& list, Graphic& graphic, float x0, float y0, float x1, float y1, FrameRecord& record) const;

  const SpriteStyles* styles_;
  bool showSpriteNames_ = false;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine

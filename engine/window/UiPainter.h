#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ImDrawList;

namespace engine {

class Canvas;
struct Color;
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
// in the debug overlay. An image or raw image whose sprite or texture names a picture the texture
// source has (a live picture of LiveTextures, a camera's render texture) is drawn as that picture,
// tinted by its colour. screenHeight flips the UI's bottom-left origin to the window's top-left
// one. On a recording frame each drawn image and text is added to the record; other frames
// allocate nothing once the painter's lists have grown.
class UiPainter {
 public:
  // styles outlives the painter.
  explicit UiPainter(const SpriteStyles& styles);

  void Paint(ImDrawList& list, float screenHeight, FrameRecord& record);
  // The GL texture of a picture by name, 0 without one; asked for every image's sprite name.
  using TextureSource = std::function<std::uintptr_t(std::string_view)>;
  void set_textures(TextureSource textures) { textures_ = std::move(textures); }
  bool showSpriteNames() const { return showSpriteNames_; }
  void set_showSpriteNames(bool show) { showSpriteNames_ = show; }

 private:
  const SpriteStyle& Style(const std::string& sprite) const;
  // One graphic in its screen box (x0, y0 the upper left corner).
  void PaintGraphic(ImDrawList& list, Graphic& graphic, float x0, float y0, float x1, float y1, FrameRecord& record) const;
  // The live picture named so, drawn in the box; false when there is none to draw.
  bool PaintLive(ImDrawList& list, float x0, float y0, float x1, float y1, const std::string& name, Color color) const;

  const SpriteStyles* styles_;
  TextureSource textures_;
  bool showSpriteNames_ = false;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine

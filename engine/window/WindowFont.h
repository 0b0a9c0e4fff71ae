#pragma once
#include <imgui.h>

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The window's one font: DejaVu Sans for Latin, Turkish and Cyrillic with Nanum Gothic merged in
// for Korean, baked once at kBakedSize so texts drawn from 20 to 40 pixels stay crisp. Korean gets
// only the syllables the given texts use: all 11172 need an atlas of 4096x8192 and a second of
// start-up. The icon font (Font Awesome) is merged in with only the icons the sprite styles draw.
class WindowFont {
 public:
  static constexpr float kBakedSize = 32;
  // Sprite and collider names, as small as ImGui's own font drew them.
  static constexpr float kLabelSize = 13;

  // Each file adds the glyphs the ones before it lack.
  explicit WindowFont(std::vector<std::filesystem::path> files = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                                  "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"},
                      std::filesystem::path icons = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");

  // Adds the font with the glyphs of texts and the icons' code points to the atlas and builds it.
  // A missing or unreadable file is logged and left out; with no text font left the atlas gets
  // ImGui's default font, and without the icon font icons draw as their plain shapes.
  ImFont* Load(ImFontAtlas& atlas, std::string_view texts, std::span<const char16_t> icons = {});

 private:
  std::vector<std::filesystem::path> files_;
  std::filesystem::path icons_;
  ImVector<ImWchar> ranges_;  // the atlas reads them on every build
  ImVector<ImWchar> iconRanges_;
};

}  // namespace engine

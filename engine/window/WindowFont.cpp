/*
 * Bakes the text and icon glyphs into one ImGui font. Load gathers the code points to bake, passes
 * each file through ReadFont and merges what can be read into a single ImFont, then adds the icons
 * and builds the atlas. A file that fails is skipped, so Load returns a font either way. The glyph
 * ranges live in members because the atlas keeps only pointers to them.
 */
#include "engine/window/WindowFont.h"

#include <stb_truetype.h>

#include <fstream>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// Latin with Latin-1 and Extended-A (Turkish), so names typed by players draw too.
constexpr ImWchar kLatin[] = {0x0020, 0x017F, 0};

// The file's bytes in ImGui's heap for the atlas to own, or null. ImGui asserts on a file it
// cannot open or parse, so both are checked here first.
void* ReadFont(const std::filesystem::path& file, int& size) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // The stream opens at its end, so tellg gives the length; a failed open or tellg gives -1.
  const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (length < 0) {
    Log::Error("window font: cannot open " + file.string());
    return nullptr;
  }
  auto* data = static_cast<unsigned char*>(IM_ALLOC(static_cast<std::size_t>(length) + 1));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(data), length);
  // A short read fails the stream, so stb_truetype sees only a completely read buffer of at least
  // 12 bytes.
  const int offset = in && length >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  stbtt_fontinfo info;
  if (offset < 0 || !stbtt_InitFont(&info, data, offset)) {
    Log::Error("window font: " + file.string() + " is not a TrueType font");
    // The atlas never receives this buffer, so it is freed here.
    IM_FREE(data);
    return nullptr;
  }
  size = static_cast<int>(length);
  return data;
}

}  // namespace

WindowFont::WindowFont(std::vector<std::filesystem::path> files, std::filesystem::path icons)
    : files_(std::move(files)), icons_(std::move(icons)) {}

ImFont* WindowFont::Load(ImFontAtlas& atlas, std::string_view texts, std::span<const char16_t> icons) {
  ImFontGlyphRangesBuilder glyphs;
  glyphs.AddRanges(kLatin);
  glyphs.AddRanges(atlas.GetGlyphRangesCyrillic());
  glyphs.AddText(texts.data(), texts.data() + texts.size());
  // BuildRanges appends and ends with a zero; without the clear, a second Load would stop at the
  // old zero.
  ranges_.clear();
  glyphs.BuildRanges(&ranges_);
  ImFont* font = nullptr;
  for (const std::filesystem::path& file : files_) {
    int size = 0;
    void* data = ReadFont(file, size);
    if (!data) continue;
    ImFontConfig config;
    // The first file that loads starts the font and later ones merge into it, so a missing first
    // file leaves the second as the base.
    config.MergeMode = font != nullptr;
    font = atlas.AddFontFromMemoryTTF(data, size, kBakedSize, &config, ranges_.Data);
  }
  if (!font) {
    Log::Error("window font: no font file could be loaded; texts outside ASCII draw as '?'");
    font = atlas.AddFontDefault();
  }
  // Merging needs a font already in the atlas, which the fallback above guarantees.
  if (!icons.empty()) {
    int size = 0;
    if (void* data = ReadFont(icons_, size)) {
      ImFontGlyphRangesBuilder iconGlyphs;
      for (const char16_t icon : icons) iconGlyphs.AddChar(static_cast<ImWchar>(icon));
      iconRanges_.clear();
      iconGlyphs.BuildRanges(&iconRanges_);
      ImFontConfig config;
      config.MergeMode = true;
      atlas.AddFontFromMemoryTTF(data, size, kBakedSize, &config, iconRanges_.Data);
    } else {
      Log::Error("window font: no icon font; icons draw as their plain shapes");
    }
  }
  atlas.Build();
  return font;
}

}  // namespace engine

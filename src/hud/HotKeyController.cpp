/*
 * Switches a label between a picture and a text. SetHotKey looks the key's shown name up in the
 * glyph table, and the result decides which of the two widgets is active, so they are not shown
 * together.
 */
#include "src/hud/HotKeyController.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/HotKeyGlyphs.h"

namespace hud {
namespace {

// Null stands both for a key without a glyph and for a table that failed to load; either way the
// label falls back to the name. The pointer leads into the loaded table, not to a copy.
const std::string* GlyphOf(const std::string& hotKeyText) {
  try {
    const auto& glyphs = HotKeyGlyphs::Get().glyphs;
    const auto it = std::find_if(glyphs.begin(), glyphs.end(), [&](const auto& g) { return g.hotKeyName == hotKeyText; });
    return it == glyphs.end() ? nullptr : &it->sprite;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("HUD: the hot-key glyphs are not read; keys show by name: ") + error.what());
    return nullptr;
  }
}

}  // namespace

void HotKeyController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Text", &HotKeyController::hotKeyText_);
  t.Widget("Glyph", &HotKeyController::hotKeyImage_);
}

void HotKeyController::SetHotKey(const std::string& hotKeyText) {
  const std::string* glyph = GlyphOf(hotKeyText);
  if (engine::Image* image = hotKeyImage_.get()) {
    if (glyph) image->set_sprite(*glyph);
    image->gameObject().SetActive(glyph != nullptr);
  }
  if (engine::Text* text = hotKeyText_.get()) {
    if (!glyph) text->set_text(hotKeyText);
    text->gameObject().SetActive(glyph == nullptr);
  }
}

}  // namespace hud

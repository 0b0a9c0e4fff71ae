/*
 * Loads the hot-key glyph table from its JSON data file.
 */
#include "src/hud/HotKeyGlyphs.h"

#include "engine/DataAssets.h"

namespace hud {

const HotKeyGlyphs& HotKeyGlyphs::Get() { return engine::DataAssets::Load<HotKeyGlyphs>("hud/HotKeyGlyphs.json"); }

}  // namespace hud

#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace hud {

// The pictures that stand for some keys on the HUD's hot-key labels (data/hud/HotKeyGlyphs.json),
// by the shown name of the key.
struct HotKeyGlyphs {
  struct HotKeyImage {
    std::string hotKeyName;
    std::string sprite;
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("hotKeyName", &HotKeyImage::hotKeyName),
          engine::Req("sprite", &HotKeyImage::sprite),
      };
    }
  };
  std::vector<HotKeyImage> glyphs;

  static const HotKeyGlyphs& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("glyphs", &HotKeyGlyphs::glyphs),
    };
  }
};

}  // namespace hud

#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"

namespace engine {
class DataReader;
}

namespace core {

struct EmojiData {
  std::string prefab;  // name of the template shown above the hero
  std::string icon;    // sprite name on the panel
  engine::Color color = engine::Color::white;  // the shown emoji's face
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("prefab", &EmojiData::prefab),
        engine::Req("icon", &EmojiData::icon),
        engine::Opt("color", &EmojiData::color, ReadColor32),
    };
  }
};

// The emoji set (data/core/EmojiMap.json).
struct EmojiMap {
  std::vector<EmojiData> emojis;

  static const EmojiMap& Get();
  // None for an index outside the set (indices come from the network).
  const EmojiData* At(int index) const;
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("emojis", &EmojiMap::emojis)}; }
};

}  // namespace core

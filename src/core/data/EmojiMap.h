#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

struct EmojiData {
  std::string prefab;  // name of the template shown above the hero
  std::string icon;    // sprite name on the panel
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("prefab", &EmojiData::prefab),
        engine::Req("icon", &EmojiData::icon),
    };
  }
};

// The emoji set (data/core/EmojiMap.json).
struct EmojiMap {
  std::vector<EmojiData> emojis;

  static const EmojiMap& Get();
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("emojis", &EmojiMap::emojis)}; }
};

}  // namespace core

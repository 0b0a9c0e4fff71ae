#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

struct EmojiData {
  std::string prefab;  // name of the template shown above the hero
  std::string icon;    // sprite name on the panel
  static EmojiData FromData(const engine::DataReader& reader);
};

// The emoji set (data/core/EmojiMap.json).
struct EmojiMap {
  std::vector<EmojiData> emojis;

  static const EmojiMap& Get();
  static EmojiMap FromData(const engine::DataReader& reader);
};

}  // namespace core

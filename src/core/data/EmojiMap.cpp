#include "src/core/data/EmojiMap.h"

#include "engine/DataAssets.h"

namespace core {

EmojiData EmojiData::FromData(const engine::DataReader& reader) {
  return EmojiData{reader.Required<std::string>("prefab"), reader.Required<std::string>("icon")};
}

const EmojiMap& EmojiMap::Get() { return engine::DataAssets::Load<EmojiMap>("core/EmojiMap.json"); }

EmojiMap EmojiMap::FromData(const engine::DataReader& reader) { return EmojiMap{reader.List<EmojiData>("emojis")}; }

}  // namespace core

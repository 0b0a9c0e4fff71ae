/*
 * Loads the emoji set and looks up its entries by index.
 */
#include "src/core/data/EmojiMap.h"

#include "engine/DataAssets.h"

namespace core {

const EmojiMap& EmojiMap::Get() { return engine::DataAssets::Load<EmojiMap>("core/EmojiMap.json"); }

const EmojiData* EmojiMap::At(int index) const {
  // Tested while still signed, as the cast would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(emojis.size())) return nullptr;
  return &emojis[static_cast<std::size_t>(index)];
}

}  // namespace core

#include "src/core/data/EmojiMap.h"

#include "engine/DataAssets.h"

namespace core {

const EmojiMap& EmojiMap::Get() { return engine::DataAssets::Load<EmojiMap>("core/EmojiMap.json"); }

}  // namespace core

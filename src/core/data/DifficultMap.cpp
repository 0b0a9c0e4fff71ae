/*
 * Serves the room difficulty table: the first call reads the file and keeps a pointer in the slot
 * ClientStatic hands out, and later calls reuse it.
 */
#include "src/core/data/DifficultMap.h"

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace core {
namespace {
struct DifficultMapAsset {
  const DifficultMap* asset = nullptr;
  DifficultMap fallback;
};
}  // namespace

const DifficultMap& DifficultMap::Get() {
  DifficultMapAsset& slot = engine::ClientStatic<DifficultMapAsset>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<DifficultMap>("mobs/DifficultMap.json");
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Difficulty table not read, no row is chosen: ") + error.what());
      // The empty fallback fills the slot too, so the failed load isn't repeated or logged again,
      // and Item gives null for every index.
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

const DifficultData* DifficultMap::Item(int index) const {
  if (index < 0 || index >= static_cast<int>(difficultDatas_.size())) return nullptr;
  return &difficultDatas_[static_cast<std::size_t>(index)];
}

}  // namespace core

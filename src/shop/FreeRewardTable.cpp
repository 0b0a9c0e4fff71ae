/*
 * Reads the list of free rewards and keeps one of them as the current offer. A draw writes only
 * the entry's position to the store, and a later read turns that position back into an entry, so
 * reordering the data changes which reward a stored index names. The references and pointers
 * handed out point into the table's own vector.
 */
#include "src/shop/FreeRewardTable.h"

#include "engine/DataAssets.h"
#include "engine/Context.h"
#include "engine/Rng.h"
#include "src/backend/store/NetworkPrefs.h"

namespace core {

using backend::NetworkPrefs;

namespace {

// The free reward's draws come from a generator of their own, so the shop's timer never shifts the
// shared draws the world is built from.
struct FreeRewardDraws {
  explicit FreeRewardDraws(engine::Context& context) : rng(context.options().randomSeed ^ 0xF4EEu) {}
  engine::Rng rng;
};
constexpr const char* kFreeRewardIndexKey = "FreeRewardIndex";
}

void FreeReward::AfterRead(const engine::DataReader& reader) const {
  if (rewardType == RewardType::item && !item) reader.Fail("item", "an item reward names its item");
}

const FreeRewardTable& FreeRewardTable::Get() {
  return engine::DataAssets::Load<FreeRewardTable>("rewards/FreeRewardTable.json");
}

FreeRewardTable FreeRewardTable::FromData(const engine::DataReader& reader) {
  FreeRewardTable table(reader.List<FreeReward>("freeRewards"));
  if (table.freeRewards.empty()) reader.Fail("freeRewards", "the table needs at least one reward");
  return table;
}

const FreeReward& FreeRewardTable::GetRandomReward() const {
  // The upper bound is exclusive, as the result indexes the vector directly: three rewards give 0,
  // 1 or 2.
  const int index = engine::ClientStatic<FreeRewardDraws>().rng.Range(0, static_cast<int>(freeRewards.size()));
  NetworkPrefs::SetInt(kFreeRewardIndexKey, index);
  return freeRewards[static_cast<std::size_t>(index)];
}

const FreeReward* FreeRewardTable::GetCurrentReward() const {
  // Index 0 is a real draw, so the key's presence, not the value, tells whether there was one.
  if (!NetworkPrefs::HasKey(kFreeRewardIndexKey)) return nullptr;
  const int index = NetworkPrefs::GetInt(kFreeRewardIndexKey);
  if (index < 0 || index >= static_cast<int>(freeRewards.size())) return nullptr;
  return &freeRewards[static_cast<std::size_t>(index)];
}

}  // namespace core

/*
 * Draws perks for one bot from the shared level-up table and keeps two lists in step: the pool of
 * entries still to be had, and the table indices of those already taken. Set fills the pool, and
 * each pick takes one entry out of it and publishes the indices as the bot property perks. After a
 * change of master the same split is rebuilt from that property, so the table needs the same order
 * on each client.
 */
#include "src/bots/BotPerks.h"

#include <algorithm>
#include <any>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/data/ApplyRandomMutationEffect.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/perks/GameEffectsMap.h"
#include "src/progression/WorldsData.h"

namespace bots {

namespace {
const std::vector<core::LevelUpEffect>& Table() { return core::GameEffectsMap::Get().levlUpEffects; }

// A random mutation is drawn on the client applying it, and a new master applies a bot's perks
// again: the bot would come back with another mutation, so bots take none.
bool ForBots(const core::LevelUpEffect& effect, int world) {
  // The cast of a null stats gives null, so an entry without stats still enters the pool; Apply
  // then skips it.
  return effect.IsEffectOpen(world) && !dynamic_cast<const effects::ApplyRandomMutationEffect*>(effect.stats);
}
}  // namespace

void BotPerks::Set(Bot& bot) {
  bot_ = &bot;
  perksNumbers_.clear();
  perks_.clear();
  const int world = core::WorldsData::GetCurrentWorldNumber();
  for (const core::LevelUpEffect& effect : Table()) {
    if (ForBots(effect, world)) perks_.push_back(&effect);
  }
}

void BotPerks::Apply(const core::LevelUpEffect& perk) const {
  if (perk.stats && bot_) perk.stats->Apply(bot_->gameObject(), nullptr, nullptr, std::any());
}

void BotPerks::SelectAndApplyPerk() {
  if (perks_.empty() || !bot_) return;
  const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(perks_.size())));
  const core::LevelUpEffect* perk = perks_[index];
  Apply(*perk);
  // The pool holds pointers into the table, so perk stays valid after its slot is erased.
  perks_.erase(perks_.begin() + static_cast<std::ptrdiff_t>(index));
  const int number = GetPerkNumber(*perk);
  if (number < 0) return;
  perksNumbers_.push_back(static_cast<std::uint8_t>(number));
  bot_->SetPhotonProperty(BotPhotonProperty::perks, perksNumbers_);
}

void BotPerks::ApplyHealEffect() {
  const effects::GameEffect* heal = effects::GameEffects::Get().Find(kHealEffect);
  if (heal && bot_) heal->Apply(bot_->gameObject(), nullptr, nullptr, std::any());
}

int BotPerks::GetPerkNumber(const core::LevelUpEffect& perk) {
  const std::vector<core::LevelUpEffect>& table = Table();
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Entries are matched by address: a copy of one gives -1.
    if (&table[i] == &perk) return static_cast<int>(i);
  }
  return -1;
}

void BotPerks::OnMasterChange() {
  if (!realtime::RealtimeClient::Get().isMasterClient() || !bot_) return;
  perksNumbers_ = bot_->GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::perks);
  perks_.clear();
  const int world = core::WorldsData::GetCurrentWorldNumber();
  const std::vector<core::LevelUpEffect>& table = Table();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!ForBots(table[i], world)) continue;
    // The index is narrowed to a byte here just as when it was recorded, so both sides compare
    // alike.
    if (std::find(perksNumbers_.begin(), perksNumbers_.end(), static_cast<std::uint8_t>(i)) != perksNumbers_.end()) {
      Apply(table[i]);
    } else {
      perks_.push_back(&table[i]);
    }
  }
}

}  // namespace bots

/*
 * Builds one slot per gem of the level and reveals the gems already collected. Slots are matched
 * to gems by index, so SetGems has to run for a level before UpdateUI or GetGemSlotPosition is
 * used with its gem numbers. The explosion is a separate coroutine that does not touch the slots.
 */
#include "src/eventmodes/miner/GemsBoxPanel.h"

#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/EventLevelData.h"
#include "src/eventmodes/miner/GemSlot.h"

namespace eventmodes::miner {

void GemsBoxPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GemsBoxPanel;
  t.Widget("gemsParent", &P::gemsParent_);
  t.Widget("explosionFx", &P::explosionFx_);
}

void GemsBoxPanel::SetGems(const EventLevelData& level) {
  // A slot may already have been destroyed elsewhere, so each Ref is tested before use.
  for (const engine::Ref<GemSlot>& old : slots_) {
    if (old) engine::Destroy(old->gameObject());
  }
  slots_.clear();
  // Shared by all lookups of this rebuild, so two gems of the same type get two different box
  // entries.
  std::vector<int> used;
  for (std::size_t i = 0; i < level.gemsData.size(); ++i) {
    const GemData& gem = level.gemsData[i];
    engine::GameObject* made = engine::Layouts::Instantiate(kGemSlotPrefab, gemsParent_.get());
    auto* slot = made ? made->GetComponent<GemSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error(std::string("GemsBoxPanel: no ") + kGemSlotPrefab + " layout with its slot");
      return;
    }
    // Added before the configuration checks, so a gem that fails them still takes up its index and
    // later gems keep their numbers.
    slots_.emplace_back(*slot);
    if (!gem.config) continue;
    const GemlevelConfig* entry = level.config ? level.config->gemsLevelConfig.GetConfig(gem.config->type, used) : nullptr;
    if (!entry) {
      // A configuration error: the gem still fills a place when collected, without an outline.
      engine::Log::Error("GemsBoxPanel: no box entry left for gem " + std::to_string(i) + " (" + gem.config->name + ")");
      slot->HideSlot();
      slot->SetGem(gem.config->image);
      continue;
    }
    slot->SetTransform(entry->gemBoxPosition.pos, entry->gemBoxPosition.rotation);
    slot->SetSlot(entry->gemConfig.slot);
    slot->SetGem(entry->gemConfig.image);
  }
  // Gems collected earlier, for instance in a restored level, appear at once.
  UpdateUI(level);
}

void GemsBoxPanel::UpdateUI(const EventLevelData& level) {
  // Stops at the shorter list, as the slots can be fewer than the gems when a layout failed to
  // load.
  for (std::size_t i = 0; i < slots_.size() && i < level.gemsData.size(); ++i) {
    if (level.gemsData[i].isCollected && slots_[i]) slots_[i]->ShowGem();
  }
}

engine::Vector3 GemsBoxPanel::GetGemSlotPosition(int gemIndex) const {
  if (gemIndex < 0 || gemIndex >= static_cast<int>(slots_.size()) || !slots_[static_cast<std::size_t>(gemIndex)]) {
    engine::Log::Error("GemsBoxPanel: no place for gem " + std::to_string(gemIndex));
    return transform().position();
  }
  return slots_[static_cast<std::size_t>(gemIndex)]->rectTransform().position();
}

void GemsBoxPanel::PlayExplosionAnimation() { StartCoroutine(Explosion()); }

engine::Routine GemsBoxPanel::Explosion() {
  explosionFx_->SetActive(true);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kCompleteSound);
  // The effect stays on for kExplosionTime, 3 seconds, while the caller of PlayExplosionAnimation
  // carries on.
  co_await engine::WaitForSeconds{kExplosionTime};
  explosionFx_->SetActive(false);
}

}  // namespace eventmodes::miner

#include "src/progression/BattlePassRewardsPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/BattlePass.h"

namespace progression {

void BattlePassRewardsPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("slots", &BattlePassRewardsPanel::slotsRow_); }

BattlePassRewardsPanel* BattlePassRewardsPanel::Get() { return engine::Singleton<BattlePassRewardsPanel>::Get(); }

void BattlePassRewardsPanel::Awake() { BuildSlots(); }

void BattlePassRewardsPanel::BuildSlots() {
  const BattlePass* pass = BattlePass::Get();
  engine::GameObject* row = slotsRow_.get();
  if (!pass || !row) return;
  const std::size_t tiers = pass->GetRewards().size();
  if (slots_.size() == tiers) return;
  for (const engine::Ref<engine::GameObject>& slot : slots_) {
    if (slot) engine::Destroy(*slot);
  }
  slots_.clear();
  for (std::size_t i = 0; i < tiers; ++i) {
    engine::GameObject* slot = engine::Layouts::Instantiate(kSlotLayout, &row->transform());
    if (!slot) return;
    slot->set_name("tier" + std::to_string(i));
    if (engine::Transform* label = engine::Layouts::Find(slot, "Number")) {
      if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->set_text(std::to_string(i + 1));
    }
    slots_.emplace_back(slot);
  }
}

engine::Transform* BattlePassRewardsPanel::GetFirstCanGetSlot() {
  BuildSlots();
  const BattlePass* pass = BattlePass::Get();
  if (!pass) return nullptr;
  const int first = BattlePass::GetFreeRewardGetted() + 1;
  if (first >= pass->GetTirNumber() || first >= static_cast<int>(slots_.size())) return nullptr;
  engine::GameObject* slot = slots_[static_cast<std::size_t>(first)].get();
  return slot ? &slot->transform() : nullptr;
}

}  // namespace progression

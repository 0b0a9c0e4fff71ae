#include "src/progression/BattlePassRewardsPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/BattlePass.h"
#include "src/ui/widgets/ScrollClip.h"

namespace progression {

void BattlePassRewardsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("viewport", &BattlePassRewardsPanel::viewport_);
  t.Widget("viewport/slots", &BattlePassRewardsPanel::slotsRow_);
}

BattlePassRewardsPanel* BattlePassRewardsPanel::Get() { return engine::Singleton<BattlePassRewardsPanel>::Get(); }

// More tiers than the window is wide: the row scrolls sideways under its clip.
void BattlePassRewardsPanel::Awake() {
  auto& scroll = viewport_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(slotsRow_.get());
  scroll.set_vertical(false);
  viewport_->gameObject().AddComponent<ui::ScrollClip>();
  slotsRow_->gameObject().AddComponent<engine::ContentSizeFitter>().set_horizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  BuildSlots();
}

void BattlePassRewardsPanel::BuildSlots() {
  const BattlePass* pass = BattlePass::Get();
  engine::GameObject* row = slotsRow_ ? &slotsRow_->gameObject() : nullptr;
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

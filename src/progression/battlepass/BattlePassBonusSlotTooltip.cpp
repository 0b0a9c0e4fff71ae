/*
 * Writes the bonus reward's token cost into a translated sentence, once at Start and again on each
 * language change, so the number survives a switch of language.
 */
#include "src/progression/battlepass/BattlePassBonusSlotTooltip.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/BattlePass.h"
#include "src/ui/LanguageEvents.h"

namespace progression {

void BattlePassBonusSlotTooltip::BindWidgets(engine::WidgetTable& t) {
  t.Widget("description", &BattlePassBonusSlotTooltip::description_);
}

void BattlePassBonusSlotTooltip::Awake() { subs_.Add<ui::OnLanguageChangeEvent>(this, &BattlePassBonusSlotTooltip::SetText); }

void BattlePassBonusSlotTooltip::Start() { SetText(); }

void BattlePassBonusSlotTooltip::SetText() {
  const BattlePass* pass = BattlePass::Get();
  // Without a pass the text shows a cost of 0.
  const int cost = pass ? pass->GetBonusReward().tokensCost : 0;
  std::string text = engine::Localization::Translate("tkBattlePassTooltipDescription");
  const std::string value = "<color=#54E1FFFF>" + std::to_string(cost) + "</color>";
  // Only the first [N] is replaced, and a translation without the marker is shown unchanged.
  if (const std::size_t at = text.find("[N]"); at != std::string::npos) text.replace(at, 3, value);
  description_->set_text(text);
}

}  // namespace progression

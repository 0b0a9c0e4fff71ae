/*
 * Builds a scrolling grid of perk buttons from a level-up table. Awake sets up the scroll, then
 * Start runs Build, which walks the table and gives each new button its entry. A table passed to
 * set_effects must arrive before Build, because the grid is not rebuilt.
 */
#include "src/devtools/cheats/PerksCheatsPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/devtools/cheats/CheatGrid.h"
#include "src/devtools/cheats/PerkCheat.h"
#include "src/perks/GameEffectsMap.h"

namespace devtools {

void PerksCheatsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Grid/Viewport", &PerksCheatsPanel::scroll_);
  t.Widget("Grid/Viewport/Content", &PerksCheatsPanel::content_);
}

void PerksCheatsPanel::Awake() { SetUpCheatGridScroll(scroll_.get(), content_.get()); }

void PerksCheatsPanel::Start() { Build(); }

void PerksCheatsPanel::Build() {
  if (spawnedEffects_ || !content_) return;
  spawnedEffects_.emplace();
  const core::GameEffectsMap& table = effects_ ? *effects_ : core::GameEffectsMap::Get();
  for (const core::LevelUpEffect& entry : table.levlUpEffects) {
    // Compares effect pointers: entries with effects A, B, A make two buttons, the second A being
    // skipped.
    if (std::find(spawnedEffects_->begin(), spawnedEffects_->end(), entry.stats) != spawnedEffects_->end()) continue;
    engine::GameObject* made = engine::Layouts::Instantiate(PerkCheat::kLayout, content_.get());
    auto* button = made ? made->GetComponent<PerkCheat>() : nullptr;
    if (!button) continue;
    button->SetEffect(entry);
    spawnedEffects_->push_back(entry.stats);
  }
}

}  // namespace devtools

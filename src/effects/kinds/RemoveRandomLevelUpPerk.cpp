#include "src/core/data/RemoveRandomLevelUpPerk.h"

#include "engine/Singleton.h"
#include "src/perks/LevelupPanelController.h"

namespace effects {

void RemoveRandomLevelUpPerk::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                    const std::any&) const {
  perks::LevelupPanelController* panel = engine::Singleton<perks::LevelupPanelController>::Get();
  if (!panel) return;
  for (int i = 0; i < perkCount; ++i) panel->ResetCurrentPerk();
  ShowHint(&affectedObject, hintDescription);
}

}  // namespace effects

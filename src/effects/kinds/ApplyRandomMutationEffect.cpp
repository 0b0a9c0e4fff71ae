/*
 * Picks one mutation the target does not have yet from the database's list and adds it, with a
 * visual effect and a hint. It works on the descriptions directly instead of calling the picked
 * effect's Apply, so only the combined hint appears.
 */
#include "src/core/data/ApplyRandomMutationEffect.h"

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/MutationsDataBase.h"
#include "src/effects/mutations/CurrentMutations.h"
#include "src/hud/HUDManager.h"

namespace effects {

void ApplyRandomMutationEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                      const std::any&) const {
  auto* mutations = affectedObject.GetComponent<CurrentMutations>();
  if (!mutations) return;
  // Keeps the effect beside its description: the description is what gets added, the effect holds
  // the hint.
  std::vector<std::pair<const ApplyMutationEffect*, const player::MutationDescription*>> left;
  for (const ApplyMutationEffect* mutation : core::MutationsDataBase::Get().mutations) {
    const player::MutationDescription* description = mutation->Description();
    if (description && !mutations->IsMutationOnPlayer(*description)) left.emplace_back(mutation, description);
  }
  // With nothing left to give, it ends without effect or hint; the pick below needs at least one
  // entry.
  if (left.empty()) return;
  const auto& [picked, description] = left[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
  mutations->AddMutationToPlayer(*description);
  SpawnFx(affectedObject);
  // The hint is the general text followed directly by the picked mutation's own.
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    hud->ShowHintText(engine::Localization::Translate("tkYouGotMutation") +
                      engine::Localization::Translate(picked->hintDescription));
  }
}

}  // namespace effects

/*
 * Tells plain talents, schemes and tomes apart by searching the game effects for one that opens
 * the talent by name. KindOfTalant decides for one name, and TalantsOfKind filters a whole map
 * with it.
 */
#include "src/heroes/talents/TalantKinds.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/OpenSchemeEffect.h"
#include "src/core/data/OpenTomeEffect.h"
#include "src/heroes/TalantMap.h"

namespace heroes {

// The first effect that opens the name decides. A name that no effect opens is a plain talent,
// even when no map contains it.
TalantKind KindOfTalant(std::string_view talantName) {
  for (const std::shared_ptr<const effects::GameEffect>& effect : effects::GameEffects::Get().all()) {
    if (const auto* scheme = dynamic_cast<const effects::OpenSchemeEffect*>(effect.get())) {
      if (scheme->schemeOpenTalant == talantName) return TalantKind::scheme;
    } else if (const auto* tome = dynamic_cast<const effects::OpenTomeEffect*>(effect.get())) {
      if (tome->tomeOpenTalant == talantName) return TalantKind::tome;
    }
  }
  return TalantKind::talent;
}

std::vector<const core::TalantDefinition*> TalantsOfKind(const core::TalantMap& map, TalantKind kind) {
  std::vector<const core::TalantDefinition*> talants;
  // Plain talents are not collected here: the list comes back empty, and a caller filters with
  // KindOfTalant instead.
  if (kind == TalantKind::talent) return talants;
  for (const std::shared_ptr<const effects::GameEffect>& effect : effects::GameEffects::Get().all()) {
    const auto* scheme = dynamic_cast<const effects::OpenSchemeEffect*>(effect.get());
    const auto* tome = dynamic_cast<const effects::OpenTomeEffect*>(effect.get());
    const std::string* name = kind == TalantKind::scheme ? (scheme ? &scheme->schemeOpenTalant : nullptr)
                                                         : (tome ? &tome->tomeOpenTalant : nullptr);
    // This pass only reports; the result is built by the loop below.
    if (name && !map.Find(*name)) engine::Log::Error("game effect " + effect->name + " opens \"" + *name + "\", no talent of the map: left out");
  }
  for (const core::TalantDefinition& talant : map.talants) {
    // The pointers lead into map.talants, so they hold only while the map lives and its list is
    // not changed.
    if (KindOfTalant(talant.name) == kind) talants.push_back(&talant);
  }
  return talants;
}

}  // namespace heroes

#include "src/heroes/talents/TalantKinds.h"

#include <memory>

#include "src/core/data/GameEffects.h"
#include "src/core/data/OpenSchemeEffect.h"
#include "src/core/data/OpenTomeEffect.h"

namespace heroes {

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

}  // namespace heroes

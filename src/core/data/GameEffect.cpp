#include "src/core/data/GameEffect.h"

namespace effects {

void GameEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const {}

}  // namespace effects

#include "src/core/data/LevelUpEffect.h"

#include "engine/DataAssets.h"

namespace core {
}  // namespace core

/*
 * Gives nullptr for whatever object it is handed, attaching nothing.
 */
#include "src/core/data/stored/MobFeatureData.h"

namespace core {

mobs::MobFeature* MobFeatureData::ApplyFeature(engine::GameObject&) const { return nullptr; }

}  // namespace core

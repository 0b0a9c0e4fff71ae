#include "src/core/data/Scrolls.h"

#include "engine/DataAssets.h"

namespace core {

const Scrolls& Scrolls::Get() { return engine::DataAssets::Load<Scrolls>("traders/Scrolls.json"); }

}  // namespace core

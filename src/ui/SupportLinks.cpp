/*
 * Loads the support and legal page links from their JSON asset.
 */
#include "src/ui/SupportLinks.h"

#include "engine/DataAssets.h"

namespace ui {

const SupportLinks& SupportLinks::Get() { return engine::DataAssets::Load<SupportLinks>("settings/SupportLinks.json"); }

}  // namespace ui

/*
 * Loads the console's user list from its JSON data asset.
 */
#include "src/hud/ConsoleUsers.h"

#include "engine/DataAssets.h"

namespace hud {

const ConsoleUsers& ConsoleUsers::Get() { return engine::DataAssets::Load<ConsoleUsers>("hud/ConsoleUsers.json"); }

}  // namespace hud

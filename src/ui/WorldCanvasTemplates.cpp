/*
 * Reads the drawer's templates from data, with built-in looks as the fallback.
 */
#include "src/ui/WorldCanvasTemplates.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace ui {

const WorldCanvasTemplates& WorldCanvasTemplates::Get() {
  // Static because the caller gets a reference that has to outlive this call.
  static const WorldCanvasTemplates kDefaults;
  try {
    return engine::DataAssets::Load<WorldCanvasTemplates>("hud/WorldCanvasDrawer.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("World canvas: its templates are not read; the defaults stand: ") + error.what());
    return kDefaults;
  }
}

}  // namespace ui

#include "src/hud/HUDManager.h"

#include "engine/Singleton.h"

namespace hud {

HUDManager* HUDManager::Get() { return engine::Singleton<HUDManager>::Get(); }

}  // namespace hud

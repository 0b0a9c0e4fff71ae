#include "src/social/DeeplinkManager.h"

#include "engine/Log.h"

namespace social {

// The platform layer reports no link activations or launch address yet, so there is nothing to
// subscribe to or handle here.
void DeeplinkManager::Init() { engine::Log::Info("[Deeplink] Init deeplink manager"); }

}  // namespace social

/*
 * Hands each awakening instance to the singleton, which keeps the first.
 */
#include "src/backend/services/SDKManager.h"

#include "engine/Singleton.h"

namespace backend {

void SDKManager::Awake() { engine::Singleton<SDKManager>::KeepFirst(*this); }

}  // namespace backend

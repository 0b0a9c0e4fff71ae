/*
 * Awake registers the component through KeepFirst, and Get reads from the same Singleton.
 */
#include "src/player/roster/HeroManager.h"

#include "engine/Singleton.h"

namespace player {

HeroManager* HeroManager::Get() { return engine::Singleton<HeroManager>::Get(); }

void HeroManager::Awake() { engine::Singleton<HeroManager>::KeepFirst(*this); }

}  // namespace player

/*
 * Gives access to the game mode looks through the shared asset loader.
 */
#include "src/core/data/GameModeLooks.h"

#include "engine/DataAssets.h"

namespace core {

const GameModeLooks& GameModeLooks::Get() { return engine::DataAssets::Load<GameModeLooks>("core/GameModeLooks.json"); }

}  // namespace core

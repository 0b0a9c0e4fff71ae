#include "src/run/GameModeController.h"

#include "engine/Context.h"

namespace run {

namespace {
struct CurrentGameMode {
  GameModeType mode = GameModeType::adventure;
};
}  // namespace

GameModeType GameModeController::gameMode() { return engine::ClientStatic<CurrentGameMode>().mode; }
void GameModeController::set_gameMode(GameModeType mode) { engine::ClientStatic<CurrentGameMode>().mode = mode; }

}  // namespace run

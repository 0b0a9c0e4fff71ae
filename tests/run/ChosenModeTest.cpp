#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "tests/support/TestWorld.h"

namespace {

// A mode chosen in the menu of a fresh launch, before any scene's mode controller woke: the run
// scene's controller, the first to wake, keeps it rather than the stored adventure.
TEST(ChosenMode, TheFirstRunSceneKeepsTheModeChosenInTheMenu) {
  struct Row {
    const char* what;
    void (*choose)();
    run::GameModeType mode;
  };
  const Row rows[] = {
      {"trials", &run::GameModeController::SetTrials, run::GameModeType::trials},
      {"expedition", &run::GameModeController::SetExpeditionMode, run::GameModeType::expedition},
      {"time", &run::GameModeController::SetTimeMode, run::GameModeType::time},
      {"survival", &run::GameModeController::SetSurvivalMode, run::GameModeType::survival},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    testing_support::TestWorld fresh;
    engine::ContextScope launch{fresh.client(0)};
    core::GlobalEventManager::Get();
    backend::NetworkPrefs::SetInt(run::GameModeController::gameModeKey, 0);
    ASSERT_FALSE(run::GameModeController::isSetted());
    row.choose();
    engine::GameObject::Create("GameModeController").AddComponent<run::GameModeController>();
    EXPECT_EQ(run::GameModeController::GetMode(), row.mode);
  }
}

}  // namespace

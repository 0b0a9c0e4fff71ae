#include "src/modes/training/TrainingModeLevelController.h"

#include "engine/Context.h"
#include "engine/Ref.h"

namespace modes {
namespace {
// Only one that registered itself counts; no scene search, so other levels never find one.
struct Instance {
  engine::Ref<TrainingModeLevelController> controller;
};
Instance& Current() { return engine::ClientStatic<Instance>(); }
}  // namespace

TrainingModeLevelController* TrainingModeLevelController::Get() { return Current().controller.get(); }

void TrainingModeLevelController::Awake() { Current().controller = this; }

}  // namespace modes

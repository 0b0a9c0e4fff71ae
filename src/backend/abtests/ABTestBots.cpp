/*
 * Keeps the test's active flag in a ClientStatic struct, so the static IsTestActive reads it
 * without an instance, and passes the variant on to BotsController.
 */
#include "src/backend/abtests/ABTestBots.h"

#include "engine/Context.h"
#include "src/bots/BotsController.h"

namespace backend {
namespace {
struct BotsTestStatics {
  bool isTestActive = false;
};
}  // namespace

ABTestBots::ABTestBots() : ABTestRemoteSwitch("abTestBots", "isBotsActive") {}

bool ABTestBots::IsTestActive() { return engine::ClientStatic<BotsTestStatics>().isTestActive; }

void ABTestBots::SetTestActive(bool active) { engine::ClientStatic<BotsTestStatics>().isTestActive = active; }

void ABTestBots::ApplyVariant(bool variant) { bots::BotsController::SetBotsEnable(variant); }

}  // namespace backend

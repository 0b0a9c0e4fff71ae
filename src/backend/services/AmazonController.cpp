/*
 * Awake copies the component's flag into client-wide state, so IsActive needs no instance and
 * reads false until then.
 */
#include "src/backend/services/AmazonController.h"

#include "engine/Context.h"

namespace backend {
namespace {
struct AmazonFlavour {
  bool isActive = false;
};
}  // namespace

bool AmazonController::IsActive() { return engine::ClientStatic<AmazonFlavour>().isActive; }

void AmazonController::Awake() { engine::ClientStatic<AmazonFlavour>().isActive = isAmazon_; }

}  // namespace backend

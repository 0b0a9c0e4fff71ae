#include "src/progression/FreeTokens.h"

#include "engine/Context.h"
#include "engine/GameObject.h"

namespace progression {
namespace {
struct FreeTokensSwitch {
  bool isActive = false;
};
}  // namespace

bool FreeTokens::isActive() { return engine::ClientStatic<FreeTokensSwitch>().isActive; }

void FreeTokens::SetActive(bool isActive) { engine::ClientStatic<FreeTokensSwitch>().isActive = isActive; }

void FreeTokens::Awake() {
  if (!isActive()) gameObject().SetActive(false);
}

}  // namespace progression

#include "src/progression/FreeTokens.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/run/GameModeController.h"
#include "src/shop/Tokens.h"

namespace progression {
namespace {
struct FreeTokensSwitch {
  bool isActive = false;
};
}  // namespace

bool FreeTokens::isActive() { return engine::ClientStatic<FreeTokensSwitch>().isActive; }

void FreeTokens::SetActive(bool isActive) { engine::ClientStatic<FreeTokensSwitch>().isActive = isActive; }

int FreeTokens::GetFreeTokens() { return backend::NetworkPrefs::GetInt(kFreeTokensKey, kMaxFreeTokens); }

bool FreeTokens::CanSpawnTokens() {
  if (!isActive() || run::GameModeController::gameMode() != run::GameModeType::adventure) return true;
  return shop::Tokens::GetSimpleTokensGetted() < GetFreeTokens();
}

void FreeTokens::Awake() {
  if (!isActive()) gameObject().SetActive(false);
}

}  // namespace progression

/*
 * Handles the portal master's presence and the handing over of a portal stone. In the hub he hides
 * himself while his hostage is unreleased; a copy instantiated over the network has its
 * interaction turned off. Opening goes through a coroutine that waits, asks the portals singleton
 * to open the portal, then clears the hero's stone.
 */
#include "src/run/hub/PortalMasterController.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/run/GameManager.h"
#include "src/run/hub/PortalMasterPortalsController.h"

namespace run {

namespace {
// The name begins with two non-ASCII bytes, so a plain Latin letter there would make the
// comparison fail.
constexpr const char* kHubScene = "\xD0\xA1itadel";
}

void PortalMasterController::Setup(const Links& links) {
  interactObject_ = links.interactObject;
  hostage_ = links.hostage;
}

void PortalMasterController::Start() {
  if (engine::SceneManager::Get().GetActiveScene().name != kHubScene) return;
  if (hostage_ && !hostage_->IsReleased()) gameObject().SetActive(false);
}

void PortalMasterController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (interactObject_) interactObject_->DisableInteractObject();
}

void PortalMasterController::OpenPortal() {
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  const auto* stone = hero ? hero->GetComponent<player::PlayerPortalStone>() : nullptr;
  if (!stone || stone->GetCurrentPortalName().empty()) return;
  StartCoroutine(OpenAfterDelay(stone->GetCurrentPortalName()));
}

// Takes the name by value, since the coroutine outlives the string it was started with.
engine::Routine PortalMasterController::OpenAfterDelay(std::string portalName) {
  co_await engine::WaitForSeconds{kOpenPortalDelay};
  // The others take the opening from a hero they still see with its stone, so it goes after the call.
  if (PortalMasterPortalsController* portals = engine::Singleton<PortalMasterPortalsController>::Get()) portals->OpenPortal(portalName);
  // Looked up again, since the hero may have gone or changed during the wait.
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  if (auto* stone = hero ? hero->GetComponent<player::PlayerPortalStone>() : nullptr) stone->SetPlayerHasPortalStone(false);
}

}  // namespace run

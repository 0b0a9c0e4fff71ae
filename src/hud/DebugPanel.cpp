/*
 * Decides who may have a small developer panel and drives its buttons. IsAllowed checks build and
 * account, while the panel is shown and hidden through its canvas group, whose alpha doubles as
 * the open state. The buttons act on the realtime client and on the current player's health.
 */
#include "src/hud/DebugPanel.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/ConsoleUsers.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace hud {

namespace {
#ifdef NDEBUG
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif
}  // namespace

void DebugPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Panel", &DebugPanel::panel_);
  t.Click("OpenButton", &DebugPanel::OnOpenClick);
  t.Click("Panel/CloseButton", &DebugPanel::OnCloseClick);
  t.Click("Panel/GetMasterButton", &DebugPanel::OnGetmasterClick);
  t.Click("Panel/ImmortalButton", &DebugPanel::OnImmortalClick);
}

bool DebugPanel::IsAllowed() {
  // With NDEBUG defined the answer is no before the account or the list is read.
  if (!kDeveloperBuild) return false;
  const std::string& account = backend::NetworkPrefs::accountID();
  if (account.empty()) return false;
  // A DataError from the list ends as a logged refusal instead of reaching the caller; other
  // exceptions pass through.
  try {
    const std::vector<std::string>& users = ConsoleUsers::Get().consoleUsers;
    return std::find(users.begin(), users.end(), account) != users.end();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("DebugPanel: the console users are not read; no debug panel: ") + error.what());
    return false;
  }
}

void DebugPanel::Awake() { SetShown(false); }

void DebugPanel::SetShown(bool shown) {
  // Alpha alone would leave an invisible panel catching clicks, so all three are switched
  // together.
  panel_->set_alpha(shown ? 1.0f : 0.0f);
  panel_->set_interactable(shown);
  panel_->set_blocksRaycasts(shown);
}

bool DebugPanel::isOpen() const { return panel_->alpha() > 0.0f; }

void DebugPanel::OnOpenClick() { SetShown(true); }
void DebugPanel::OnCloseClick() { SetShown(false); }

void DebugPanel::OnGetmasterClick() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient()) return;
  // Only the master hands the role over; any other player claims it.
  client.RequestMasterClient(client.localActorNumber());
}

void DebugPanel::OnImmortalClick() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  // A missing hero, or one without PlayerHealth, leaves the click without effect.
  if (auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr) health->set_isImmortal(true);
}

}  // namespace hud

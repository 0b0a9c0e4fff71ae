#include "src/social/PlayerName.h"

#include "services/PlatformSignIn.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/social/NameRule.h"
#include "src/social/NameEntryEvents.h"

namespace social {

std::string PlayerName::GetName() { return backend::NetworkPrefs::GetString("PlayerName"); }

void PlayerName::SetName(const std::string& name) {
  if (name != GetName()) backend::NetworkPrefs::SetString("PlayerName", name);
}

void PlayerName::Awake() {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &PlayerName::OnPrefsReady);
  subs_.Add<ConfirmNameEvent>(this, &PlayerName::OnConfirmName);
  // The menu is built after the store loaded; a later reload resolves again.
  if (backend::NetworkPrefs::IsReady()) OnPrefsReady();
}

void PlayerName::OnPrefsReady() {
  std::string name = GetName();
  if (name.empty()) {
    name = services::PlatformSignIn::Get().userName();
    // The platform's user name keeps the nickname rule too; breaking it leaves a guest, who may rename.
    if (name.empty() || name == "Uninitialized" || !NameRule::Warning(name).empty()) name = "Guest";
  }
  SetName(name);
}

void PlayerName::OnConfirmName(const std::string& name) { SetName(name); }

}  // namespace social

#pragma once
#include <string>

#include "engine/Json.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "engine/Context.h"

namespace testing_support {

// Puts the current client's server-synced store in its loaded state for one account, as a login
// would leave it, without a server.
inline void LoadStore(const std::string& account, engine::Json prefs = engine::Json::object()) {
  backend::NetworkPrefsState& state = engine::ClientStatic<backend::NetworkPrefsState>();
  state.accountID = account;
  state.prefs = std::move(prefs);
  state.isReady = true;
}

}  // namespace testing_support

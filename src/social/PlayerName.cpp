#include "src/social/PlayerName.h"

#include "src/backend/store/NetworkPrefs.h"

namespace social {

std::string PlayerName::GetName() { return backend::NetworkPrefs::GetString("PlayerName"); }

}  // namespace social

/*
 * Reads two world numbers straight from the account's store, without clamping or writing them.
 */
#include "src/progression/WorldNumbers.h"

#include "src/backend/store/NetworkPrefs.h"

namespace core {

int StoredUnlockedWorld() { return backend::NetworkPrefs::GetInt("WorldNumber", 0); }
int StoredCurrentWorld() { return backend::NetworkPrefs::GetInt("CurrentLevelNumber", 0); }

}  // namespace core

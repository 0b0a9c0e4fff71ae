#pragma once

namespace core {

// The unlocked ("WorldNumber") and the chosen ("CurrentLevelNumber") world as the worlds' progress
// keeps them in the account's store; 0 when absent.
int StoredUnlockedWorld();
int StoredCurrentWorld();

}  // namespace core

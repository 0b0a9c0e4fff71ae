#include "src/progression/BattlePass.h"

#include "src/backend/store/NetworkPrefs.h"

namespace progression {

bool BattlePass::IsBattlePassActive() { return backend::NetworkPrefs::GetInt(battlePassKey) == 1; }

}  // namespace progression

#include "src/progression/BattlePassPanel.h"

#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"

namespace progression {

void BattlePassPanel::UpdateBattlePassShowBuyPanelCounter() {
  const int count = backend::NetworkPrefs::GetInt("BattlePassShowGameCount");
  if (backend::NetworkPrefs::GetInt("IsBattlePassBuyShowed") == 0 && count <= 1) {
    backend::NetworkPrefs::SetInt("BattlePassShowGameCount", count + 1);
  }
}

void BattlePassPanel::Hide() { gameObject().SetActive(false); }

}  // namespace progression

#include "src/progression/BattlePassPanel.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"

namespace progression {
namespace {
struct BattlePassPanelSlot {
  std::function<void()> hide;
};
}  // namespace

std::function<void()>& BattlePassPanel::hide() { return engine::ClientStatic<BattlePassPanelSlot>().hide; }

void BattlePassPanel::UpdateBattlePassShowBuyPanelCounter() {
  const int count = backend::NetworkPrefs::GetInt("BattlePassShowGameCount");
  if (backend::NetworkPrefs::GetInt("IsBattlePassBuyShowed") == 0 && count <= 1) {
    backend::NetworkPrefs::SetInt("BattlePassShowGameCount", count + 1);
  }
}

void BattlePassPanel::Awake() { hide() = [this] { Hide(); }; }

void BattlePassPanel::OnDestroy() { hide() = nullptr; }

void BattlePassPanel::Hide() { gameObject().SetActive(false); }

}  // namespace progression

#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/RewardData.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class Tab;
}

namespace eventmodes::miner {

struct PacksData;
class RewardsPackSlot;

// The packs tab of the miner window: one slot per configured pack, index = pack number. A pack
// number outside the packs is ignored, logged.
class PacksWindow final : public engine::Component {
 public:
  static constexpr const char* kLayout = "PacksWindow";

  static void BindWidgets(engine::WidgetTable& t);

  void SetTab(ui::Tab& tab);
  ui::Tab* Tab() const { return tab_.get(); }

  void Set(const PacksData& data, std::function<void(int)> onPurchase);
  void ActivateAdsPack();
  void DisableAdsPack();
  void UpdateTimer(engine::TimeSpan remaining);
  void PlayPackRewardsAnimation(int packNumber, std::vector<shop::RewardData> granted);
  // Where the pack's pickaxes icon is; the origin for an unknown pack.
  engine::Vector3 GetPickaxesSlotPosition(int packNumber) const;
  void SetPackPurchased(int packNumber);
  void Show();
  void Hide();

  const std::vector<engine::Ref<RewardsPackSlot>>& packs() const { return packs_; }

 private:
  RewardsPackSlot* Pack(int packNumber) const;

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Transform> slotsContent_;
  engine::Ref<ui::Tab> tab_;
  std::vector<engine::Ref<RewardsPackSlot>> packs_;
  engine::Ref<RewardsPackSlot> adsPack_;
};

}  // namespace eventmodes::miner

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/RewardData.h"

namespace engine {
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine
namespace ui {
class Tab;
}

namespace eventmodes::miner {

struct DailyRewardsConfig;
class DailyGiftsSlot;

// The miner window's gifts tab page: one row per gift day. The window hands it its tab; the page's
// content shows while that tab is selected.
class DailyGiftsWindow final : public engine::Component {
 public:
  static constexpr const char* kSlotPrefab = "DailyGiftsSlot";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // The tab button with its badge; a second call moves the page to the new tab.
  void SetTab(ui::Tab& tab);
  // Builds one row per gift day; called once per event window.
  void Set(const DailyRewardsConfig& config, std::function<void()> onClaimClick);
  void UpdateSlots(int rewardsCollected, bool canCollect);
  // Written into the row that counts down; nothing is built while none does.
  void UpdateTimer(engine::TimeSpan timeRemains);
  void UpdateNotification(bool canCollect);
  // A day outside the rows gives the page's own position, logged.
  engine::Vector3 GetDailyRewardsPickaxesSlotPosition(int day) const;
  // A day outside the rows is ignored, logged.
  void PlayRewardsAnimation(int day, std::vector<shop::RewardData> granted);

  const std::vector<engine::Ref<DailyGiftsSlot>>& daysSlots() const { return daysSlots_; }
  const engine::GameObject& content() const { return *content_; }

 private:
  DailyGiftsSlot* Row(int day) const;
  void Untab();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::RectTransform> viewport_;
  engine::Ref<engine::RectTransform> slotsContent_;
  engine::Ref<ui::Tab> tab_;
  std::uint64_t selectedId_ = 0;
  std::uint64_t deselectedId_ = 0;
  std::vector<engine::Ref<DailyGiftsSlot>> daysSlots_;
  // What UpdateSlots last showed; -1 before the first call.
  int shownCollected_ = -1;
  bool shownCanCollect_ = false;
};

}  // namespace eventmodes::miner

#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class Tab;
class Tabs;
class WindowUIAnimation;
}  // namespace ui

namespace eventmodes::miner {

struct EventData;
struct PacksData;
class DailyGiftsWindow;
class MinerQuests;
class MinerWeeklyQuests;
class PacksWindow;
class PickaxesPanel;

// The tabbed window over the miner panel: daily quests, weekly quests, daily gifts and packs. Each
// tab's page comes from its own layout; the panel calls the pages directly.
class MinerWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Builds the four pages and hands each its tab; the window starts hidden. Without all four
  // pages (a layout missing, logged) the window opens empty and the page calls do nothing.
  void Awake() override;

  void Show();
  void Hide();
  bool isShown() const { return shown_; }
  // Shows the window on the packs tab.
  void ShowShop();
  // The counter's plus button opens the packs tab, replacing its earlier callback.
  void SubscribeToPickaxesPlusButton(PickaxesPanel& panel);
  void UpdateDailyRewards(int rewardsCollected, bool canCollect);
  void UpdatePacks(const PacksData& packs);
  void UpdateNotifications(const EventData& data);
  // The pages' countdowns; once a second while the panel shows.
  void UpdateTimer(const EventData& data);

  // All four pages were built.
  bool ready() const { return ready_; }
  // Valid only when ready.
  MinerQuests& dailyQuests() const { return *dailyQuests_; }
  MinerWeeklyQuests& weeklyQuests() const { return *weeklyQuests_; }
  DailyGiftsWindow& giftsWindow() const { return *giftsWindow_; }
  PacksWindow& packsWindow() const { return *packsWindow_; }
  ui::Tabs& tabs() const { return *tabs_; }

 private:
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<ui::Tabs> tabs_;
  engine::Ref<ui::Tab> dailyTab_;
  engine::Ref<ui::Tab> weeklyTab_;
  engine::Ref<ui::Tab> giftsTab_;
  engine::Ref<ui::Tab> packsTab_;
  engine::Ref<engine::Transform> pages_;
  engine::Ref<MinerQuests> dailyQuests_;
  engine::Ref<MinerWeeklyQuests> weeklyQuests_;
  engine::Ref<DailyGiftsWindow> giftsWindow_;
  engine::Ref<PacksWindow> packsWindow_;
  bool shown_ = false;
  bool ready_ = false;
};

}  // namespace eventmodes::miner

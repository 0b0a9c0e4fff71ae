#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct Chest;
}
namespace engine {
class WidgetTable;
}

namespace shop {

class ChestAnimation;
struct ChestReward;

// The stage of the opening panel: its view shows the model of the chest on show.
class ChestPlace final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }
  bool cameraShown() const;
  ChestAnimation* curChest() const { return curChest_.get(); }

 private:
  // Every chest the panel shows, opened alone, from a list or already rolled, comes through here.
  void OnOpenNextChest(const core::Chest* const& chest);
  void OnSummaryOpen(const ChestReward& reward);
  void OnRewardsGot();

  engine::Ref<engine::GameObject> chestCamera_;
  engine::Ref<ChestAnimation> curChest_;
  // The summary of the chest on show is open; its close hides the view unless a next chest came.
  bool summaryOpen_ = false;
  core::Subscriptions subs_;
};

}  // namespace shop

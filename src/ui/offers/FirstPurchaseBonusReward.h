#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace items {
struct Reward;
}

namespace ui {

// One reward of the first-purchase bonus: the picture of its kind and its count.
class FirstPurchaseBonusReward final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Gold, crystals, chests and ingots show their picture; any other kind none.
  void SetReward(const items::Reward& reward);
  engine::Text* rewardText() const { return rewardText_.get(); }

 private:
  engine::Ref<engine::GameObject> gold_;
  engine::Ref<engine::GameObject> crystals_;
  engine::Ref<engine::GameObject> ingots_;
  engine::Ref<engine::GameObject> chests_;
  engine::Ref<engine::Text> rewardText_;
};

}  // namespace ui

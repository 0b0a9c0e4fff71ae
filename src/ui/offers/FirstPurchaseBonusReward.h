#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace items {
struct Reward;
}

namespace ui {

// One reward of an offer's list (the first-purchase bonus, the progress pack): the picture of its
// kind and its count.
class FirstPurchaseBonusReward final : public engine::Component {
 public:
  using Views = std::vector<engine::Ref<FirstPurchaseBonusReward>>;

  static void BindWidgets(engine::WidgetTable& t);
  // Makes the views missing under content, one per reward, and shows reward i in view i.
  static void ShowRewards(engine::Transform* content, const std::vector<items::Reward>& rewards, Views& views);
  // Where each view's reward flies from.
  static std::vector<engine::Ref<engine::Transform>> Points(const Views& views);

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

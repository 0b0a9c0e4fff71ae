#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
struct WorldReward;
}
namespace engine {
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace progression {

// The window that sells the premium progress pass: its price and what the premium line of every
// world holds in ingots, chests and gold. The pass keeps it once it has started and shows it.
class PremiumProgressPassBuyWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  // Counts every world's premium rewards, shown or not: gold and ingots by their counts, chests one each.
  void UpdateUI(const std::vector<core::WorldReward>& worldsRewards);
  void Show();
  void Hide();
  void SetPrice();
  void OnBuyButtonClick();

  engine::Text* ingots() const { return ingots_.get(); }
  engine::Text* chests() const { return chests_.get(); }
  engine::Text* gold() const { return gold_.get(); }
  engine::Text* price() const { return price_.get(); }
  ui::WindowUIAnimation* windowAnimation() const { return windowAnimation_.get(); }

 private:
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Text> price_;
  engine::Ref<engine::Text> ingots_;
  engine::Ref<engine::Text> chests_;
  engine::Ref<engine::Text> gold_;
};

}  // namespace progression

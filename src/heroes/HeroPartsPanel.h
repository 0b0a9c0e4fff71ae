#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class WidgetTable;
}  // namespace engine
namespace shop {
class HeroPartsChestReward;
struct HeroPartsReward;
}  // namespace shop

namespace heroes {

// Shows the parts of a hero won outside a chest on the hero-parts card; its close button is usable
// once the card has played.
class HeroPartsPanel final : public engine::Component {
 public:
  // Run once when the panel hides, then cleared.
  static std::function<void()> onFinish;

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }
  void Hide();
  bool shown() const;
  bool closeEnabled() const;
  shop::HeroPartsChestReward* card() const { return card_.get(); }

 private:
  void OnReward(const shop::HeroPartsReward& reward);
  void OnCardEnd();
  void RunFinish();

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<shop::HeroPartsChestReward> card_;
  engine::Ref<engine::Button> closeButton_;
  core::Subscriptions subs_;
};

}  // namespace heroes

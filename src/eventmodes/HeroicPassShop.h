#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/HeroicPassPurchase.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace events {
struct GameEventChallengeData;
}

namespace eventmodes {

// The pass offer block of the event screen: shown while the selected event's pass is not bought.
class HeroicPassShop final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSelectButtonClick(const std::shared_ptr<events::GameEventChallengeData>& data);
  void OnHeroicPassActivate();
  void OnBuyClick();

  engine::Ref<engine::Text> price_;
  engine::Ref<engine::Image> coinImage_;
  HeroicPassPurchase purchase_;
  core::Subscriptions subs_;
};

}  // namespace eventmodes

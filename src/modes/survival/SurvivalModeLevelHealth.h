#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

// The level health bar: "health/start" over a fill of health / start (above 1 it reads 21/20).
class SurvivalModeLevelHealth final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  const engine::Text* hpText() const { return hpText_.get(); }
  const engine::Image* hpBar() const { return hpBar_.get(); }

 private:
  void Show();

  engine::Ref<engine::Image> hpBar_;
  engine::Ref<engine::Text> hpText_;
  int startHp_ = 0;
  core::Subscriptions subs_;
};

}  // namespace modes

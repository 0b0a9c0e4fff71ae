#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace progression {

// Explains a unique item reward before its claim: picture, level-1 stats, quantity and, when the
// reward can be claimed now, a Get button that claims it on its track.
class BattlePassItemInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const { return shown_; }
  engine::Transform* statsContent() const { return statsContent_.get(); }
  engine::GameObject* getButton() const { return getButton_.get(); }
  engine::GameObject* okButton() const { return okButton_.get(); }
  engine::Text* quantityText() const { return quantityText_.get(); }

  void Show(const BattlePassItemInfoArgs& args);
  void OnGetClick();
  void Hide();

 private:
  BattlePassItemInfoArgs args_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> getButton_;
  engine::Ref<engine::GameObject> okButton_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Text> itemName_;
  engine::Ref<engine::Text> quantityText_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Transform> statsContent_;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression

#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class WidgetTable;
}

namespace backend {

// The account picture selection: one entry (the layout AccountIconEntry) per picture, shown on
// request, hidden once one is chosen or on its close button.
class SelectIconPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::GameObject* content() const { return content_.get(); }
  engine::Transform* iconsContent() const { return iconsContent_.get(); }

  void Awake() override;
  void Start() override;

 private:
  void Show();
  void Hide();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Transform> iconsContent_;
  core::Subscriptions subs_;
};

}  // namespace backend

#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The expedition mode's info panel: which expedition and stage the player stands at.
class ExpeditionsModeInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Open();
  bool isShown() const;
  engine::Text* progress() const { return progress_.get(); }

 private:
  void OnCloseClick();

  engine::Ref<engine::Text> progress_;
  engine::Ref<engine::GameObject> content_;
};

}  // namespace ui

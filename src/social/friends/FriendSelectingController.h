#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

// The highlight of a chosen entry: its background shows and its name and ready picture take the
// selection colour; deselected they return to the colours they had when the entry was made.
class FriendSelectingController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Select();
  void Deselect();
  bool selected() const { return selected_; }

 private:
  engine::Ref<engine::CanvasGroup> selectingBgCnvsGrp_;
  engine::Ref<engine::Text> nameText_;
  engine::Ref<engine::Image> readyImg_;
  engine::Color selectingColor_{1.0f, 0.83f, 0.42f, 1.0f};
  engine::Color defColor_ = engine::Color::white;
  engine::Color nameColor_ = engine::Color::white;
  bool selected_ = false;
};

}  // namespace social

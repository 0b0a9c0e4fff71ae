#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine

namespace progression {

// One gold item of the season's collection: its picture and the owned mark.
class GoldItemSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::Image* icon() const { return icon_.get(); }
  engine::GameObject* itemGotPanel() const { return itemGotPanel_.get(); }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> itemGotPanel_;
};

}  // namespace progression

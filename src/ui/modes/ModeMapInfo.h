#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// A mode's info panel that shows one world's map and name: the map's longer side fills the box the
// layout gives the map picture.
class ModeMapInfo : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const;
  engine::Image* mapImage() const { return mapImage_.get(); }
  engine::Text* mapName() const { return mapName_.get(); }

 protected:
  // A world outside the table shows no map and no name.
  void ShowWorld(int world);

 private:
  void OnCloseClick();

  float mapImageSize_ = 580;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> mapImage_;
  engine::Ref<engine::Text> mapName_;
};

}  // namespace ui

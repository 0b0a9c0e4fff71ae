#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine
namespace progression {
class StarsPanelController;
}
namespace ui {
class HeroInfoTooltip;
}

namespace heroes {

// One atlas card tile: its picture, or the closed picture while the card is not known, its tooltip,
// and for boss cards the star score.
class CardObjectController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // An empty sprite shows the closed picture.
  void SetIcon(const std::string& sprite);
  void ShowScore(int score);

  ui::HeroInfoTooltip& tooltip() const { return *tooltip_; }
  engine::Image* icon() const { return icon_.get(); }
  bool isClosedShown() const;
  bool isScoreShown() const;
  const progression::StarsPanelController* score() const { return score_.get(); }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> closed_;
  engine::Ref<progression::StarsPanelController> score_;
  engine::Ref<ui::HeroInfoTooltip> tooltip_;
};

}  // namespace heroes

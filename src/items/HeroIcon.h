#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class LocalizedText;
class WidgetTable;
}  // namespace engine

namespace ui {
class HeroInfoTooltip;
}

namespace items {

class SelectHeroController;

// One slot of the hub's hero offer: the hero's picture and name, or the closed picture when the
// offer holds fewer heroes (heroNum -1; a click then does nothing).
class HeroIcon final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;

  void set_selectHeroController(SelectHeroController* controller) { selectHeroController_ = controller; }
  // An offered hero (term and picture) at offer index num, or the closed slot for num -1.
  void SetHero(int num, const std::string& nameTerm, const std::string& sprite);

  void OnClick();
  void Select();
  void Deselect();
  void BlockSelecting();
  void UnblockSelecting();

  int heroNum() const { return heroNum_; }
  bool isSelected() const;
  const std::string& iconSprite() const;
  ui::HeroInfoTooltip* infoTooltip() const { return infoTooltip_; }

 private:
  engine::Ref<engine::GameObject> select_;
  engine::Ref<engine::CanvasGroup> highlightBgCnvsGrp_;
  engine::Ref<engine::LocalizedText> name_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> blockPanel_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  SelectHeroController* selectHeroController_ = nullptr;
  ui::HeroInfoTooltip* infoTooltip_ = nullptr;
  int heroNum_ = -1;
};

}  // namespace items

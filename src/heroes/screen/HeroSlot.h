#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroData;
}

namespace heroes {

// One entry of the heroes screen's list ("HeroSlot"): the hero's quality background, icon, level
// and name, with its locked overlay, new-hero and perk-upgrade marks and selection frame. A click
// selects its hero.
class HeroSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The roster's record (owned, or its placeholder of a hero not owned).
  void SetHeroData(player::HeroData* heroData) { heroData_ = heroData; }
  player::HeroData* GetHeroData() const { return heroData_; }

  engine::Image* qualityBg() const { return qualityBg_.get(); }
  engine::Image* heroIcon() const { return heroIcon_.get(); }
  engine::Text* heroLevel() const { return heroLevel_.get(); }
  engine::Text* heroName() const { return heroName_.get(); }
  engine::GameObject* lockPanel() const { return lockPanel_.get(); }
  engine::GameObject* markNew() const { return markNew_.get(); }
  engine::GameObject* markArrow() const { return markArrow_.get(); }
  engine::GameObject* frame() const { return frame_.get(); }

 private:
  void OnSelectClick();

  engine::Ref<engine::Image> qualityBg_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::Text> heroLevel_;
  engine::Ref<engine::Text> heroName_;
  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::GameObject> markNew_;
  engine::Ref<engine::GameObject> markArrow_;
  engine::Ref<engine::GameObject> frame_;
  player::HeroData* heroData_ = nullptr;
};

}  // namespace heroes

#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace perks {
class HeroStartPerk;
}
namespace player {
struct HeroData;
}

namespace heroes {

// One of the selected hero's two signature perks on the heroes screen ("HeroPerkSlot"): icon,
// level and name, a lock while the hero's level is below the perk's, and an arrow while it can be
// raised. A click opens the perk's upgrade window.
class HeroPerkSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetHeroData(player::HeroData* heroData) { heroData_ = heroData; }
  void SetPerk(const perks::HeroStartPerk* perk) { perk_ = perk; }
  const perks::HeroStartPerk* perk() const { return perk_; }

  engine::Image* perkIcon() const { return perkIcon_.get(); }
  engine::Text* perkLevel() const { return perkLevel_.get(); }
  engine::Text* perkName() const { return perkName_.get(); }
  engine::GameObject* lockPanel() const { return lockPanel_.get(); }
  engine::GameObject* arrowMark() const { return arrowMark_.get(); }

 private:
  void OnClick();

  engine::Ref<engine::Image> perkIcon_;
  engine::Ref<engine::Text> perkLevel_;
  engine::Ref<engine::Text> perkName_;
  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::GameObject> arrowMark_;
  player::HeroData* heroData_ = nullptr;
  const perks::HeroStartPerk* perk_ = nullptr;
};

}  // namespace heroes

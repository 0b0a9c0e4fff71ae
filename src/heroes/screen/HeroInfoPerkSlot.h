#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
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

// One perk entry of the hero card; a click opens that perk's information.
class HeroInfoPerkSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetPerk(player::HeroData* heroData, const perks::HeroStartPerk* perk);
  engine::Text* perkNameText() const { return perkNameText_.get(); }

 private:
  void OnClick();

  engine::Ref<engine::Image> perkIcon_;
  engine::Ref<engine::Text> perkNameText_;
  player::HeroData* heroData_ = nullptr;
  const perks::HeroStartPerk* perk_ = nullptr;
};

}  // namespace heroes

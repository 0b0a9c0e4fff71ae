#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {
struct LevelUpEffect;
}
namespace engine {
class Image;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace devtools {

// One button of the perk page's grid: a press gives the local hero its level-up perk as if chosen.
class PerkCheat final : public engine::Component {
 public:
  static constexpr const char* kLayout = "CheatPerkButton";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void SetEffect(const core::LevelUpEffect& entry);
  // The passive skill a press also applies; 0, the default, none.
  void set_passiveSpellId(std::int32_t spellId) { passiveSpellId_ = spellId; }
  // Nothing without a local hero.
  void OnClick();

  const core::LevelUpEffect* buttonEffect() const { return buttonEffect_; }
  ui::SButton* button() const { return button_.get(); }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<ui::SButton> button_;
  std::int32_t passiveSpellId_ = 0;
  const core::LevelUpEffect* buttonEffect_ = nullptr;
  std::uint64_t subscription_ = 0;
};

}  // namespace devtools

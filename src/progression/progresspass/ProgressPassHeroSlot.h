#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassRewardSlot.h"

namespace engine {
class Image;
}
namespace player {
struct HeroConfig;
}

namespace progression {

// The track's hero reward: the hero's picture and its name in its quality's colour. It has no glow.
class ProgressPassHeroSlot final : public ProgressPassRewardSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Looks the hero up by the reward's name first.
  void SetRewardData(const LevelRewardData* data) override;

 protected:
  void ShowReward() override;
  void ChangeRewardLanguage() override;
  bool Grant() override;
  void OnInfoClick() override;

 private:
  void ShowName();

  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Text> heroNameText_;
  const player::HeroConfig* hero_ = nullptr;  // the roster's catalogue entry
};

}  // namespace progression

#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "src/hud/HealthBar.h"
#include "src/hud/ResourceBar.h"

namespace engine {
class GameObject;
class Text;
}

namespace hud {

// A hero's bar: hit points, name and level for the other players' heroes, master and crown icons.
class PlayerHealthBar final : public HealthBar {
 public:
  void SetLevelColor(engine::Color color) { levelColor_ = color; }
  // The fill sprite of the local player's own bar.
  const std::string& localPlayerHpSprite() const { return localPlayerHpSprite_; }

  void Awake() override;
  // The other players' names over their bars; the local player's bar in its own colour.
  Content content() const override;

  void SetBar(int level) override { SetLevel(level); }
  // The number in the health text.
  void SetHp(int value) override;
  void SetLevel(int level) { HealthBar::SetLevel(level, levelColor_); }
  // Only while the bar is active in the scene.
  void SetAsLocalPlayer();
  // An empty name shows "nickname".
  void SetAsOtherPlayer(const std::string& name, int level);
  void ShowMasterIcon();
  void HideMasterIcon();
  void SetCrownActive(bool active);
  // The resource bar of the hero's perk (the Demon's meteor, the Alchemist's essence).
  void ShowResourceBar() { resourceBar_.Show(); }
  void HideResourceBar() { resourceBar_.Hide(); }
  void SetResourceBarFillValue(float value) { resourceBar_.SetFill(value); }
  void SetResourcebarSprite(const std::string& sprite) { resourceBar_.SetSprite(sprite); }
  void SetResourcebarBgSprite(const std::string& sprite) { resourceBar_.SetBgSprite(sprite); }
  void ShowBottleFlare() { resourceBar_.ShowFlare(); }
  void HideBottleFlare() { resourceBar_.HideFlare(); }
  const ResourceBar& resourceBar() const { return resourceBar_; }

  bool isLocal() const { return isLocal_; }
  engine::Text* hpText() const { return hpText_.get(); }
  engine::Text* playerName() const { return playerName_.get(); }
  engine::GameObject* masterIcon() const { return masterIcon_.get(); }
  engine::GameObject* crownIcon() const { return crownIcon_.get(); }

 private:
  engine::Ref<engine::Text> hpText_;
  engine::Ref<engine::Text> playerName_;
  engine::Ref<engine::GameObject> masterIcon_;
  engine::Ref<engine::GameObject> crownIcon_;
  ResourceBar resourceBar_;
  bool isLocal_ = false;
  std::string otherPlayerSprite_ = "OtherPlayerHp";
  engine::Color levelColor_ = engine::Color::white;
  std::string localPlayerHpSprite_ = "LocalPlayerHp";
};

}  // namespace hud

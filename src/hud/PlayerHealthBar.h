#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "src/hud/HealthBar.h"
#include "src/hud/ResourceBar.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}

namespace hud {

class BuffPanel;

// A hero's bar: hit points, name and level for the other players' heroes, master and crown icons,
// the shield, the perk's resource bar, the stack badge, and the gold and item resource the hero
// picked up, which stand on the canvas' numbers layer over every bar; under it the own hero's buff icons.
class PlayerHealthBar final : public HealthBar {
 public:
  // Over the hero's feet, in world units.
  static constexpr float kHeight = 4.2f;

  void SetLevelColor(engine::Color color) { levelColor_ = color; }
  // The fill sprite of the local player's own bar.
  const std::string& localPlayerHpSprite() const { return localPlayerHpSprite_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // After every frame's moves: over the bound hero.
  void LateUpdate() override;

  // The hero the bar follows; its numbers panel joins the canvas' numbers layer.
  void SetPlayerHealth(engine::GameObject& hero);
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
  // The counters show nothing for 0.
  void ShowGold();
  void HideGold();
  void SetGold(int value);
  void ShowItemResource();
  void HideItemResource();
  void SetItemResource(int value);
  // The resource bar of the hero's perk (the Demon's meteor, the Alchemist's essence).
  void ShowResourceBar() { resourceBar_.Show(); }
  void HideResourceBar() { resourceBar_.Hide(); }
  void SetResourceBarFillValue(float value) { resourceBar_.SetFill(value); }
  void SetResourcebarSprite(const std::string& sprite) { resourceBar_.SetSprite(sprite); }
  void SetResourcebarBgSprite(const std::string& sprite) { resourceBar_.SetBgSprite(sprite); }
  void ShowBottleFlare() { resourceBar_.ShowFlare(); }
  void HideBottleFlare() { resourceBar_.HideFlare(); }
  const ResourceBar& resourceBar() const { return resourceBar_; }
  // Below 1 the level shows; from 1 on the stack badge stands in its place with the count.
  void UpdateStacks(int stacks);

  bool isLocal() const { return isLocal_; }
  engine::GameObject* player() const { return player_.get(); }
  engine::Text* hpText() const { return hpText_.get(); }
  engine::Text* playerName() const { return playerName_.get(); }
  engine::GameObject* masterIcon() const { return masterIcon_.get(); }
  engine::GameObject* crownIcon() const { return crownIcon_.get(); }
  engine::GameObject* goldPanel() const { return goldPanel_.get(); }
  engine::Text* goldText() const { return goldText_.get(); }
  engine::GameObject* itemResourcePanel() const { return itemResourcePanel_.get(); }
  engine::Text* itemResourceText() const { return itemResourceText_.get(); }
  engine::GameObject* stacksBg() const { return stacksBg_.get(); }
  engine::Text* stacksText() const { return stacksText_.get(); }
  engine::RectTransform* numbersPanel() const { return numbersPanel_.get(); }
  BuffPanel* buffPanel() const { return buffPanel_.get(); }

 private:
  void BuildNumbersPanel();

  engine::Ref<engine::Text> hpText_;
  engine::Ref<engine::Text> playerName_;
  engine::Ref<engine::GameObject> masterIcon_;
  engine::Ref<engine::GameObject> crownIcon_;
  engine::Ref<engine::GameObject> stacksBg_;
  engine::Ref<engine::Text> stacksText_;
  engine::Ref<engine::RectTransform> numbersPanel_;
  engine::Ref<engine::GameObject> goldPanel_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::GameObject> itemResourcePanel_;
  engine::Ref<engine::Text> itemResourceText_;
  engine::Ref<engine::GameObject> player_;
  ResourceBar resourceBar_;
  engine::Ref<BuffPanel> buffPanel_;
  bool isLocal_ = false;
  std::string otherPlayerSprite_ = "OtherPlayerHp";
  engine::Color levelColor_ = engine::Color::white;
  std::string localPlayerHpSprite_ = "LocalPlayerHp";
};

}  // namespace hud

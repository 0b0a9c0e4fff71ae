#include "src/hud/PlayerHealthBar.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hud {

namespace {
// Stand-ins for the two fill sprites.
constexpr engine::Color kLocalPlayerFill{0.30f, 0.85f, 0.35f};
constexpr engine::Color kOtherPlayerFill{0.30f, 0.60f, 0.95f};

engine::Text& AddBarText(engine::Transform& parent, const char* name) {
  return engine::GameObject::Create<engine::RectTransform>(name, &parent).AddComponent<engine::Text>();
}

engine::GameObject& AddBarIcon(engine::Transform& parent, const char* name) {
  auto& icon = engine::GameObject::Create<engine::RectTransform>(name, &parent);
  icon.AddComponent<engine::Image>().set_sprite(name);
  icon.SetActive(false);
  return icon;
}
}  // namespace

void PlayerHealthBar::Awake() {
  HealthBar::Awake();
  hpText_ = &AddBarText(transform(), "hpText");
  playerName_ = &AddBarText(transform(), "playerName");
  playerName_->set_richText(false);  // another player chose the name: drawn as typed, never as markup
  masterIcon_ = &AddBarIcon(transform(), "masterIcon");
  crownIcon_ = &AddBarIcon(transform(), "crownIcon");
  resourceBar_.Build(transform());
}

engine::WorldLabel::Content PlayerHealthBar::content() const {
  Content c = HealthBar::content();
  if (playerName_) c.name = playerName_->text();
  c.barColor = isLocal_ ? kLocalPlayerFill : kOtherPlayerFill;
  return c;
}

void PlayerHealthBar::SetHp(int value) {
  if (hpText_) hpText_->set_text(std::to_string(value));
}

void PlayerHealthBar::SetAsLocalPlayer() {
  if (!gameObject().activeInHierarchy()) return;
  isLocal_ = true;
  if (playerName_) playerName_->set_text("");
  HealthBar::SetLevel(0, levelColor_);
  if (engine::Image* fill = healthBar()) fill->set_sprite(localPlayerHpSprite_);
}

void PlayerHealthBar::SetAsOtherPlayer(const std::string& name, int level) {
  isLocal_ = false;
  if (hpText_) hpText_->set_text("");
  if (engine::Image* fill = healthBar()) fill->set_sprite(otherPlayerSprite_);
  if (playerName_) playerName_->set_text(name.empty() ? engine::Localization::Translate("nickname") : name);
  SetLevel(level);
}

void PlayerHealthBar::ShowMasterIcon() {
  if (masterIcon_) masterIcon_->SetActive(true);
}

void PlayerHealthBar::HideMasterIcon() {
  if (masterIcon_) masterIcon_->SetActive(false);
}

void PlayerHealthBar::SetCrownActive(bool active) {
  if (crownIcon_) crownIcon_->SetActive(active);
}

}  // namespace hud

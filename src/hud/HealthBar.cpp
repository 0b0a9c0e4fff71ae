/*
 * Builds a floating bar out of child widgets and gives its owner setters for fill, level, sprites,
 * shield and position. Awake creates the widgets and keeps references to them; BuildShield adds
 * the shield parts for bars that want them, and has to run after Awake because it builds under
 * content. Visibility has two independent switches: Hide and ShowHp change the alpha of the whole
 * bar, while PlaceAt switches the content child by whether the point is on screen.
 */
#include "src/hud/HealthBar.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace hud {

namespace {
constexpr engine::Color kFrameColor{0.05f, 0.05f, 0.07f, 0.85f};
constexpr engine::Color kShieldColor{0.55f, 0.85f, 1.0f, 0.9f};
constexpr engine::Color kShieldMarkColor{0.55f, 0.85f, 1.0f};
}  // namespace

void HealthBar::Awake() {
  engine::UiBuilder root(gameObject());
  root.Size(engine::Vector2(kWidth, kBarHeight)).Group();
  canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
  // The widgets hang under this child instead of the root, so PlaceAt can switch them off while
  // the bar's own object stays active.
  engine::UiBuilder bar = root.Child("content");
  bar.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0));
  content_ = &bar.rect();
  engine::UiBuilder frame = bar.Child("frame");
  // On stretched anchors the size is added to the parent's: the frame is 4 units wider and higher
  // than the bar and follows it when SetLook changes the width.
  frame.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(4, 4)).Image("HpBarFrame", kFrameColor);
  // The frame has to stay the first entry, since SetHpBarSprite gives the front image the list's
  // first sprite.
  otherImages_.emplace_back(frame.object().GetComponent<engine::Image>());
  engine::UiBuilder fill = bar.Child("healthBar");
  fill.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0)).Image("HpBar", engine::Color(0.85f, 0.2f, 0.2f)).Fill(1);
  healthBar_ = fill.object().GetComponent<engine::Image>();
  // Left of the bar, its right edge a little off the bar's.
  engine::UiBuilder level = bar.Child("level");
  level.Anchor({{0, 0.5f}, {0, 0.5f}, {1, 0.5f}}).Size(engine::Vector2(72, 36)).At(engine::Vector2(-8, 0))
      .Text(15, engine::Color::white, engine::TextAnchor::MiddleRight).Outline(kTextOutline);
  level_ = level.object().GetComponent<engine::Text>();
}

// Starts with an empty fill and an inactive mark, the same state UpdateShieldBar(0) leaves. Until
// this has run shieldBar_ is null, which UpdateShieldBar takes as a bar without a shield.
void HealthBar::BuildShield() {
  engine::UiBuilder bar(content());
  engine::UiBuilder fill = bar.Child("shieldBar");
  fill.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0)).Image("ShieldBar", kShieldColor).Fill(0);
  shieldBar_ = fill.object().GetComponent<engine::Image>();
  engine::UiBuilder mark = bar.Child("shield");
  // Anchored to the bar's right edge with its pivot on its own left side, so the mark covers 6 to
  // 26 units right of the bar at any width.
  mark.Anchor({{1, 0.5f}, {1, 0.5f}, {0, 0.5f}}).Size(engine::Vector2(20, 20)).At(engine::Vector2(6, 0))
      .Image("ShieldIcon", kShieldMarkColor).Active(false);
  shield_ = &mark.object();
}

void HealthBar::SetLook(engine::Color barColor, float width) {
  if (healthBar_) healthBar_->set_color(barColor);
  // Only the width scales: 1.5 gives 168 by 14. The children are anchored to the bar and follow.
  rect().set_sizeDelta(engine::Vector2(kWidth * width, kBarHeight));
}

engine::RectTransform& HealthBar::rect() const { return *gameObject().GetComponent<engine::RectTransform>(); }

engine::GameObject& HealthBar::content() const { return content_->gameObject(); }

// The companion gets the same anchored position and the same visibility as the content, so the two
// can't drift apart. It may be null.
void HealthBar::PlaceAt(engine::Vector3 world, engine::RectTransform* companion) {
  const engine::Vector2 at = ui::WorldCanvasDrawer::Get().WorldToAnchored(world);
  rect().set_anchoredPosition(at);
  if (companion) companion->set_anchoredPosition(at);
  // Over a combatant out of sight the bar is not drawn.
  const bool seen = ui::WorldCanvasDrawer::IsOnScreen(at);
  // Compared first, so SetActive is called only when the visibility changes and not on each
  // placement.
  if (content_ && content_->gameObject().activeSelf() != seen) content_->gameObject().SetActive(seen);
  if (companion && companion->gameObject().activeSelf() != seen) companion->gameObject().SetActive(seen);
}

void HealthBar::SetLevel(int value, engine::Color color) {
  if (!level_) return;
  // The object stays active with an empty text, so the next non-zero level shows without
  // ShowLevel. After HideLevel, however, a new level stays unseen until ShowLevel.
  if (value == 0) {
    level_->set_text("");
    return;
  }
  level_->set_text(std::to_string(value));
  level_->set_color(color);
}

void HealthBar::HideLevel() {
  if (level_) level_->gameObject().SetActive(false);
}

void HealthBar::ShowLevel() {
  if (level_) level_->gameObject().SetActive(true);
}

void HealthBar::SetHpBarSprite(const std::string& sprite, const std::vector<std::string>* sprites) {
  if (healthBar_) healthBar_->set_sprite(sprite);
  // The health fill has its sprite by now; a missing or empty list leaves the frame as it was.
  if (!sprites || sprites->empty() || otherImages_.empty()) return;
  if (engine::Image* frame = otherImages_.front().get()) frame->set_sprite(sprites->front());
}

void HealthBar::SetFilling(float fraction) {
  if (healthBar_) healthBar_->set_fillAmount(fraction);
}

void HealthBar::ShowHp() {
  if (canvasGroup_) canvasGroup_->set_alpha(1.0f);
}

void HealthBar::Hide() {
  if (canvasGroup_) canvasGroup_->set_alpha(0.0f);
}

void HealthBar::UpdateShieldBar(float fraction) {
  if (!shieldBar_) {
    engine::Log::Error("hp bar hasn't a shield bar");
    return;
  }
  shieldBar_->set_fillAmount(fraction);
  // Compared with exactly 0, so even a sliver of shield such as 0.001 keeps the mark on.
  if (shield_) shield_->SetActive(fraction != 0.0f);
}

}  // namespace hud

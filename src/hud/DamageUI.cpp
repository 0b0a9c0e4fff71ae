/*
 * Runs one pooled number through its showing: the setters fill it, Show starts the lifetime and
 * takes a place in the shared count, and Update runs the clocks until End gives the place back.
 * Rise has to follow Show, which resets the movement.
 */
#include "src/hud/DamageUI.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"

namespace hud {
namespace {
struct Shown {
  int count = 0;
};
Shown& Numbers() { return engine::ClientStatic<Shown>(); }
}  // namespace

int DamageUI::shownCount() { return Numbers().count; }
void DamageUI::ResetShownCount() { Numbers().count = 0; }

void DamageUI::SetWorldPoint(engine::Vector3 point) { transform().set_position(point); }
engine::Vector3 DamageUI::GetWorldPoint() const { return transform().position(); }

void DamageUI::SetValue(std::string_view text) { text_.assign(text); }

void DamageUI::SetLifetime(float seconds, bool isCrit) {
  lifetime_ = seconds;
  isCrit_ = isCrit;
}

void DamageUI::Show() {
  // A number shown again while still up gives its earlier place back first, so it is not counted
  // twice.
  End();
  risen_ = -1;
  rise_ = 0;
  scale_ = 1;
  gameObject().SetActive(true);
  showing_ = true;
  left_ = lifetime_;
  ++Numbers().count;
}

void DamageUI::Rise() {
  risen_ = 0;
  rise_ = 0;
  scale_ = 1;
}

void DamageUI::End() {
  if (!showing_) return;
  showing_ = false;
  // ResetShownCount may have zeroed the count while this number was up, so it stops at 0.
  if (Numbers().count > 0) --Numbers().count;
}

void DamageUI::Update() {
  if (!showing_) return;
  const float dt = engine::Time::deltaTime();
  if (risen_ >= 0) {
    risen_ += dt;
    rise_ = kRiseHeight * engine::EaseValue(engine::Ease::OutQuad, std::min(risen_ / kRiseSeconds, 1.0f));
    // 0.325 s after Rise this is (0.325 - 0.2) / 0.25 = 0.5; up to 0.2 s it stays 0 and the scale
    // 1.
    const float grown = std::clamp((risen_ - kGrowDelay) / kGrowSeconds, 0.0f, 1.0f);
    scale_ = 1.0f + (kRiseScale - 1.0f) * engine::EaseValue(engine::Ease::OutQuad, grown);
  }
  left_ -= dt;
  if (left_ > 0) return;
  // Out of sight but left enabled: switching an object on again allocates, and numbers show often.
  End();
}

void DamageUI::OnDisable() {
  End();
  WorldLabel::OnDisable();
}

engine::WorldLabel::Content DamageUI::content() const {
  Content c;
  c.level = text_;
  c.levelColor = color_;
  c.rise = rise_;
  c.scale = scale_;
  c.alpha = showing_ ? 1.0f : 0.0f;
  return c;
}

}  // namespace hud

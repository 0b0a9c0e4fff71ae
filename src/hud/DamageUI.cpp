#include "src/hud/DamageUI.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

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
  End();
  gameObject().SetActive(true);
  showing_ = true;
  left_ = lifetime_;
  ++Numbers().count;
}

void DamageUI::End() {
  if (!showing_) return;
  showing_ = false;
  if (Numbers().count > 0) --Numbers().count;
}

void DamageUI::Update() {
  if (!showing_) return;
  left_ -= engine::Time::deltaTime();
  if (left_ > 0) return;
  End();
  gameObject().SetActive(false);
}

void DamageUI::OnDisable() {
  End();
  WorldLabel::OnDisable();
}

engine::WorldLabel::Content DamageUI::content() const {
  Content c;
  c.level = text_;
  c.levelColor = color_;
  return c;
}

}  // namespace hud

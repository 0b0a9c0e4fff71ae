/*
 * Flashes the model when the local hero damages it. OnDamaged, called from the health event,
 * clears the colour and resets the flash state; Update then shows and advances the value until the
 * time runs out, and Clear ends it. A death or a disable during a flash also goes through Clear.
 * The colour changes all pass through SetColor, which gives the renderers the raw value and the
 * shapes a blend, and keeps each shape's own colour for the way back.
 */
#include "src/effects/fx/HighlightMob.h"

#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/render/MeshShape.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"

namespace effects {

namespace {
const engine::Color kNoHighlight{0, 0, 0, 1};
}

void HighlightMob::SetRenderers(engine::Renderer* meshRenderer, std::vector<engine::Renderer*> renderers) {
  meshRenderer_ = meshRenderer;
  renderers_.assign(renderers.begin(), renderers.end());
}

void HighlightMob::SetShapes(std::vector<engine::MeshShape*> shapes) {
  shapes_.clear();
  for (engine::MeshShape* shape : shapes) {
    if (shape) shapes_.push_back({shape, shape->color(), shape->color()});
  }
}

engine::GameObject* HighlightMob::GetMeshObject() const {
  return meshRenderer_ ? &meshRenderer_->gameObject() : nullptr;
}

void HighlightMob::Awake() {
  highlighTime_ = 0.2f;
  health_ = GetComponent<player::MobHealth>();
  player::MobHealth* health = health_.get();
  if (!health) return;
  damageListener_ = health->onGetDamaged.Subscribe([this](int, engine::GameObject* damager, const std::any*) { OnDamaged(damager); });
  dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { Clear(); });
}

void HighlightMob::OnDestroy() {
  if (player::MobHealth* health = health_.get()) {
    health->onGetDamaged.Unsubscribe(damageListener_);
    health->onDie.Unsubscribe(dieListener_);
  }
}

void HighlightMob::OnDamaged(engine::GameObject* damager) {
  const player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  if (!damager || !hero || damager != &hero->gameObject()) return;
  SetColor(kNoHighlight);
  flashing_ = true;
  flashValue_ = 0;
  flashDirection_ = 1;
  flashTimeLeft_ = highlighTime_;
}

void HighlightMob::Clear() {
  flashing_ = false;
  SetColor(kNoHighlight);
}

void HighlightMob::Update() {
  if (!flashing_) return;
  const float v = flashValue_;
  SetColor(engine::Color{v, v, v, 1});
  // The value climbs by 1000 a second: with frames of 0.02 s the flash shows 0, 20, 40 and so on,
  // capped at 255.
  flashValue_ += flashDirection_ * 1000 * engine::Time::deltaTime();
  if (flashValue_ >= 255) {
    flashValue_ = 255;
    flashDirection_ = -1;
  } else if (flashValue_ <= 0) {
    flashValue_ = 0;
  }
  flashTimeLeft_ -= engine::Time::deltaTime();
  if (flashTimeLeft_ <= 0) Clear();
}

void HighlightMob::OnDisable() {
  if (flashing_) Clear();
}

void HighlightMob::SetColor(engine::Color color) {
  if (engine::Renderer* mesh = meshRenderer_.get()) mesh->material().SetColor("_Color", color);
  for (const auto& renderer : renderers_) {
    if (renderer) renderer->material().SetColor("_Color", color);
  }
  const bool lit = color.r > 0 || color.g > 0 || color.b > 0;
  if (!lit && !shapesLit_) return;
  for (Lit& shape : shapes_) {
    engine::MeshShape* drawn = shape.shape.get();
    if (!drawn) continue;
    const engine::Color now = drawn->color();
    // On the first lit pass, or when the colour is not the one last written, the present colour is
    // taken as the shape's own.
    if (!shapesLit_ || !(now == shape.written)) shape.own = now;
    if (!lit) {
      drawn->set_color(shape.own);
      continue;
    }
    // For r = 51 the lift is 0.2, so an own channel of 0.5 shows as 0.6. Alpha stays the shape's
    // own, or the flash would undo a fade.
    engine::Color shown = engine::Color::Lerp(shape.own, engine::Color::white, color.r / 255.0f);
    shown.a = shape.own.a;
    drawn->set_color(shown);
    shape.written = shown;
  }
  // Set after the loop, which still needs to know whether the previous pass was lit.
  shapesLit_ = lit;
}

}  // namespace effects

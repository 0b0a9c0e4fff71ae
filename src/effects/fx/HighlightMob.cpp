#include "src/effects/fx/HighlightMob.h"

#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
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

engine::GameObject* HighlightMob::GetMeshObject() const {
  return meshRenderer_ ? &meshRenderer_->gameObject() : nullptr;
}

void HighlightMob::Awake() {
  highlighTime_ = 0.2f;
  health_ = GetComponent<player::MobHealth>();
  player::MobHealth* health = health_.get();
  if (!health) return;
  damageListener_ = health->onGetDamaged.Subscribe([this](int, engine::GameObject* damager, const std::any*) { OnDamaged(damager); });
  dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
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
  StopFlash();
  SetColor(kNoHighlight);
  flash_ = StartCoroutine(Flash());
}

void HighlightMob::OnDie() {
  StopFlash();
  SetColor(kNoHighlight);
}

void HighlightMob::StopFlash() {
  if (flash_) StopCoroutine(flash_);
  flash_ = {};
}

engine::Routine HighlightMob::Flash() {
  float v = 0;
  float direction = 1;
  float timeLeft = highlighTime_;
  while (timeLeft > 0) {
    SetColor(engine::Color{v, v, v, 1});
    v += direction * 1000 * engine::Time::deltaTime();
    if (v >= 255) {
      v = 255;
      direction = -1;
    } else if (v <= 0) {
      v = 0;
    }
    timeLeft -= engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  SetColor(kNoHighlight);
  flash_ = {};
}

void HighlightMob::SetColor(engine::Color color) {
  if (engine::Renderer* mesh = meshRenderer_.get()) mesh->material().SetColor("_Color", color);
  for (const auto& renderer : renderers_) {
    if (renderer) renderer->material().SetColor("_Color", color);
  }
}

}  // namespace effects

#include "src/heroes/HeroHighlight.h"

#include "engine/GameObject.h"
#include "engine/render/MeshShape.h"

namespace heroes {

namespace {
// How far the glow lifts each colour toward white.
constexpr float kGlowStrength = 0.55f;
}  // namespace

void HeroHighlight::StartHighLight() {
  if (!gameObject().activeInHierarchy()) return;
  Restore();
  std::vector<engine::MeshShape*> shapes;
  gameObject().GetComponentsInChildren(shapes);
  for (engine::MeshShape* shape : shapes) {
    lit_.push_back({shape, shape->color()});
    engine::Color glow = engine::Color::Lerp(shape->color(), engine::Color::white, kGlowStrength);
    glow.a = shape->color().a;
    shape->set_color(glow);
  }
  glow_ = StartCoroutine(Glow());
}

void HeroHighlight::OnDisable() { Restore(); }

engine::Routine HeroHighlight::Glow() {
  co_await engine::WaitForSeconds{kGlowSeconds};
  glow_ = {};
  Restore();
}

void HeroHighlight::Restore() {
  if (glow_) StopCoroutine(glow_);
  glow_ = {};
  for (const Lit& lit : lit_) {
    if (engine::MeshShape* shape = lit.shape.get()) shape->set_color(lit.own);
  }
  lit_.clear();
}

}  // namespace heroes

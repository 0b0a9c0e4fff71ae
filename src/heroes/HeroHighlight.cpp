/*
 * Flashes a model by adding a rising grey to its shapes' own colours. The first of overlapping
 * flashes records those colours, each flash runs as its own coroutine, and the last to end drops
 * the record; running_ counts them.
 */
#include "src/heroes/HeroHighlight.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/MeshShape.h"

namespace heroes {

void HeroHighlight::StartHighLight() {
  if (!gameObject().activeInHierarchy()) return;
  // The own colours are taken while no flash lies over them.
  if (running_ == 0) {
    renderers_.clear();
    std::vector<engine::MeshShape*> shapes;
    gameObject().GetComponentsInChildren(shapes);
    for (engine::MeshShape* shape : shapes) renderers_.push_back({shape, shape->color()});
  }
  ++running_;
  StartCoroutine(HighLight());
}

void HeroHighlight::OnDisable() {
  // Its flashes end with the object.
  Apply(0.0f);
  running_ = 0;
  renderers_.clear();
}

engine::Routine HeroHighlight::HighLight() {
  float colour = 0.0f;
  float direction = 1.0f;
  float timeLeft = highlightTime;
  do {
    Apply(colour);
    const float frame = engine::Time::deltaTime();
    // At 0.02 s a frame the value climbs 0, 20, 40, 60, 80.
    colour += direction * kRisePerSecond * frame;
    if (colour >= kChannelTop) {
      colour = kChannelTop;
      direction = -1.0f;
    } else if (colour <= 0.0f) {
      colour = 0.0f;
    }
    timeLeft -= frame;
    co_await engine::NextFrame{};
  } while (timeLeft > 0.0f);
  Apply(0.0f);
  if (--running_ == 0) renderers_.clear();
}

void HeroHighlight::Apply(float colour) {
  // A value of 51 lifts by 0.2: 0.5 becomes 0.7, and 0.85 stops at 1. Starting from the own colour
  // keeps overlapping flashes from adding up.
  const float lift = colour / kChannelTop;
  for (const Lit& lit : renderers_) {
    engine::MeshShape* shape = lit.shape.get();
    if (!shape) continue;
    shape->set_color(engine::Color(std::min(1.0f, lit.own.r + lift), std::min(1.0f, lit.own.g + lift),
                                   std::min(1.0f, lit.own.b + lift), lit.own.a));
  }
}

}  // namespace heroes

#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MeshShape;
}

namespace heroes {

// Paints the hero's stand-in figure in its hero's catalogue colour. The hero is named by the
// networked creation's data (item 3, the roster's hero name, as GameManager creates heroes); an unknown or missing name
// keeps the catalogue's default colour. The figure is the hero's built-in model, shown until a skin
// model replaces it.
class HeroLook final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void SetFigure(engine::MeshShape* figure);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 private:
  engine::Ref<engine::MeshShape> figure_;
};

}  // namespace heroes

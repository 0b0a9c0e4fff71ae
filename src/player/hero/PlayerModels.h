#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MeshShape;
}  // namespace engine

namespace player {

// One model a hero may show, with the shapes that draw it and the colour they wear when nothing
// (a stone form, an invisibility) has changed the hero's look.
struct PlayerModels {
  engine::Ref<engine::GameObject> model;
  std::vector<engine::Ref<engine::MeshShape>> renderers;
  engine::Color defaultMaterial = engine::Color::white;

  // The model's shapes, inactive ones included, and the first one's colour as its look.
  static PlayerModels Of(engine::GameObject& model);
};

}  // namespace player

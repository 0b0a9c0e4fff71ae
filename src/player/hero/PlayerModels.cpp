/*
 * Gathers a model's mesh shapes and keeps the first one's colour, so that a changed look can later
 * be undone.
 */
#include "src/player/hero/PlayerModels.h"

#include "engine/GameObject.h"
#include "engine/render/MeshShape.h"

namespace player {

PlayerModels PlayerModels::Of(engine::GameObject& model) {
  PlayerModels result;
  result.model = &model;
  std::vector<engine::MeshShape*> shapes;
  model.GetComponentsInChildren(shapes, true);
  for (engine::MeshShape* shape : shapes) result.renderers.emplace_back(shape);
  // Without shapes the default colour stays white.
  if (!shapes.empty()) result.defaultMaterial = shapes.front()->color();
  return result;
}

}  // namespace player

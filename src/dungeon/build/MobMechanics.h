#pragma once
#include <string>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class MeshShape;
}  // namespace engine

namespace dungeon {

// The parts of a mob kind's own mechanic (see MobTemplate::mechanic), on its template: model is its
// body's shape, parts the shapes of its look's parts, hitBox what makes it hittable.
void AddMobMechanic(engine::GameObject& mob, const std::string& mechanic, engine::MeshShape& model,
                    const std::vector<engine::MeshShape*>& parts, engine::Collider& hitBox);

}  // namespace dungeon

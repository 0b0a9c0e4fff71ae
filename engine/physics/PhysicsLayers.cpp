/*
 * Gives the current client's Layers a display name for each layer number in PhysicsLayers, so it
 * must run once that client's Layers can be reached.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/Layers.h"

namespace engine {

void PhysicsLayers::Register() {
  Layers& layers = Layers::Get();
  layers.SetName(Default, "Default");
  layers.SetName(Walls, "Walls");
  layers.SetName(Player, "Player");
  layers.SetName(Triggers, "Triggers");
  layers.SetName(Mob, "Mob");
  layers.SetName(IgnoreProjectile, "IgnoreProjectile");
  // Registered in lower case, unlike the constant and the other names.
  layers.SetName(Fx, "fx");
  layers.SetName(PointerPlane, "PointerPlane");
  layers.SetName(TipUI, "TipUI");
  layers.SetName(EnemyStructure, "EnemyStructure");
  layers.SetName(EnemyShild, "EnemyShild");
  layers.SetName(MobModel, "MobModel");
  layers.SetName(Destroyable, "Destroyable");
  layers.SetName(Pieces, "Pieces");
  layers.SetName(MinerBoard, "MinerBoard");
}

}  // namespace engine

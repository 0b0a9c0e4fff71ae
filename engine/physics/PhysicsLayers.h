#pragma once

namespace engine {

// The game's physics layer names and numbers; the composition root registers them once per client.
struct PhysicsLayers {
  static constexpr int Default = 0;
  static constexpr int Walls = 8;
  static constexpr int Player = 9;
  static constexpr int Triggers = 10;
  static constexpr int Mob = 12;
  static constexpr int IgnoreProjectile = 14;
  static constexpr int Fx = 15;
  // Under the floors: what the pointer points at for world-space tooltips.
  static constexpr int PointerPlane = 16;
  static constexpr int TipUI = 18;
  static constexpr int EnemyStructure = 19;
  static constexpr int EnemyShild = 21;
  // A mob's drawn figure: the shapes an invisibility recolours.
  static constexpr int MobModel = 22;
  // Breakable props, and the loose pieces they break into.
  static constexpr int Destroyable = 20;
  static constexpr int Pieces = 30;
  // The miner board, far below the menu: only its own camera sees it.
  static constexpr int MinerBoard = 29;

  // Names the layers above in the current client's Layers.
  static void Register();
};

}  // namespace engine

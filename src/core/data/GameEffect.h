#pragma once
#include <any>
#include <string>
#include <string_view>

namespace engine {
class DataReader;
class GameObject;
}  // namespace engine

namespace effects {

class GameEffects;

// A data-driven effect asset, known by its asset name; effectName is its key (level-up pool, run
// save, lock flag "_locked") and effectDescription the term of its description. The asset is
// shared and never changes: Apply runs on it for every application, and what one application
// needs lives in that application. The kinds' Apply are the effects subsystem's.
class GameEffect {
 public:
  virtual ~GameEffect() = default;

  std::string name;
  std::string effectName;
  std::string effectDescription;
  std::string hintDescription;
  bool isLocalHint = false;
  bool showHint = false;
  std::string applySound;
  std::string applyFx;  // pooled template spawned at the target
  float fxLifeTime = 1;  // seconds
  // On a projectile: applied on its first hit only; only by the cast's main projectile.
  bool useOnes = false;
  bool isForMainProjectile = false;

  // affectingObject and owner are null for perks and items; data's shape depends on the caller,
  // a shape a kind does not expect reads as absent. The base does nothing.
  virtual void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                     engine::GameObject* owner, const std::any& data) const;
  // The icon; empty for kinds without one.
  virtual std::string_view GetSprite() const { return {}; }
  // A kind that applies other effects of the file resolves them here, once the file is read; an
  // unknown name fails the file.
  virtual void LinkEffects(const engine::DataReader& entry, const GameEffects& effects);

  // applyFx at the target for fxLifeTime seconds, when set.
  void SpawnFx(const engine::GameObject& target) const;
  // applySound, when set.
  void PlaySound() const;
  // With showHint, the HUD's hint of the term for the target (isLocalHint passed on); the effects
  // subsystem gives it, as the HUD is a feature.
  void ShowHint(engine::GameObject* target, const std::string& term) const;
};

}  // namespace effects

#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MeshShape;
class Renderer;
}
namespace player {
class MobHealth;
}

namespace effects {

// The white flash of a mob hit by the local hero. The colour is the shader's added colour, so its
// channels go far above 1 during the flash. The drawn model shapes take it as a lift toward white
// (255 is white) over their own colours; a colour another effect gives a shape meanwhile (a fade,
// a tint) becomes its own colour, and the flash's end leaves it.
class HighlightMob : public engine::Component {
 public:
  void SetRenderers(engine::Renderer* meshRenderer, std::vector<engine::Renderer*> renderers);
  void SetShapes(std::vector<engine::MeshShape*> shapes);
  bool isFlashing() const { return flashing_; }
  // Ends a flash and gives the model its own colours back (the death dissolve starts from them).
  void Clear();
  engine::GameObject* GetMeshObject() const;

  void Awake() override;
  // The flash runs frame by frame here: a hit starts nothing new, it allocates nothing.
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnDamaged(engine::GameObject* damager);
  void SetColor(engine::Color color);

  engine::Ref<engine::Renderer> meshRenderer_;
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  struct Lit {
    engine::Ref<engine::MeshShape> shape;
    engine::Color own;
    engine::Color written;  // what the flash last gave it: anything else is another effect's
  };
  // Sized once in SetShapes: a flash only rewrites the colours.
  std::vector<Lit> shapes_;
  bool shapesLit_ = false;
  float highlighTime_ = 0.2f;
  engine::Ref<player::MobHealth> health_;
  bool flashing_ = false;
  float flashValue_ = 0;
  float flashDirection_ = 1;
  float flashTimeLeft_ = 0;
  std::uint64_t damageListener_ = 0;
  std::uint64_t dieListener_ = 0;
};

}  // namespace effects

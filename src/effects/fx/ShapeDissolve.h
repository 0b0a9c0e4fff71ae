#pragma once
#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MeshShape;
}  // namespace engine

namespace effects {

// The melt the removal and death effects share: an object's shapes take the dissolve colour and
// its particle systems stop; then the shapes shrink to nothing as the amount goes from 0 to 1.
// Shapes on kKeptLayer never dissolve. Restore gives the shapes back whole.
class ShapeDissolve {
 public:
  static constexpr int kKeptLayer = 17;

  // layer: only shapes on it; none: shapes on every layer.
  void Begin(engine::GameObject& root, std::optional<int> layer, engine::Color color);
  // 0 whole, 1 gone.
  void Set(float amount);
  void Restore();
  float amount() const { return amount_; }

 private:
  struct Dissolving {
    engine::Ref<engine::MeshShape> shape;
    engine::Color color;
    engine::Vector3 size;
  };
  std::vector<Dissolving> shapes_;
  float amount_ = 0;
};

}  // namespace effects

#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/effects/fx/ShapeDissolve.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace effects {

// Dissolves an object that is being taken away: its shapes on objectLayer take the dissolve colour,
// its particle systems stop, and after dissolveDelay the debris effect appears at the debris point
// while the shapes melt to nothing over dissolveTime. Shapes on kKeptLayer never dissolve. Taken
// from its pool again, the object comes back whole.
class ObjectRemoveFxController final : public engine::Component {
 public:
  static constexpr int kKeptLayer = ShapeDissolve::kKeptLayer;

  struct Setup {
    int objectLayer = 0;
    engine::Color dissolveColor{0.35f, 0.9f, 1.0f};
    float dissolveDelay = 0.5f;
    float dissolveTime = 1.0f;
    std::string debrisTemplate;  // pooled; none when empty
    engine::GameObject* debrisPoint = nullptr;  // the object itself when none
  };
  void Set(const Setup& setup);

  // Does nothing while a dissolve runs.
  void StartFx();
  bool isRun() const { return isRun_; }
  // 0 whole, 1 gone.
  float dissolve() const { return dissolve_.amount(); }
  engine::GameObject* fx() const { return fx_.get(); }
  float dissolveDelay() const { return setup_.dissolveDelay; }
  float dissolveTime() const { return setup_.dissolveTime; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Dissolve();
  void Restore();
  void ReturnFx();

  Setup setup_;
  engine::Ref<engine::GameObject> debrisPoint_;
  ShapeDissolve dissolve_;
  engine::Ref<engine::GameObject> fx_;
  bool isRun_ = false;
};

}  // namespace effects

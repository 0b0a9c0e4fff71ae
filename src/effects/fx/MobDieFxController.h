#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/effects/fx/ShapeDissolve.h"

namespace effects {

// A dying mob's dissolve: its model takes the dissolve colour, its particles stop, and after
// dissolveDelay it melts away over dissolveTime. Taken from its pool again, the mob comes back
// whole. Its presence on a structure also tells the structure to hide its bar at destruction.
class MobDieFxController final : public engine::Component {
 public:
  struct Setup {
    engine::Color dissolveColor{0.55f, 0.2f, 0.75f};
    float dissolveDelay = 0.3f;
    float dissolveTime = 0.8f;
  };
  void Set(const Setup& setup) { setup_ = setup; }

  // Does nothing while a dissolve runs.
  void StartFx();
  bool isRun() const { return isRun_; }
  // 0 whole, 1 gone.
  float dissolve() const { return dissolve_.amount(); }

  void OnEnable() override;

 private:
  engine::Routine Dissolve();

  Setup setup_;
  ShapeDissolve dissolve_;
  bool isRun_ = false;
};

}  // namespace effects

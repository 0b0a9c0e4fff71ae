#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/effects/fx/ShapeDissolve.h"

namespace effects {

// A dying mob's dissolve: its model takes the dissolve colour, its particles stop, and after
// dissolveDelay its collapse effect appears at the disaster point while the model melts away over
// dissolveTime. Taken from its pool again, the mob comes back whole; the collapse effect goes back
// to its pool with the mob. Its presence on a structure also tells the structure to hide its bar at destruction.
class MobDieFxController final : public engine::Component {
 public:
  struct Setup {
    engine::Color dissolveColor{0.55f, 0.2f, 0.75f};
    float dissolveDelay = 0.3f;
    float dissolveTime = 0.8f;
    std::string collapseTemplate;  // pooled; none when empty
    engine::GameObject* dissasterPoint = nullptr;  // the mob itself when none
  };
  void Set(const Setup& setup);

  // Does nothing while a dissolve runs.
  void StartFx();
  bool isRun() const { return isRun_; }
  // 0 whole, 1 gone.
  float dissolve() const { return dissolve_.amount(); }
  engine::GameObject* fx() const { return fx_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Dissolve();
  void ReturnFx();

  Setup setup_;
  ShapeDissolve dissolve_;
  engine::Ref<engine::GameObject> dissasterPoint_;
  engine::Ref<engine::GameObject> fx_;
  bool isRun_ = false;
};

}  // namespace effects

#pragma once
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"

namespace core {

// Gives its pooled object back time seconds after each spawn.
class DespawnIn : public engine::Component {
 public:
  void set_time(float seconds) { time_ = seconds; }

  static void BindMethods(engine::MethodTable& t) { t.Method("OnSpawn", &DespawnIn::OnSpawn); }
  void OnSpawn();

 private:
  engine::Routine DespawnLater(float seconds);

  float time_ = 0.0f;
};

}  // namespace core

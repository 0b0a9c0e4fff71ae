#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace realtime {
class NetworkView;
}

namespace mobs {

class MobController;

// The base of an elite mob's features; the feature data add one to the mob and run it.
class MobFeature : public engine::Component {
 public:
  // Binds the feature to the mob's network view and controller, then starts it.
  virtual void Run();

  realtime::NetworkView* networkView() const { return networkView_.get(); }
  MobController* mobController() const { return mobController_.get(); }

 protected:
  // The world chosen for the run, whose number scales the features' damage.
  static int CurrentWorldNumber();

 private:
  engine::Ref<realtime::NetworkView> networkView_;
  engine::Ref<MobController> mobController_;
};

}  // namespace mobs

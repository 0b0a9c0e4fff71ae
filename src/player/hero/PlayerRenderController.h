#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/effects/fx/ScaleSteps.h"
#include "src/player/hero/PlayerModels.h"

namespace engine {
class MethodTable;
}

namespace player {

class HeroModelData;

// The look of the hero's current model and smooth changes of the hero's size that every client
// plays alike.
class PlayerRenderController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Set by the hero's template: the models the hero can switch among, the first one shown.
  void set_models(std::vector<PlayerModels> models);

  void Awake() override;

  engine::GameObject* playerModel() const { return current_.model.get(); }
  engine::Color GetDefaultMaterial() const { return current_.defaultMaterial; }
  // The current model's shapes get back their own look.
  void SetPlayerDefaultMaterial();
  // Every shape of the current model wears that look until the default is set back.
  void SetMaterial(engine::Color material);
  // Every direct child of the current model off (on): the hero unseen (seen) on this client.
  void SetInvisible();
  void SetVisible();
  // Restores the look of the model being left, then takes the listed variant of that object; an
  // unlisted object changes nothing further.
  void ChangeModel(engine::GameObject* model);
  // Grows the hero by that fraction of its size at creation (shrinks for a negative one), on every
  // client. Changes run one after the other: the next one's target comes from where the last ended.
  void ChangeScale(float fraction);
  void ChangeScaleRPC(engine::Vector3 target, float fraction);
  bool isScaling() const { return steps_.busy(); }

 private:
  void OnNewModel(HeroModelData* const& data);
  void SetChildrenActive(bool active);
  engine::Routine SendWhenIdle(float fraction);

  PlayerModels current_;
  std::vector<PlayerModels> models_;
  engine::Vector3 defaultScale_{1.0f};
  effects::ScaleSteps steps_;
  core::Subscriptions subs_;
};

}  // namespace player

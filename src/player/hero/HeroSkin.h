#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace player {

class HeroModelData;

// On the hero: creates the model its creation data names (item 0) once, over the realtime service,
// and records the model each client shows. A name the model catalogue does not hold, or the built-in
// model's, keeps the built-in model.
class HeroSkin final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Set by the hero's template.
  void set_defaultModel(engine::GameObject* model) { defaultModel_ = model; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Back in its pool: the model this client created goes with it.
  void OnDespawned();

  // The catalogue's model template for the creation data's name.
  const std::string& GetCurrentModel() const;
  // The model shown for this hero: the one created here for a bot or the own hero, else the one received.
  engine::GameObject* GetModel() const;
  // The bot's skin model goes over the realtime service with its bot.
  void DestroyBotSkin();

 private:
  void OnNewModel(HeroModelData* const& data);
  void CreateModel(const std::string& modelName);
  engine::Routine StraightenModel();
  std::string CreationModelName() const;
  bool IsBot() const;

  engine::Ref<engine::GameObject> defaultModel_;
  engine::Ref<engine::GameObject> curModel_;
  engine::Ref<engine::GameObject> modelForOthers_;
  core::Subscriptions subs_;
};

}  // namespace player

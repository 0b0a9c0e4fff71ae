#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace effects {
class BuffBase;
}

namespace player {

class HeroModelData;

// On the hero: swaps the shown model between the main model (the skin model once it arrives) and the
// authored alternatives under the hero, the same on every client.
class ChangeModelController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Set by the hero's template.
  void set_mainModel(engine::GameObject* model) { mainModel_ = model; }
  void set_models(std::vector<engine::Ref<engine::GameObject>> models) { models_ = std::move(models); }

  void Awake() override;

  engine::GameObject* CurModel() const { return curModel_.get(); }
  // Shows the named model on every client. A buff that brings its model ends the previous one's.
  void ChangeToModel(const std::string& modelName, const std::shared_ptr<effects::BuffBase>& buff = nullptr);
  // Back to the main model; for a dead hero only 2 seconds after it lives again.
  void ChangeToMainModel();
  // A name that is neither the main model's nor an alternative's leaves no model shown.
  void ChangeModelRPC(std::string modelName);

 private:
  void OnNewModel(HeroModelData* const& data);
  std::string MainModelName() const;
  bool IsHeroDead() const;
  engine::Routine ChangeToMainModelAfterRespawn();

  engine::Ref<engine::GameObject> mainModel_;
  std::vector<engine::Ref<engine::GameObject>> models_;
  engine::Ref<engine::GameObject> curModel_;
  std::weak_ptr<effects::BuffBase> modelBuff_;
  core::Subscriptions subs_;
};

}  // namespace player

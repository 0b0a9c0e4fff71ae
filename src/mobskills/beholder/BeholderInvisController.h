#pragma once
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Collider;
class Material;
class MeshShape;
class MethodTable;
}  // namespace engine
namespace player {
class MobHealth;
class PlayerPerks;
}  // namespace player

namespace mobskills {

// The beholder's vanishing, played on every client from one master call: it fades in its see-through
// material until it is gone, unhittable, without its bar and ignored by pets; the show fades it back.
// The fade alpha lives in the shared material, so every beholder wearing it shows the same alpha.
class BeholderInvisController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTintColor = "_TintColor";

  static void BindMethods(engine::MethodTable& t);

  struct Look {
    std::shared_ptr<engine::Material> inviseMat;
    engine::MeshShape* meshRenderer = nullptr;
    engine::Collider* mainCollider = nullptr;
    float fadeoutCoef = 3;
    float fadeinCoef = 2;
  };
  // Set with the template, before the beholder wakes.
  void Set(Look look);

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master: every client hides or shows it.
  void SetInvisible();
  void SetVisible();
  void SetInvisibleRPC();
  void SetVisibleRPC();

  bool wearsInviseMat() const { return wearsInviseMat_; }

 private:
  engine::Routine Hide();
  engine::Routine Show();
  void WriteAlpha(float alpha);
  float ReadAlpha() const;

  std::shared_ptr<engine::Material> inviseMat_;
  engine::Ref<engine::MeshShape> meshRenderer_;
  engine::Ref<engine::Collider> mainCollider_;
  float fadeoutCoef_ = 3;
  float fadeinCoef_ = 2;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Color defaultMat_ = engine::Color::white;
  float invisMaterialDefaultAlpha_ = 0;
  bool wearsInviseMat_ = false;
};

}  // namespace mobskills

#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MeshShape;
}  // namespace engine
namespace player {
class MobHealth;
class PlayerPerks;
}  // namespace player

namespace mobskills {

// The spider boss vanishing in its webs, on every client from the webs' own triggers: in its first
// web it takes mob_invisible, hides its bar and fades out; leaving its last it fades back in. Only
// the colours' alpha moves; a spider that died in a web vanishes instead of coming back.
class SpiderInviseController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kDefaultFadeTime = 0.5f;

  void SetFadeTime(float seconds) { fadeTime_ = seconds; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // This client's spiders, for the webs' range tests.
  static const std::vector<SpiderInviseController*>& Live();

  // The spider entered or left that web.
  void Hide(engine::GameObject& web);
  void Show(engine::GameObject& web);

  bool isHidden() const { return !webs_.empty(); }
  // The first body mesh's alpha; 1 without one.
  float alpha() const;

 private:
  engine::Routine Fade(float to, bool showing);
  void CollectRenderers();
  void SetAlpha(float alpha);
  void WearDefault();
  bool Dead() const;
  void StopFades();

  static std::vector<SpiderInviseController*>& LiveList();

  float fadeTime_ = kDefaultFadeTime;
  std::vector<engine::Ref<engine::MeshShape>> meshRenderers_;
  std::vector<engine::Color> defaultMat_;
  std::vector<engine::Ref<engine::GameObject>> webs_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Coroutine hiding_;
  engine::Coroutine showing_;
};

}  // namespace mobskills

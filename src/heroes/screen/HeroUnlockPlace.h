#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace player {
struct HeroData;
}

namespace heroes {

struct HeroSkinRef;

// The unlock presentation's own small scene: its camera, its root and the place where the new
// hero's or skin's pose model ("Heroes/UnlockPose/" + name) stands while the presentation is open.
// A pose the game does not ship leaves the scene without a model (logged).
class HeroUnlockPlace final : public engine::Component {
 public:
  // Set by the scene: the camera is kept at its place and turn as they are now.
  void SetScene(engine::GameObject& cameraGO, engine::GameObject& content, engine::Transform& heroPlace);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  // Called by the presentation's show: the pose's animation, unless it already plays.
  void PlayHeroUnlockAnimation();

  engine::GameObject* curModel() const { return curModel_.get(); }
  bool needPlayAnimation() const { return needPlayAnimation_; }
  bool shown() const;

 private:
  enum class Placement { witch, robot, others };

  void OnHeroUnlockPanelOpen(player::HeroData* const& hero);
  void OnHeroSkinUnlockPanelOpen(const HeroSkinRef& skin);
  void OnHeroUnlockPanelClose();
  void Place(const std::string& name, Placement placement);
  void DropModel();
  void ShowContent(bool shown);

  engine::Ref<engine::GameObject> cameraGO_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Transform> heroPlace_;
  engine::Ref<engine::GameObject> curModel_;
  bool needPlayAnimation_ = false;
  engine::Vector3 cameraDefaultPosition_{};
  engine::Quaternion cameraDefaultRotation_{1, 0, 0, 0};
  core::Subscriptions subs_;
};

}  // namespace heroes

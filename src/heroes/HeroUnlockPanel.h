#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sequence;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroConfig;
struct HeroData;
}  // namespace player
namespace shop {
struct HeroSkinUnlock;
}

namespace heroes {

class HeroUnlockPlace;

// The celebration of a hero that became owned, or of a new skin: its title, the name, particles
// and sounds over the pose scene, then a close button once the show is over.
class HeroUnlockPanel final : public engine::Component {
 public:
  static constexpr float kHeroAnimationTime = 1.15f;
  static constexpr float kFinalSoundDelay = 1.0f;

  // Run once when the presentation is closed, then cleared.
  static std::function<void()> onEnd;

  static void BindWidgets(engine::WidgetTable& t);
  // Set by the scene.
  void set_heroPlace(HeroUnlockPlace* place);

  void Awake() override;
  void OnDestroy() override;
  void Close();
  bool shown() const;
  bool closeShown() const;
  engine::Text* heroName() const { return heroName_.get(); }
  engine::Text* shownTitle() const;

 private:
  void OnHeroUnlock(player::HeroData* const& hero);
  void OnSkinUnlock(const shop::HeroSkinUnlock& skin);
  void Open(bool isHero, const std::string& name, const player::HeroConfig& hero);
  void PlayShow();
  void StopShow();
  static void RunEnd();

  engine::Ref<HeroUnlockPlace> heroPlace_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Text> heroName_;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<engine::Text> youUnlockedHero_;
  engine::Ref<engine::Text> youUnlockedSkin_;
  engine::Ref<engine::GameObject> particles_;
  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Transform> titleTransfom_;
  engine::Ref<engine::Transform> heroNameTransform_;
  float heroAnimationTime_ = kHeroAnimationTime;
  float finalSoundDelay_ = kFinalSoundDelay;
  std::shared_ptr<engine::Sequence> soundSequence_;
  std::shared_ptr<engine::Sequence> showSequence_;
  core::Subscriptions subs_;
};

}  // namespace heroes

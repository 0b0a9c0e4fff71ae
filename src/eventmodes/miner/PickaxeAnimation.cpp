/*
 * Plays the flight of one pickaxe icon from its present position to destination_. Run starts a
 * fade and a movement sequence side by side, and the sequence ends by calling Arrive, which
 * reports, plays the sound and destroys the icon. Run reads destination_ while it builds the
 * flight, so set it beforehand; otherwise it is the origin.
 */
#include "src/eventmodes/miner/PickaxeAnimation.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes::miner {

void PickaxeAnimation::BindWidgets(engine::WidgetTable& t) { t.Widget("", &PickaxeAnimation::canvasGroup_); }

void PickaxeAnimation::Run(std::function<void()> onArrive) {
  onArrive_ = std::move(onArrive);
  canvasGroup_->set_alpha(0.0f);
  engine::UiTweens::Fade(*canvasGroup_, 1.0f, appearTime_)->SetLink(gameObject());

  // The angle is drawn in degrees and turned into radians for cos and sin. For example, 90 degrees
  // gives the direction (0, 1), and with the default distances the burst ends 10 to 12 units above
  // the start.
  const float angle = engine::Random::Range(0.0f, 359.0f) * std::numbers::pi_v<float> / 180.0f;
  engine::Vector3 direction(std::cos(angle), std::sin(angle), 0.0f);
  if (std::sqrt(direction.x * direction.x + direction.y * direction.y) < 0.00001f) direction = engine::Vector3(0.0f);
  const float distance = appearDistance_ + engine::Random::Range(0.0f, appearDistanceOffset_);
  const engine::Vector3 from = transform().position();
  burstPoint_ = engine::Vector3(from.x + direction.x * distance, from.y + direction.y * distance, 0.0f);

  std::shared_ptr<engine::Sequence> flight = engine::Tweens::NewSequence();
  // The burst lasts appearTime_, like the fade, so both end together. With the defaults the icon
  // bursts until 1.0 s, waits until 1.25 s and arrives at 1.5 s.
  std::shared_ptr<engine::Tween> burst = engine::Tweens::Move(transform(), burstPoint_, appearTime_);
  burst->SetEase(appearEase_);
  flight->Append(burst);
  flight->AppendInterval(moveDelayTime_);
  std::shared_ptr<engine::Tween> toCounter = engine::Tweens::Move(transform(), destination_, moveTime_);
  toCounter->SetEase(endMoovingEase_);
  flight->Append(toCounter);
  flight->AppendCallback([self = engine::Ref<PickaxeAnimation>(this)] {
    if (PickaxeAnimation* icon = self.get()) icon->Arrive();
  });
  flight->SetLink(gameObject());
}

void PickaxeAnimation::Arrive() {
  if (onArrive_) onArrive_();
  if (engine::AudioManager::Exists()) {
    const engine::Camera* camera = engine::Camera::main();
    engine::AudioManager::Get().PlayAt(kArriveSound, camera ? camera->transform().position() : engine::Vector3(0.0f));
  }
  // Destruction comes last because the callback and the sound are still handled by this component.
  engine::Destroy(gameObject());
}

}  // namespace eventmodes::miner

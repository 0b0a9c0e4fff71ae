/*
 * Runs the delayed repeat of a used item as a coroutine. A derived class calls SetUp before
 * StartSecondUse can run; without it the hero reference stays empty and the repeat ends with no
 * effect.
 */
#include "src/player/mutations/SecondUseMutation.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/pools/PoolsManager.h"

namespace player {

namespace {
constexpr float kFxSeconds = 3;
}

void SecondUseMutation::SetUp(float timeDelay) {
  timeDelay_ = timeDelay;
  curPlayer_ = &gameObject();
}

void SecondUseMutation::StartSecondUse(const effects::GameEffect& effect, std::shared_ptr<core::InventoryItem> item) {
  StartCoroutine(SecondUse(&effect, std::move(item)));
}

// The item is passed by value so that the coroutine shares its ownership across the wait. The
// effect is a bare pointer and has to outlive the delay.
engine::Routine SecondUseMutation::SecondUse(const effects::GameEffect* effect, std::shared_ptr<core::InventoryItem> item) {
  co_await engine::WaitForSeconds{timeDelay_};
  // Looked up after the wait, since the hero may be gone by then.
  engine::GameObject* hero = curPlayer_.get();
  if (!hero) co_return;
  effect->Apply(*hero, nullptr, nullptr, std::any(std::move(item)));
  if (!effect->applySound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().Play(effect->applySound, &transform());
  }
  if (effect->applyFx.empty()) co_return;
  if (engine::GameObject* fx = core::PoolsManager::Inst(effect->applyFx, transform().position(), transform().rotation())) {
    // The parent makes the visual follow the hero until it is despawned after kFxSeconds.
    fx->transform().SetParent(&transform());
    core::PoolsManager::Despawn(fx, kFxSeconds);
  }
}

}  // namespace player

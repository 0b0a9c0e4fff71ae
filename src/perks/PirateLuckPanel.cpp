/*
 * Plays a popup for each luck event and, when it ends, publishes the request for the extra perk
 * choice. Each announcement has its own sequence in sequences_, so overlapping ones each make
 * their request, while the popup itself is shared and hides after the last.
 */
#include "src/perks/PirateLuckPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/PirateLuckEvents.h"

namespace perks {

void PirateLuckPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("Content", &PirateLuckPanel::content_); }

void PirateLuckPanel::Awake() {
  subs_.Add<OnPirateLuckApplyEvent>(this, &PirateLuckPanel::ShowAnimation);
  if (engine::GameObject* content = content_.get()) content->SetActive(false);
}

void PirateLuckPanel::OnDestroy() {
  subs_.Clear();
  // The callbacks capture this, so the sequences are stopped before the component goes away.
  for (const std::shared_ptr<engine::Sequence>& sequence : sequences_) sequence->Kill();
  sequences_.clear();
}

bool PirateLuckPanel::isShown() const {
  const engine::GameObject* content = content_.get();
  return content && content->activeSelf();
}

float PirateLuckPanel::contentScale() const {
  const engine::GameObject* content = content_.get();
  return content ? content->transform().localScale().x : 1.0f;
}

void PirateLuckPanel::ShowAnimation() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("PirateLuck");
  engine::GameObject* content = content_.get();
  if (!content) {
    // Without its popup the choice is still owed.
    Close();
    return;
  }
  content->SetActive(true);
  content->transform().set_localScale(engine::Vector3(kStartScale));
  std::shared_ptr<engine::Sequence> sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(content->transform(), 1.0f, kShrinkSeconds));
  sequence->AppendInterval(kHoldSeconds);
  // A raw pointer is captured because a shared one would make the sequence own itself through its
  // callback.
  engine::Sequence* self = sequence.get();
  sequence->AppendCallback([this, self] {
    // The finished sequence leaves the list before Close, which hides the popup only when the list
    // is empty.
    std::erase_if(sequences_, [self](const std::shared_ptr<engine::Sequence>& s) { return s.get() == self; });
    Close();
  });
  sequences_.push_back(std::move(sequence));
}

void PirateLuckPanel::Close() {
  // Published per announcement. If two start 0.5 s apart, the first asks at 1.9 s and the second
  // at 2.4 s, when the popup also hides.
  core::GlobalEventManager::Get().GetEvent<OnRandomPerksGenerateEffect>().Publish();
  // A later announcement still running keeps the popup up.
  if (engine::GameObject* content = content_.get(); content && sequences_.empty()) content->SetActive(false);
}

}  // namespace perks

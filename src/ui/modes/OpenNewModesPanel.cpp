/*
 * Announces a newly opened mode or the quests in one shared panel. Each event handler picks the
 * picture and text, then Show hides the close button, activates the content and starts the
 * animation. The animation's last step brings the close button back, so the player can't dismiss
 * the panel before it has played through.
 */
#include "src/ui/modes/OpenNewModesPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/GameModeLook.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeEvents.h"

namespace ui {
namespace {

void PlaySound() {
  // The existence test lets the animation run without sound when there is no audio manager.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(OpenNewModesPanel::kSound);
}

}  // namespace

void OpenNewModesPanel::BindWidgets(engine::WidgetTable& t) {
  using P = OpenNewModesPanel;
  t.Widget("content/Frame/questsIcon", &P::questsIcon_);
  t.Widget("content", &P::content_);
  t.Widget("content/Frame/closeButton", &P::closeButton_);
  t.Click("content/Frame/closeButton", &P::OnCloseClick);
  t.Widget("content/Frame/gameModeImage", &P::gameModeImage_);
  t.Widget("content/Frame/gameModeName", &P::gameModeName_);
}

void OpenNewModesPanel::Awake() {
  subs_.Add<run::OnGameModeUnlockEvent>(this, &OpenNewModesPanel::OnGameModeUnlock);
  subs_.Add<progression::OnUnlockQuestsEvent>(this, &OpenNewModesPanel::OnQuestsUnlock);
  content_->SetActive(false);
}

void OpenNewModesPanel::OnDestroy() {
  subs_.Clear();
  // The sequence holds callbacks and scales this panel's widgets, so it is stopped along with the
  // panel.
  if (animation_) animation_->Kill();
}

void OpenNewModesPanel::OnGameModeUnlock(const run::GameModeType& mode) {
  gameModeImage_->gameObject().SetActive(true);
  questsIcon_->SetActive(false);
  const modes::GameModeLook look = modes::GetGameModeLook(mode);
  // Both parts must be empty to skip the announcement; a look with just an icon or just a name is
  // still shown.
  if (look.icon.empty() && look.name.empty()) return;
  gameModeImage_->set_sprite(look.icon);
  gameModeName_->set_text(look.name);
  Show();
}

void OpenNewModesPanel::OnQuestsUnlock() {
  // The mode picture and the quests icon exclude each other, so each handler sets both and undoes
  // what the other left.
  gameModeImage_->gameObject().SetActive(false);
  questsIcon_->SetActive(true);
  gameModeName_->set_text(engine::Localization::Translate("tkQuests"));
  Show();
}

void OpenNewModesPanel::Show() {
  // A replay may find the button visible from the previous run, so it is hidden again each time.
  closeButton_->gameObject().SetActive(false);
  content_->SetActive(true);
  PlayAnimation();
}

void OpenNewModesPanel::OnCloseClick() { Hide(); }

void OpenNewModesPanel::Hide() { content_->SetActive(false); }

bool OpenNewModesPanel::isShown() const { return content_ && content_->activeSelf(); }

void OpenNewModesPanel::PlayAnimation() {
  // A replay starts over from the first step; the killed run never shows the close button.
  if (animation_) animation_->Kill();
  engine::Transform& icon = gameModeImage_->transform();
  engine::Transform& name = gameModeName_->transform();
  // The picture starts at double size and settles to 1 over 0.25 seconds.
  icon.set_localScale(engine::Vector3(kStartScale));
  // Scale 0 keeps the name out of sight until its own turn.
  name.set_localScale(engine::Vector3(0.0f));
  std::shared_ptr<engine::Sequence> sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(icon, 1.0f, kGrowTime));
  sequence->AppendCallback(&PlaySound);
  sequence->AppendInterval(kPause);
  // At 0.25 + 0.2 = 0.45 seconds the name jumps from 0 to double size, so the next step shrinks it
  // as the picture did. The callback holds a reference and tests it, since it runs later.
  sequence->AppendCallback([text = gameModeName_] {
    if (engine::Text* grown = text.get()) grown->transform().set_localScale(engine::Vector3(kStartScale));
  });
  sequence->Append(engine::Tweens::Scale(name, 1.0f, kGrowTime));
  sequence->AppendCallback(&PlaySound);
  sequence->AppendInterval(kPause);
  // Reached after two rounds of 0.45 seconds, about 0.9 seconds from the start.
  sequence->AppendCallback([button = closeButton_] {
    if (engine::Button* shown = button.get()) shown->gameObject().SetActive(true);
  });
  sequence->SetLink(*this);
  // Kept so that a replay or OnDestroy can kill a run still in progress.
  animation_ = std::move(sequence);
}

}  // namespace ui

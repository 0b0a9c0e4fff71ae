/*
 * Plays the count of a run's new crystals into a bar, in two stages. The state event opens the
 * window with its panels shrunk to nothing and keeps a pointer to the sender's data; the proceed
 * click takes the new crystals out of that data and starts Appear. Appear runs in strict order,
 * pops, count, short stay, and hides the content before it publishes the finish event. That event
 * comes even when there was nothing to count.
 */
#include "src/offers/PigBankEndGameWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/PigBankData.h"
#include "src/offers/PigBankEvents.h"
#include "src/ui/widgets/SButton.h"

namespace offers {
namespace {
constexpr float kRaysTurn = -0.1f;  // degrees a frame
constexpr float kPopScale = 1.2f;
constexpr float kPopUpTime = 0.25f;
constexpr float kPopDownTime = 0.15f;
constexpr float kFillDelay = 0.5f;
// How long the filled bank stays over the end panel, whose exit it would cover.
constexpr float kFilledShowSeconds = 1.0f;

// The waits match the tween times, so shrinking starts when growing ends; one pop takes 0.25 +
// 0.15 = 0.4 seconds.
engine::Routine Pop(engine::RectTransform& panel) {
  engine::Tweens::Scale(panel, kPopScale, kPopUpTime);
  co_await engine::WaitForSeconds{kPopUpTime};
  engine::Tweens::Scale(panel, 1.0f, kPopDownTime);
  co_await engine::WaitForSeconds{kPopDownTime};
}
}  // namespace

void PigBankEndGameWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &PigBankEndGameWindow::content_);
  t.Widget("content/title", &PigBankEndGameWindow::title_);
  t.Widget("content/rays", &PigBankEndGameWindow::rays_);
  t.Widget("content/pigPanel", &PigBankEndGameWindow::pigPanel_);
  t.Widget("content/progressPanel", &PigBankEndGameWindow::progressPanel_);
  t.Widget("content/progressPanel/bar/fill", &PigBankEndGameWindow::progressBar_);
  t.Widget("content/progressPanel/bar/currrentCrystalsText", &PigBankEndGameWindow::currrentCrystalsText_);
  t.Widget("content/progressPanel/firstCrystalsValueText", &PigBankEndGameWindow::firstCrystalsValueText_);
  t.Widget("content/progressPanel/lastCrystalsValueText", &PigBankEndGameWindow::lastCrystalsValueText_);
  t.Widget("content/proceedButton", &PigBankEndGameWindow::proceedButton_);
  t.Click("content/proceedButton", &PigBankEndGameWindow::Proceed);
}

// Large amounts run faster and the end slows down: 105 goes by 4 to 97, then by 2 to 9, then by 1
// to 0, 55 steps in all. A step never exceeds what remains, provided that is at least 1.
int PigBankEndGameWindow::FillStep(int remaining) {
  if (remaining >= 101) return 4;
  return remaining >= 11 ? 2 : 1;
}

void PigBankEndGameWindow::Awake() {
  content_->SetActive(false);
  subs_.Add<OnPigBankStateCheckEvent>(this, &PigBankEndGameWindow::OnStateCheck);
}

void PigBankEndGameWindow::Update() {
  if (raysTurning_ && rays_) rays_->Rotate(engine::Vector3(0, 0, kRaysTurn));
}

void PigBankEndGameWindow::OnStateCheck(PigBankData* const& data) {
  if (!data || data->isBought) return;
  bankData_ = data;
  content_->SetActive(true);
  proceedButton_->gameObject().SetActive(true);
  title_->SetActive(false);
  // Zero scale keeps the panels out of sight until Pop grows them in Appear.
  pigPanel_->set_localScale(engine::Vector3(0));
  progressPanel_->set_localScale(engine::Vector3(0));
}

void PigBankEndGameWindow::Proceed() {
  PigBankData* data = bankData_;
  // The hidden button doubles as the mark that the click was handled, so a repeated click cannot
  // start a second count.
  if (!data || !proceedButton_->gameObject().activeSelf()) return;
  proceedButton_->gameObject().SetActive(false);
  const int added = data->newCrystals;
  // The bank already holds the run's crystals, so the bar starts below the real value: 190 with 40
  // new ones counts up from 150.
  const int start = data->curCrystalsCount - added;
  // The field belongs to the sender's data, so clearing it keeps the same crystals from being
  // counted again; added had to be read first.
  data->newCrystals = 0;
  raysTurning_ = true;
  firstCrystalsValueText_->set_text(std::to_string(data->canBuyOfferCrystalsValue));
  lastCrystalsValueText_->set_text(std::to_string(data->maxCrystalsValue));
  Show(start);
  core::GlobalEventManager::Get().GetEvent<OnPigBankEndGameWindowProceedClickEvent>().Publish();
  StartCoroutine(Appear(start, added));
}

void PigBankEndGameWindow::Show(int value) {
  const int max = bankData_->maxCrystalsValue;
  if (value >= max) {
    currrentCrystalsText_->set_text(engine::Localization::Translate("tkMax"));
    progressBar_->set_fillAmount(1.0f);
    return;
  }
  currrentCrystalsText_->set_text(std::to_string(value));
  progressBar_->set_fillAmount(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 1.0f);
}

engine::Routine PigBankEndGameWindow::Appear(int start, int added) {
  title_->SetActive(true);
  co_await Pop(*pigPanel_);
  co_await Pop(*progressPanel_);
  co_await Fill(start, added);
  filled_ = true;
  co_await engine::WaitForSeconds{kFilledShowSeconds};
  raysTurning_ = false;
  content_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnPigBankEndGameWindowAnimationFinishEvent>().Publish();
}

engine::Routine PigBankEndGameWindow::Fill(int shown, int remaining) {
  if (remaining <= 0) co_return;
  co_await engine::WaitForSeconds{kFillDelay};
  const int max = bankData_->maxCrystalsValue;
  while (remaining > 0 && shown < max) {
    const int step = FillStep(remaining);
    shown += step;
    remaining -= step;
    Show(shown);
    // The step that reaches the cap shows the maximum text without the pick-up sound.
    if (shown < max && engine::AudioManager::Exists()) engine::AudioManager::Get().Play("crystalPickUp");
    co_await engine::NextFrame{};
  }
}

}  // namespace offers

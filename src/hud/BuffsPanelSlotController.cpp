#include "src/hud/BuffsPanelSlotController.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/BuffsPanelController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace hud {

namespace {

constexpr engine::Vector2 kEntrySize{150, 40};
constexpr engine::Color kTimeColor{1, 1, 1};
constexpr engine::Color kStacksColor{1.0f, 0.9f, 0.55f};

// To one decimal, halves to the even neighbour.
float RoundTenth(float value) { return engine::Mathf::Round(value * 10) / 10; }

}  // namespace

void BuffsPanelSlotController::Build() {
  engine::UiBuilder entry(gameObject());
  entry.Size(kEntrySize);
  engine::UiBuilder icon = entry.Child("icon");
  icon.Anchor(engine::UiBuilder::Preset("left").value()).Size({36, 36}).At({20, 0}).Image("", engine::Color::white);
  icon_ = icon.object().GetComponent<engine::Image>();
  engine::UiBuilder time = entry.Child("timeUi");
  time.Anchor(engine::UiBuilder::Preset("right").value()).Size({100, 36}).At({-50, 0})
      .Text(22, kTimeColor, engine::TextAnchor::MiddleLeft);
  timeUi_ = time.object().GetComponent<engine::Text>();
  engine::UiBuilder stacks = icon.Child("stacksUi");
  stacks.Anchor(engine::UiBuilder::kStretch).Text(18, kStacksColor, engine::TextAnchor::LowerRight);
  stacksUi_ = stacks.object().GetComponent<engine::Text>();
  heroInfoTooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
}

void BuffsPanelSlotController::SetBuffsUi(const std::string& icon, float duration, std::int32_t stacks,
                                          BuffsPanelController& list, std::int32_t id, const std::string& nameTerm,
                                          const std::string& descriptionTerm) {
  if (engine::Image* image = icon_.get()) image->set_sprite(icon);
  duration_ = duration;
  buffId_ = id;
  buffPanelController_ = &list;
  UpdateStacks(stacks);
  if (engine::Text* time = timeUi_.get()) {
    time->gameObject().SetActive(duration > 0);
    if (duration > 0) time->set_text(engine::ToString(duration, "0.0"));
  }
  if (duration > 0) {
    if (countDown_) StopCoroutine(countDown_);
    countDown_ = StartCoroutine(CountDown(this));
  }
  if (ui::HeroInfoTooltip* tooltip = heroInfoTooltip_.get()) {
    tooltip->SetHeaderLocalizationKey(nameTerm);
    tooltip->SetTooltipLocalizationKey(descriptionTerm);
  }
}

void BuffsPanelSlotController::UpdateStacks(std::int32_t stacks) {
  stacks_ = stacks;
  engine::Text* text = stacksUi_.get();
  if (!text) return;
  text->gameObject().SetActive(stacks >= 1);
  if (stacks >= 1) text->set_text(std::to_string(stacks));
}

engine::Routine BuffsPanelSlotController::CountDown(engine::Ref<BuffsPanelSlotController> self) {
  const float start = engine::Time::time();
  float shown = self->duration_;
  while (BuffsPanelSlotController* entry = self.get()) {
    if (engine::Time::time() >= start + entry->duration_) {
      if (ui::HeroInfoTooltip* tooltip = entry->heroInfoTooltip_.get()) tooltip->HideTooltip();
      if (BuffsPanelController* list = entry->buffPanelController_.get()) list->RemoveBuffSlot(entry->buffId_);
      co_return;
    }
    const bool seconds = shown > 1;
    shown = RoundTenth(shown - (seconds ? 1.0f : 0.1f));
    if (engine::Text* time = entry->timeUi_.get()) time->set_text(engine::ToString(shown, seconds ? "0" : "0.0"));
    co_await engine::WaitForSeconds{seconds ? 1.0f : 0.1f};
  }
}

}  // namespace hud

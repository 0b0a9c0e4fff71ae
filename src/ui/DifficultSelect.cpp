#include "src/ui/DifficultSelect.h"

#include <string>

#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/rooms/Difficult.h"
#include "src/ui/SceneScreensForHub.h"

namespace ui {
namespace {
const engine::Color kButton = engine::Color(0.2f, 0.27f, 0.38f, 1.0f);
const engine::Color kChosen = engine::Color(0.85f, 0.3f, 0.2f, 1.0f);
}  // namespace

void DifficultSelect::BindWidgets(engine::WidgetTable& t) { t.Widget("Frame/Levels", &DifficultSelect::buttons_); }

void DifficultSelect::Awake() {
  // remembered while hidden: the hub shows it again
  engine::Singleton<DifficultSelect>::Remembered() = this;
  SceneScreensForHub::Install();
}

void DifficultSelect::OnEnable() { BuildButtons(); }

void DifficultSelect::Choose(int index) {
  if (net::Difficult* difficult = engine::Singleton<net::Difficult>::Get()) difficult->SetDifficult(index);
  ShowChoice();
}

void DifficultSelect::BuildButtons() {
  engine::UiBuilder::Clear(*buttons_);
  buttonImages_.clear();
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  const int rows = difficult ? difficult->rowCount() : 0;
  for (int i = 0; i < rows; ++i) {
    engine::UiBuilder button = engine::UiBuilder("Level" + std::to_string(i + 1), buttons_.get())
                                   .Size({72, 72})
                                   .Image("DifficultyButton", kButton)
                                   .Button();
    button.Child("Label").Anchor(engine::UiBuilder::kStretch).Text(30, engine::Color::white, engine::TextAnchor::MiddleCenter)
        .Literal(std::to_string(i + 1));
    buttonImages_.push_back(button.object().GetComponent<engine::Image>());
    engine::Listen(button.object().GetComponent<engine::Button>()->onClick(), this,
                   [i](DifficultSelect& select) { select.Choose(i); });
  }
  ShowChoice();
}

void DifficultSelect::ShowChoice() {
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  const int chosen = difficult ? difficult->GetDifficult() : -1;
  for (std::size_t i = 0; i < buttonImages_.size(); ++i) {
    if (buttonImages_[i]) buttonImages_[i]->set_color(static_cast<int>(i) == chosen ? kChosen : kButton);
  }
}

}  // namespace ui

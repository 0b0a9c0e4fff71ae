/*
 * Derives the label from a stored start and length in network time. Nothing is counted down:
 * FixedUpdate works out the remainder afresh each step, so a late step does not make the label
 * drift.
 */
#include "src/hud/SkillViewController.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"

namespace hud {

namespace {
const std::string kNoLabel;
}

void SkillViewController::BindWidgets(engine::WidgetTable& t) { t.Widget("", &SkillViewController::skillCDLabel_); }

void SkillViewController::SetLabel(std::string text) {
  engine::Text* label = skillCDLabel_.get();
  // Runs on every fixed step, so the widget is written only when the text changes.
  if (label && label->text() != text) label->set_text(std::move(text));
}

const std::string& SkillViewController::label() const { return skillCDLabel_ ? skillCDLabel_->text() : kNoLabel; }

void SkillViewController::FixedUpdate() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom()) {
    cdStartTime_ = 0;
    SetLabel({});
    return;
  }
  const double now = client.time();
  if (now < cdStartTime_ + cd_ && cd_ > 1.0f) {
    // Rounds up, so a running cooldown never reads 0: 5 seconds begun at 100 show 3 at 102.3,
    // since 2.7 are left.
    SetLabel(std::to_string(static_cast<long long>(std::ceil(cd_ + cdStartTime_ - now))));
  } else {
    SetLabel({});
  }
}

void SkillViewController::setCD(float seconds) {
  cd_ = seconds;
  cdStartTime_ = realtime::RealtimeClient::Get().time();
}

void SkillViewController::ResetCd() { cdStartTime_ = realtime::RealtimeClient::Get().time() - cd_; }

}  // namespace hud

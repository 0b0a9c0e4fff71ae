#include "src/shop/Gold.h"

#include "engine/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"

namespace shop {

void Gold::BindWidgets(engine::WidgetTable& t) { t.Widget("goldText", &Gold::goldText_); }

std::int64_t Gold::GetCurrentGold() { return backend::NetworkPrefs::GetLong("Gold"); }

int Gold::GetLevelGold() { return backend::NetworkPrefs::GetInt("LevelGold"); }

void Gold::SetLevelGold(int val) {
  if (val != GetLevelGold()) backend::NetworkPrefs::SetInt("LevelGold", val);
}

void Gold::BankLevelGold() {
  const int pending = GetLevelGold();
  if (pending == 0) return;
  // Zeroed first: a second ready event must find nothing left to bank.
  SetLevelGold(0);
  backend::NetworkPrefs::SetLong("Gold", GetCurrentGold() + pending);
}

void Gold::Awake() {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &Gold::OnNetPrefsReady);
  RefreshText();
}

void Gold::OnNetPrefsReady() {
  BankLevelGold();
  RefreshText();
}

void Gold::RefreshText() {
  if (engine::Text* text = goldText_.get()) text->set_text(engine::Format("{0:N0}", GetCurrentGold()));
}

}  // namespace shop

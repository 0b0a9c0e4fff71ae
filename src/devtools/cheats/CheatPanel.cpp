#include "src/devtools/cheats/CheatPanel.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/account/Energy.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/DayOffsetReader.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/items/Items.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/settings/GameQualityController.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/TokenEvents.h"
#include "src/shop/Tokens.h"
#include "src/shop/TokensChestSlot.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/ui/OnResetSafeZoneEvent.h"

namespace devtools {

namespace {

constexpr const char* kDaysKey = "CheatDays";
constexpr int kCurrencyAmount = 100000;
constexpr int kTokensAmount = 200;

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

player::PlayerHealth* HeroHealth() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  return hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
}

}  // namespace

struct CheatPanel::State final : core::DayOffsetReader {
  engine::Ref<CheatPanel> remembered;
  std::function<int()> daysReader;
  bool showCountedDamage = false;

  int GetDays() const override { return CheatPanel::GetDays(); }
  bool ShiftsUtc() const override { return CheatPanel::Get() != nullptr; }
};

void CheatPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Panel", &CheatPanel::panel_);
  t.Widget("Panel/Pages", &CheatPanel::pages_);
  t.Widget("FpsText", &CheatPanel::m_fpsText);
  t.Widget("Panel/Pages/Main/ItemRow/ItemId", &CheatPanel::itemIdField_);
  t.Widget("Panel/Pages/Main/ItemRow/ItemCount", &CheatPanel::itemCountField_);
  t.Click("OpenButton", &CheatPanel::Open);
  t.Click("Panel/CloseButton", &CheatPanel::Close);
  t.Click("Panel/Pages/Main/ItemRow/GetItem", &CheatPanel::GetItemFromFields);
  t.Click("Panel/Pages/Main/Grid/AddGold", &CheatPanel::AddGold100000);
  t.Click("Panel/Pages/Main/Grid/AddCrystals", &CheatPanel::AddCrystals100000);
  t.Click("Panel/Pages/Main/Grid/AddTokens", &CheatPanel::Add200Tokens);
  t.Click("Panel/Pages/Main/Grid/AddTokensInStage", &CheatPanel::Add200TokensInStage);
  t.Click("Panel/Pages/Main/Grid/AddDay", &CheatPanel::AddDayPlusOne);
  t.Click("Panel/Pages/Main/Grid/RemoveDay", &CheatPanel::AddDayMinusOne);
  t.Click("Panel/Pages/Main/Grid/ResetDays", &CheatPanel::ResetDays);
  t.Click("Panel/Pages/Main/Grid/ImmortalOn", &CheatPanel::ImmortalOn);
  t.Click("Panel/Pages/Main/Grid/ImmortalOff", &CheatPanel::ImmortalOff);
  t.Click("Panel/Pages/Main/Grid/ShowTestDamage", &CheatPanel::ShowTestDamage);
  t.Click("Panel/Pages/Main/Grid/HideTestDamage", &CheatPanel::HideTestDamage);
  t.Click("Panel/Pages/Main/Grid/RegenerateSkinsOffers", &CheatPanel::RegenerateSkinsOffers);
  t.Click("Panel/Pages/Main/Grid/RefreshDailyDeals", &CheatPanel::RefreshDailyDeals);
  t.Click("Panel/Pages/Main/Grid/ShowFps", &CheatPanel::ShowFPS);
  t.Click("Panel/Pages/Main/Grid/HideFps", &CheatPanel::HideFPS);
  t.Click("Panel/Pages/Main/Grid/HideCanvases", &CheatPanel::HideCanvases);
  t.Click("Panel/Pages/Main/Grid/ResetCanvases", &CheatPanel::ResetCanvases);
  t.Click("Panel/Pages/Main/Grid/ResetSafeZone", &CheatPanel::ResetSafeZone);
  t.Click("Panel/Pages/Main/Grid/StopLastStandTimer", &CheatPanel::StopLastStandTimer);
  t.Click("Panel/Pages/Main/Grid/FullEnergy", &CheatPanel::FullEnergy);
  t.Click("Panel/Pages/Main/Grid/PassTutor", &CheatPanel::PassTutor);
  t.Click("Panel/Pages/Main/Grid/LowQuality", &CheatPanel::LowQuality);
  t.Click("Panel/Pages/Main/Grid/HighQuality", &CheatPanel::HighQuality);
  t.Click("Panel/Pages/Main/Grid/ShadowsOn", &CheatPanel::ShadowsOn);
  t.Click("Panel/Pages/Main/Grid/ShadowsOff", &CheatPanel::ShadowsOff);
  t.Click("Panel/Pages/Main/Grid/CastFxOn", &CheatPanel::CastFxOn);
  t.Click("Panel/Pages/Main/Grid/CastFxOff", &CheatPanel::CastFxOff);
  t.Click("Panel/Pages/Main/Grid/SpawnFxOn", &CheatPanel::SpawnFxOn);
  t.Click("Panel/Pages/Main/Grid/SpawnFxOff", &CheatPanel::SpawnFxOff);
  t.Click("Panel/Pages/Main/Grid/DeathFxOn", &CheatPanel::DeathFxOn);
  t.Click("Panel/Pages/Main/Grid/DeathFxOff", &CheatPanel::DeathFxOff);
  t.Click("Panel/Pages/Main/Grid/FootDustOn", &CheatPanel::FootDustOn);
  t.Click("Panel/Pages/Main/Grid/FootDustOff", &CheatPanel::FootDustOff);
}

CheatPanel* CheatPanel::Get() {
  State& state = engine::ClientStatic<State>();
  if (!state.remembered) state.remembered = engine::FindObjectOfType<CheatPanel>();
  return state.remembered.get();
}

int CheatPanel::GetDays() {
  // Off, the tools do not exist: no day offset reaches any clock.
  if (!DeveloperSetting::IsOn()) return 0;
  const State& state = engine::ClientStatic<State>();
  if (!state.daysReader) {
    engine::Log::Error("prefs isn't ready");
    return 0;
  }
  return state.daysReader();
}

void CheatPanel::SetDaysReader(std::function<int()> reader) {
  State& state = engine::ClientStatic<State>();
  state.daysReader = std::move(reader);
  core::TimeManager::SetDayOffsetReader(&state);
}

bool CheatPanel::showCountedDamage() { return engine::ClientStatic<State>().showCountedDamage; }

void CheatPanel::SetShowCountedDamage(bool on) { engine::ClientStatic<State>().showCountedDamage = on; }

void CheatPanel::Awake() {
  State& state = engine::ClientStatic<State>();
  if (state.remembered && state.remembered.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  state.remembered = this;
  engine::DontDestroyOnLoad(gameObject());
  if (panel_) panel_->SetActive(false);
  if (m_fpsText) m_fpsText->gameObject().SetActive(false);
}

void CheatPanel::OnDestroy() {
  State& state = engine::ClientStatic<State>();
  if (state.remembered.get() == this) state.remembered = nullptr;
}

void CheatPanel::Update() {
  if (m_fpsText && m_fpsText->gameObject().activeInHierarchy()) {
    CountFrame(engine::Time::deltaTime(), engine::Time::timeScale());
  }
}

void CheatPanel::Open() {
  if (panel_) panel_->SetActive(true);
}

void CheatPanel::Close() {
  if (panel_) panel_->SetActive(false);
}

bool CheatPanel::isOpen() const { return panel_ && panel_->activeInHierarchy(); }

void CheatPanel::AddGold100000() { shop::Gold::Add(kCurrencyAmount); }

void CheatPanel::AddCrystals100000() {
  shop::Crystals::AddEarned(kCurrencyAmount, "cheat_panel");
  shop::Crystals::UpdateCrystals();
}

void CheatPanel::Add200Tokens() {
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + kTokensAmount);
  Bus().GetEvent<offers::OnPopUpOffersCheckEvent>().Publish();
}

void CheatPanel::Add200TokensInStage() { Bus().GetEvent<shop::OnCheatSimpleTokensGetEvent>().Publish(kTokensAmount); }

void CheatPanel::GetItem(int ID, int count) {
  const core::Item* item = items::Items::GetItemByID(ID);
  if (!item) {
    engine::Log::Error("CheatPanel: no item with id " + std::to_string(ID));
    return;
  }
  items::Items::AddItem(ID, count);
  Bus().GetEvent<shop::OnGotItemEvent>().Publish(shop::GotItem{item, count});
}

void CheatPanel::GetItemFromFields() {
  const std::string id = itemIdField_ ? itemIdField_->text() : std::string();
  const std::string count = itemCountField_ ? itemCountField_->text() : std::string();
  int idValue = 0;
  int countValue = 0;
  if (!engine::TryParseInt(id, idValue) || !engine::TryParseInt(count, countValue) || countValue < 1) {
    engine::Log::Error("CheatPanel: the item id and count must be whole numbers, got \"" + id + "\" and \"" + count + "\"");
    return;
  }
  GetItem(idValue, countValue);
}

void CheatPanel::AddDay(int days) {
  backend::NetworkPrefs::SetInt(kDaysKey, backend::NetworkPrefs::GetInt(kDaysKey, 0) + days);
}

void CheatPanel::ResetDays() { backend::NetworkPrefs::SetInt(kDaysKey, 0); }

void CheatPanel::PassTutor() {
  if (backend::TutorialManager::IsPassed()) return;
  shop::TokensChestSlot::SetFirstCheatChest(true);
  shop::Tokens::SaveSimpleTokensGetted(5);
  backend::TutorialManager::SetAsPassed();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.inRoom()) client.LeaveRoom(true);
  engine::SceneManager::Get().LoadScene("LoadingScene");
}

void CheatPanel::ImmortalOn() {
  if (auto* health = HeroHealth()) health->SetCheatImmortal(true);
}

void CheatPanel::ImmortalOff() {
  if (auto* health = HeroHealth()) health->SetCheatImmortal(false);
}

void CheatPanel::RegenerateSkinsOffers() { Bus().GetEvent<offers::OnRegenerateSkinsOffersClickEvent>().Publish(); }

void CheatPanel::RefreshDailyDeals() { Bus().GetEvent<offers::OnDailyOffersForceRefreshEvent>().Publish(); }

void CheatPanel::LowQuality() { settings::GameQualityController::SetLowQuality(); }

void CheatPanel::HighQuality() { settings::GameQualityController::SetHighQuality(); }

void CheatPanel::FullEnergy() {
  auto* energy = engine::FindObjectOfType<backend::Energy>(true);
  if (!energy) {
    engine::Log::Warning("CheatPanel: FullEnergy is not available without the energy widget");
    return;
  }
  energy->SetmaxEnergy();
}

void CheatPanel::SwitchEffect(bool settings::GameQualitySettings::*flag, bool on) {
  settings::GameQualitySettings changed = settings::GameQualityController::settings();
  changed.*flag = on;
  settings::GameQualityController::SetSettings(changed);
}

void CheatPanel::HideCanvases() { Bus().GetEvent<OnHideCanvasesCheatEvent>().Publish(true); }

void CheatPanel::ShowCanvases() { Bus().GetEvent<OnHideCanvasesCheatEvent>().Publish(false); }

void CheatPanel::ResetCanvases() { Bus().GetEvent<OnResetCanvasesEvent>().Publish(); }

void CheatPanel::ResetSafeZone() { Bus().GetEvent<ui::OnResetSafeZoneEvent>().Publish(); }

void CheatPanel::StopLastStandTimer() { Bus().GetEvent<CheatStopLastStandTimer>().Publish(); }

void CheatPanel::ShowFPS() {
  if (m_fpsText) m_fpsText->gameObject().SetActive(true);
}

void CheatPanel::HideFPS() {
  if (m_fpsText) m_fpsText->gameObject().SetActive(false);
}

void CheatPanel::CountFrame(float frameTime, float timeScale) {
  m_timeleft -= frameTime;
  if (frameTime > 0) m_accum += timeScale / frameTime;
  ++m_frames;
  if (m_timeleft > 0) return;
  m_fps = m_frames > 0 ? m_accum / static_cast<float>(m_frames) : 0.0f;
  char line[48];
  std::snprintf(line, sizeof line, "FPS: %.2f", static_cast<double>(m_fps));
  if (m_fpsText) {
    m_fpsText->set_text(line);
    if (m_fps < 30) {
      m_fpsText->set_color(engine::Color(1, 0, 0, 1));
    } else if (m_fps < 50) {
      m_fpsText->set_color(engine::Color(1, 0.92156863f, 0.015686275f, 1));
    } else {
      m_fpsText->set_color(engine::Color(0, 1, 0, 1));
    }
  }
  m_timeleft = UpdateInterval;
  m_accum = 0;
  m_frames = 0;
}

}  // namespace devtools

#include "src/devtools/console/ConsolePanelController.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/DeviceSettings.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/shop/GoldController.h"

namespace devtools {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Every white-space character splits, so two in a row leave an empty word between them.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words(1);
  for (const char c : line) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

// A finite number only: an infinite health or power would stick.
bool ParseDecimal(const std::string& text, float& out) {
  return engine::TryParseFloat(text, out) && std::isfinite(out);
}

std::string Printed(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

constexpr const char* kWrongCount = "Wrong number of parametrs\n";

}  // namespace

ConsolePanelController* ConsolePanelController::Get() { return engine::Singleton<ConsolePanelController>::Get(); }

void ConsolePanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("outputText", &ConsolePanelController::outputText_);
  t.Widget("consolInput", &ConsolePanelController::inputText_);
}

void ConsolePanelController::BindMethods(engine::MethodTable& t) {
  t.Rpc("OpenFinalPortalRPC", &ConsolePanelController::OpenFinalPortalRPC, engine::Sender::Anyone());
  // Any player of the room asks the master.
  t.Rpc("FinishRoomRPC", &ConsolePanelController::FinishRoomRPC, engine::Sender::Anyone());
  t.Rpc("SpawnRandomPackRPC", &ConsolePanelController::SpawnRandomPackRPC, engine::Sender::Anyone());
  t.Rpc("GetLastRoomPointRPC", &ConsolePanelController::GetLastRoomPointRPC, engine::Sender::Anyone());
  t.Rpc("InstPrefab", &ConsolePanelController::InstPrefab, engine::Sender::Anyone());
  t.Rpc("MoveToBossRoomRPC", &ConsolePanelController::MoveToBossRoomRPC, engine::Sender::Master());
}

void ConsolePanelController::Awake() {
  engine::Singleton<ConsolePanelController>::Remembered() = this;
  subs_.Add<core::ConsolStatusChanged>(this, &ConsolePanelController::OnConsolStatusChanged);
  subs_.Add<core::PlayerCreateEvent>(this, &ConsolePanelController::OnPlayerCreate);
  logCount_ = -1;
  LoadHistory();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  photonView_ = view;
}

void ConsolePanelController::OnDestroy() {
  SaveHistory();
  subs_.Clear();
}

void ConsolePanelController::OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args) {
  isConsolActive_ = args->isConsolActive;
}

void ConsolePanelController::OnPlayerCreate(core::PlayerCreateEventArgs* const& args) {
  currentPlayer_ = args->player;
}

engine::GameObject* ConsolePanelController::Hero() const {
  if (engine::GameObject* hero = currentPlayer_.get()) return hero;
  // A console made after its hero was announced takes the game's own hero.
  return run::GameManager::Get().GetCurrentPlayer();
}

void ConsolePanelController::set_finalPortal(engine::GameObject* portal) { finalPortal_ = portal; }

void ConsolePanelController::Update() {
  if (!DeveloperSetting::IsOn()) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
    FindTheCommand();
  } else if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow) && !logList_.empty()) {
    if (logCount_ >= 0 && logCount_ < static_cast<int>(logList_.size())) consolInput_ = logList_[static_cast<std::size_t>(logCount_)];
    if (logCount_ >= 1) --logCount_;
    Render();
  } else if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow) && !logList_.empty()) {
    const int n = static_cast<int>(logList_.size());
    if (logCount_ < n) ++logCount_;
    if (logCount_ != n) {
      consolInput_ = logList_[static_cast<std::size_t>(logCount_)];
    } else {
      consolInput_.clear();
      logCount_ = n - 1;
    }
    Render();
  }
}

void ConsolePanelController::Render() {
  if (engine::Text* text = outputText_.get()) text->set_text(prevText_);
  if (engine::Text* text = inputText_.get()) text->set_text(consolInput_);
}

void ConsolePanelController::OutputTheText(const std::string& text) {
  prevText_ += text;
  consolInput_.clear();
  Render();
}

void ConsolePanelController::LoadHistory() {
  const int n = engine::DeviceSettings::GetInt("logCount", 0);
  for (int i = 0; i < n; ++i) {
    const std::string key = std::to_string(i);
    logList_.push_back(engine::DeviceSettings::GetString(key));
    engine::DeviceSettings::DeleteKey(key);
  }
  engine::DeviceSettings::DeleteKey("logCount");
  logCount_ = lastCommandNumber_ = static_cast<int>(logList_.size()) - 1;
}

void ConsolePanelController::SaveHistory() const {
  const std::size_t m = logList_.size();
  const std::size_t first = m >= static_cast<std::size_t>(kLogMax) ? m - kLogMax : 0;
  for (std::size_t i = first; i < m; ++i) engine::DeviceSettings::SetString(std::to_string(i - first), logList_[i]);
  engine::DeviceSettings::SetInt("logCount", static_cast<int>(m - first));
  engine::DeviceSettings::Save();
}

void ConsolePanelController::ClearLogs() {
  for (int i = 0; i < 50; ++i) engine::DeviceSettings::DeleteKey(std::to_string(i));
  engine::DeviceSettings::DeleteKey("logCount");
}

void ConsolePanelController::FindTheCommand() {
  if (consolInput_.empty()) return;
  logList_.push_back(consolInput_);
  logCount_ = ++lastCommandNumber_;
  std::vector<std::string> words = SplitWords(consolInput_);
  words.front() = Lower(words.front());
  RunCommand(words);
}

bool ConsolePanelController::SendToMaster(const std::string& method, const std::vector<engine::Value>& args) {
  realtime::NetworkView* view = photonView_.get();
  if (!view || !DeveloperSetting::IsOn()) return false;
  view->RPC(method, realtime::RpcTarget::MasterClient, std::span<const engine::Value>(args));
  return true;
}

void ConsolePanelController::RunCommand(const std::vector<std::string>& words) {
  const std::string& word = words.front();
  const std::size_t count = words.size();
  const auto echo = [&](const std::string& argument = {}) {
    OutputTheText(argument.empty() ? word + "\n" : word + " " + argument + "\n");
  };
  // A decimal argument for the own hero's stat blocks.
  const auto withDecimal = [&](const auto& act) {
    if (count != 2) return OutputTheText(kWrongCount);
    float value = 0;
    if (!ParseDecimal(words[1], value)) return OutputTheText("Wrong parametr <" + words[1] + ">\n");
    echo(Printed(value));
    act(value);
  };
  engine::GameObject* hero = Hero();
  player::PlayerParams* params = hero ? player::PlayerParams::GetPlayerParams(hero) : nullptr;
  player::PlayerHealth* health = hero ? player::PlayerHealth::GetPlayerHealth(hero) : nullptr;
  const auto setMaxHp = [&](float x) {
    if (!params) return;
    const float previous = params->maxHp.GetValue();
    params->maxHp.baseValue = x;
    params->maxHp.UpdateFullVal();
    if (health && previous > 0) health->SetHealth(static_cast<int>(static_cast<float>(health->health()) / previous * x));
    params->UpdateUI();
  };
  const auto heal = [&](float x) {
    if (health) health->Heal(static_cast<int>(x));
    if (params) params->UpdateUI();
  };
  const auto setSp = [&](float x) {
    if (params) {
      params->SetSkillPower(x);
      params->UpdateUI();
    }
  };

  if (word == "godmode") {
    OutputTheText(word + " ON \n");
    setMaxHp(static_cast<float>(kGodmodeHp));
    heal(static_cast<float>(kGodmodeHp));
    setSp(static_cast<float>(kGodmodeSp));
  } else if (word == "setmaxhp") {
    withDecimal(setMaxHp);
  } else if (word == "getheal") {
    withDecimal(heal);
  } else if (word == "setsp") {
    withDecimal(setSp);
  } else if (word == "setgold" || word == "getmana") {
    if (count != 2) return OutputTheText(kWrongCount);
    int value = 0;
    if (!engine::TryParseInt(words[1], value)) return OutputTheText("Wrong parametr <" + words[1] + ">\n");
    echo(std::to_string(value));
    if (!hero) return;
    if (word == "setgold") {
      if (auto* gold = hero->GetComponent<shop::GoldController>()) gold->set_goldval(value);
    } else if (auto* mana = hero->GetComponent<player::SecondRes>()) {
      mana->RestoreMana(static_cast<float>(value));
    }
  } else if (word == "finishroom") {
    if (count != 1) return OutputTheText(kWrongCount);
    echo();
    if (realtime::RealtimeClient::Get().isMasterClient() || !realtime::RealtimeClient::Get().inRoom()) {
      FinishRoomRPC();
    } else {
      SendToMaster("FinishRoomRPC");
    }
  } else if (word == "spawnrandompack") {
    if (count != 1) return OutputTheText(kWrongCount);
    echo();
    SendToMaster("SpawnRandomPackRPC");
  } else if (word == "gotoboss") {
    if (count != 1) return OutputTheText(kWrongCount);
    echo();
    const realtime::NetworkView* heroView = run::GameManager::Get().GetCurrentPlayerView();
    if (heroView) SendToMaster("GetLastRoomPointRPC", {engine::Value(heroView->viewID())});
  } else if (word == "openfinalportal") {
    if (count != 1) return OutputTheText(kWrongCount);
    if (finalPortal_.get() && photonView_.get() && DeveloperSetting::IsOn()) {
      photonView_->RPC("OpenFinalPortalRPC", realtime::RpcTarget::All, std::span<const engine::Value>());
    }
  } else {
    OutputTheText("The command <" + word + "> not found\n");
  }
}

void ConsolePanelController::OpenFinalPortalRPC() {
  if (!DeveloperSetting::IsOn()) return;
  if (engine::GameObject* portal = finalPortal_.get()) portal->SetActive(true);
}

void ConsolePanelController::FinishRoomRPC() {
  if (!DeveloperSetting::IsOn()) return;
  if (dungeon::RoomPlacer* room = dungeon::RoomPlacer::currentRoomPlacer()) room->ForceFinishRoom();
}

void ConsolePanelController::SpawnRandomPackRPC() {
  if (!DeveloperSetting::IsOn()) return;
  engine::Log::Warning("ConsolePanelController: a room's random pack is not available");
}

void ConsolePanelController::GetLastRoomPointRPC(std::int32_t viewId) {
  if (!DeveloperSetting::IsOn()) return;
  const auto* rooms = engine::FindObjectOfType<dungeon::RoomsController>();
  if (!rooms || !rooms->endRoom() || !photonView_.get()) return;
  const engine::grid::Rectangle& cell = rooms->endRoom()->bounds;
  const float x = engine::Random::Range(static_cast<float>(cell.X() * 4), static_cast<float>((cell.X() + cell.width()) * 4));
  const float z = engine::Random::Range(static_cast<float>(cell.Z() * 4), static_cast<float>((cell.Z() + cell.length()) * 4));
  photonView_->RPC("MoveToBossRoomRPC", realtime::RpcTarget::All, x, 0.35f, z, viewId);
}

void ConsolePanelController::MoveToBossRoomRPC(float x, float y, float z, std::int32_t viewId) {
  if (!DeveloperSetting::IsOn()) return;
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  if (view && view->isMine()) view->gameObject().transform().set_position(engine::Vector3(x, y, z));
}

void ConsolePanelController::InstPrefab(std::string name, float x, float y, float z) {
  if (!DeveloperSetting::IsOn()) return;
  if (!engine::TemplateRegistry::Get().Find(name)) {
    OutputTheText(kWrongCount);
    return;
  }
  if (!realtime::RealtimeClient::Get().Instantiate(name, engine::Vector3(x, y, z), engine::Quaternion(1, 0, 0, 0))) {
    OutputTheText(kWrongCount);
  }
}

}  // namespace devtools

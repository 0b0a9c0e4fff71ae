/*
 * Fills the debug console with a fixed table of named actions and carries out what each one asks
 * for. Awake remembers the component as the singleton and, with the developer setting on,
 * registers every table row; a tapped action looks the component up again and calls the matching
 * method. Those methods keep little state of their own and pass the work on to the hero, the
 * network manager, the event bus, the shop or the cheat panel. The exception is the master-change
 * test, a repeating coroutine whose handle is shared by the methods that start, stop and run it.
 * OnDestroy removes the actions unless a newer component has become the singleton.
 */
#include "src/devtools/console/LunarConsoleCallbacks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"
#include "services/DebugConsole.h"
#include "src/backend/account/Energy.h"
#include "src/core/data/HeroModels.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/KeysController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/TokenEvents.h"

namespace devtools {

namespace {

// The amounts the debug console's actions pass.
constexpr int kDamageAction = 100000;
constexpr int kTokensAction = 100;
constexpr int kEnergyAction = 50;
// Shared by the crystal and the gold action, so changing it alters both.
constexpr int kCurrencyAction = 10000;
constexpr int kExperienceAction = 1000;
constexpr float kAccountExpAction = 1000.0f;

// One console entry. The name is the key for both registering and removing, and run is a plain
// function pointer, which the table's lambdas convert to because they capture nothing.
struct DebugActionRow {
  const char* name;
  void (*run)(LunarConsoleCallbacks&);
};

// The debug console's list, in this order.
constexpr DebugActionRow kDebugConsoleActions[] = {
    {"NextLevel", [](LunarConsoleCallbacks& c) { c.NextLevel(); }},
    {"PrevLevel", [](LunarConsoleCallbacks& c) { c.PrevLevel(); }},
    {"TestChangeMasterOn", [](LunarConsoleCallbacks& c) { c.TestChangeMasterOn(); }},
    {"TestChangeMasterOff", [](LunarConsoleCallbacks& c) { c.TestChangeMasterOff(); }},
    {"GetMaster", [](LunarConsoleCallbacks& c) { c.GetMaster(); }},
    {"SetDamage", [](LunarConsoleCallbacks& c) { c.SetDamage(kDamageAction); }},
    {"ImmortalOn", [](LunarConsoleCallbacks& c) { c.ImmortalOn(); }},
    {"ImmortalOff", [](LunarConsoleCallbacks& c) { c.ImmortalOff(); }},
    {"ShowMasterStar", [](LunarConsoleCallbacks& c) { c.ShowMasterStar(); }},
    {"ConnectToBestCloud", [](LunarConsoleCallbacks& c) { c.ConnectToBestCloud(); }},
    {"ConnectToEurope", [](LunarConsoleCallbacks& c) { c.ConnectToEurope(); }},
    {"SetOnline", [](LunarConsoleCallbacks& c) { c.SetOnline(); }},
    {"SetOffline", [](LunarConsoleCallbacks& c) { c.SetOffline(); }},
    {"Ping", [](LunarConsoleCallbacks& c) { c.Ping(); }},
    {"ToggleFPSAndPing", [](LunarConsoleCallbacks& c) { c.ToggleFPSAndPing(); }},
    {"AddSimpleTokens", [](LunarConsoleCallbacks& c) { c.AddSimpleTokens(kTokensAction); }},
    {"AddGoldTokens", [](LunarConsoleCallbacks& c) { c.AddGoldTokens(kTokensAction); }},
    {"AddEnergy", [](LunarConsoleCallbacks& c) { c.AddEnergy(kEnergyAction); }},
    {"AddCrytals", [](LunarConsoleCallbacks& c) { c.AddCrytals(kCurrencyAction); }},
    {"GetGold", [](LunarConsoleCallbacks& c) { c.GetGold(kCurrencyAction); }},
    {"GetAccountExperience", [](LunarConsoleCallbacks& c) { c.GetAccountExperience(kExperienceAction); }},
    {"AddAccountExp", [](LunarConsoleCallbacks& c) { c.AddAccountExp(kAccountExpAction); }},
    {"AddKey", [](LunarConsoleCallbacks& c) { c.AddKey(); }},
    {"ShowMobsInRoom", [](LunarConsoleCallbacks& c) { c.ShowMobsInRoom(); }},
    {"SetCommonModel", [](LunarConsoleCallbacks& c) { c.SetCommonModel(); }},
    {"SetDefaultModel", [](LunarConsoleCallbacks& c) { c.SetDefaultModel(); }},
    {"SetRareModel", [](LunarConsoleCallbacks& c) { c.SetRareModel(); }},
    {"ResetPlayerPrefs", [](LunarConsoleCallbacks& c) { c.ResetPlayerPrefs(); }},
    {"PassTutor", [](LunarConsoleCallbacks& c) { c.PassTutor(); }},
};

// Used where a singleton or panel is absent. The hero actions don't call it: without a hero they
// do nothing and log nothing.
void ActionNotAvailable(std::string_view action) {
  engine::Log::Warning("LunarConsoleCallbacks: " + std::string(action) + " is not available");
}

// May be null, so each caller tests it before asking for a component.
engine::GameObject* ConsoleHero() { return run::GameManager::Get().GetCurrentPlayer(); }

net::PhotonNetworkManager* ConsoleNetwork() { return engine::Singleton<net::PhotonNetworkManager>::Get(); }

core::GlobalEventManager& ConsoleBus() { return core::GlobalEventManager::Get(); }

// The service's next active player after the master by actor number, wrapping; 0 when alone.
std::int32_t NextAfterMaster(const realtime::RealtimeClient& client) {
  // The first higher number found is returned, which is the nearest one as long as players() lists
  // actor numbers in ascending order. With active actors 1, 3 and 5, master 3 gives 5, and master
  // 5 finds nothing higher and wraps to 1.
  const std::int32_t master = client.masterActorNumber();
  std::int32_t first = 0;
  for (const realtime::RoomPlayer& player : client.players()) {
    if (player.isInactive || player.actorNumber == master) continue;
    if (player.actorNumber > master) return player.actorNumber;
    // Keeps the first eligible player for the wrap; 0 doubles as "none found yet" and as the
    // result when nobody else is active.
    if (first == 0) first = player.actorNumber;
  }
  return first;
}

}  // namespace

LunarConsoleCallbacks* LunarConsoleCallbacks::Get() { return engine::Singleton<LunarConsoleCallbacks>::Get(); }

void LunarConsoleCallbacks::Awake() {
  // Set before the developer check, so Get finds the component even where no actions are
  // registered.
  engine::Singleton<LunarConsoleCallbacks>::Remembered() = this;
  // Read once here: switching the setting on later adds no actions until another component awakes.
  if (!DeveloperSetting::IsOn()) return;
  services::DebugConsole& console = services::DebugConsole::Get();
  // Through Get: an action tapped after the scene went reaches the next scene's component, or none.
  for (const DebugActionRow& row : kDebugConsoleActions) {
    // Captures the function pointer by value and not this, so the stored action holds no pointer
    // to a component that may be destroyed before the tap.
    console.RegisterAction(row.name, [run = row.run] {
      if (LunarConsoleCallbacks* callbacks = Get()) run(*callbacks);
    });
  }
}

void LunarConsoleCallbacks::OnDestroy() {
  // A reference to the singleton's own slot, so the assignment below clears it for everyone.
  engine::Ref<LunarConsoleCallbacks>& remembered = engine::Singleton<LunarConsoleCallbacks>::Remembered();
  // A later scene's component has taken the actions over.
  if (remembered && remembered.get() != this) return;
  remembered = nullptr;
  for (const DebugActionRow& row : kDebugConsoleActions) services::DebugConsole::Get().RemoveAction(row.name);
}

void LunarConsoleCallbacks::NextLevel() { core::WorldsData::SetWorldNumber(core::WorldsData::GetWorldNumber() + 1); }

void LunarConsoleCallbacks::PrevLevel() { core::WorldsData::SetWorldNumber(core::WorldsData::GetWorldNumber() - 1); }

// Stops a running test first, so tapping twice leaves one loop and not two competing ones.
void LunarConsoleCallbacks::TestChangeMasterOn() {
  TestChangeMasterOff();
  changeMasterCoroutine_ = StartCoroutine(ChangeMaster());
}

void LunarConsoleCallbacks::TestChangeMasterOff() {
  if (!changeMasterCoroutine_) return;
  StopCoroutine(changeMasterCoroutine_);
  // An empty handle means "not running"; the early return above relies on it.
  changeMasterCoroutine_ = {};
}

// Moves the master role to the next active player once per interval until the room is left. With
// actors 1, 2 and 3 the role goes 1, 2, 3 and back to 1. Leaving during a wait is noticed at the
// top of the next pass.
engine::Routine LunarConsoleCallbacks::ChangeMaster() {
  while (true) {
    if (!realtime::RealtimeClient::Get().inRoom()) {
      // The loop ends by itself here, without TestChangeMasterOff, so it has to drop the handle
      // itself.
      changeMasterCoroutine_ = {};
      co_return;
    }
    co_await engine::WaitForSeconds{kMasterChangeInterval};
    // Fetched anew after the wait, so no reference is held across the suspension.
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.SendOutgoingCommands();
    const std::int32_t next = NextAfterMaster(client);
    // 0 means there is nobody to hand over to; the loop carries on and tries again after the next
    // interval.
    if (next != 0) {
      engine::Log::Info("LunarConsoleCallbacks: the master becomes " + std::to_string(next));
      // Only the master hands the role over; anyone else asks over the master it knows.
      if (client.isMasterClient()) {
        client.SetMasterClient(next);
      } else {
        client.RequestMasterClient(next);
      }
    }
    // Flushes the role change at once, so it doesn't sit in the queue through the next wait.
    client.SendOutgoingCommands();
  }
}

// Asks for the role for this device. Outside a room, or when it is already the master, there is
// nothing to ask.
void LunarConsoleCallbacks::GetMaster() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom() || client.isMasterClient()) return;
  client.RequestMasterClient(client.localActorNumber());
}

// Replaces the hero's base skill power and does not add to it, so repeated taps give the same
// result. The int converts to float exactly up to 16777216, well above the 100000 the action
// passes.
void LunarConsoleCallbacks::SetDamage(int value) {
  engine::GameObject* hero = ConsoleHero();
  player::PlayerParams* params = hero ? player::PlayerParams::GetPlayerParams(hero) : nullptr;
  if (!params) return;
  params->skillPower.baseValue = static_cast<float>(value);
  // The base was written directly, so this must follow for the full value to take it in.
  params->skillPower.UpdateFullVal();
}

void LunarConsoleCallbacks::ImmortalOn() {
  engine::GameObject* hero = ConsoleHero();
  if (auto* health = hero ? player::PlayerHealth::GetPlayerHealth(hero) : nullptr) health->SetCheatImmortal(true);
}

void LunarConsoleCallbacks::ImmortalOff() {
  engine::GameObject* hero = ConsoleHero();
  if (auto* health = hero ? player::PlayerHealth::GetPlayerHealth(hero) : nullptr) health->SetCheatImmortal(false);
}

void LunarConsoleCallbacks::ShowMasterStar() { player::PlayerHealth::SetMasterStarVisible(true); }

void LunarConsoleCallbacks::ConnectToBestCloud() {
  if (net::PhotonNetworkManager* network = ConsoleNetwork()) {
    network->ConnectToRegularServers();
  } else {
    ActionNotAvailable("ConnectToBestCloud");
  }
}

// Goes to the network manager's test server, while ConnectToBestCloud takes the regular ones.
void LunarConsoleCallbacks::ConnectToEurope() {
  if (net::PhotonNetworkManager* network = ConsoleNetwork()) {
    network->ConnectToTestServer();
  } else {
    ActionNotAvailable("ConnectToEurope");
  }
}

void LunarConsoleCallbacks::SetOnline() {
  if (net::PhotonNetworkManager* network = ConsoleNetwork()) {
    network->UseMultiplayer(true);
  } else {
    ActionNotAvailable("SetOnline");
  }
}

void LunarConsoleCallbacks::SetOffline() {
  if (net::PhotonNetworkManager* network = ConsoleNetwork()) {
    network->UseMultiplayer(false);
  } else {
    ActionNotAvailable("SetOffline");
  }
}

void LunarConsoleCallbacks::Ping() {
  if (net::PhotonNetworkManager* network = ConsoleNetwork()) {
    network->ShowPing();
  } else {
    ActionNotAvailable("Ping");
  }
}

void LunarConsoleCallbacks::ToggleFPSAndPing() { ConsoleBus().GetEvent<net::ToggleFPSPingEvent>().Publish(); }

// The flag in ConsoleTokens picks the kind: false for simple tokens, true for gold ones. Both
// kinds travel in the same event, so a subscriber has to read the flag.
void LunarConsoleCallbacks::AddSimpleTokens(int count) {
  ConsoleBus().GetEvent<shop::AddTokensFromConsoleEvent>().Publish(shop::ConsoleTokens{false, count});
}

void LunarConsoleCallbacks::AddGoldTokens(int count) {
  ConsoleBus().GetEvent<shop::AddTokensFromConsoleEvent>().Publish(shop::ConsoleTokens{true, count});
}

void LunarConsoleCallbacks::AddEnergy(int value) {
  if (backend::Energy* energy = engine::Singleton<backend::Energy>::Get()) {
    energy->AddEnergy(value);
  } else {
    ActionNotAvailable("AddEnergy");
  }
}

void LunarConsoleCallbacks::AddCrytals(int count) {
  // The string goes along as a label for the grant; UpdateCrystals comes second so that it runs
  // with the new amount already added.
  shop::Crystals::AddEarned(count, "cheat_panel");
  shop::Crystals::UpdateCrystals();
}

void LunarConsoleCallbacks::GetGold(int count) { shop::Gold::Add(count); }

// Feeds the Experience component on the current hero, so it needs a hero in the run; AddAccountExp
// goes through the cheat panel instead.
void LunarConsoleCallbacks::GetAccountExperience(int value) {
  engine::GameObject* hero = ConsoleHero();
  if (auto* experience = hero ? hero->GetComponent<player::Experience>() : nullptr) experience->AddExperience(value);
}

// The developer panel grants no account experience yet.
void LunarConsoleCallbacks::AddAccountExp(float value) {
  if (CheatPanel* panel = CheatPanel::Get()) {
    panel->AddAccountExp(value);
  } else {
    ActionNotAvailable("AddAccountExp");
  }
}

// SetAllKeys takes a total and not a difference, hence the read first: 4 keys become 5.
void LunarConsoleCallbacks::AddKey() { player::KeysController::SetAllKeys(player::KeysController::GetAllKeys() + 1); }

void LunarConsoleCallbacks::ShowMobsInRoom() {
  if (const mobs::RoomMobsManager* registry = engine::Singleton<mobs::RoomMobsManager>::Get()) registry->ShowMobsInRoom();
}

void LunarConsoleCallbacks::SetCommonModel() { core::HeroModels::SetModelName("common 1"); }

void LunarConsoleCallbacks::SetDefaultModel() { core::HeroModels::SetModelName("no costume"); }

void LunarConsoleCallbacks::SetRareModel() { core::HeroModels::SetModelName("rare 1"); }

// Wipes all device settings, the text console's saved history among them, and then quits, so the
// game does not play on with values it read before the wipe.
void LunarConsoleCallbacks::ResetPlayerPrefs() {
  engine::DeviceSettings::DeleteAll();
  engine::Application::Quit();
}

void LunarConsoleCallbacks::PassTutor() {
  if (CheatPanel* panel = CheatPanel::Get()) {
    panel->PassTutor();
  } else {
    ActionNotAvailable("PassTutor");
  }
}

}  // namespace devtools

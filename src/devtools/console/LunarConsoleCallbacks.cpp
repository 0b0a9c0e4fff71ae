#include "src/devtools/console/LunarConsoleCallbacks.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "services/DebugConsole.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"

namespace devtools {

namespace {
// The debug console's damage action.
constexpr int kDamageAction = 100000;
constexpr const char* kActions[] = {"NextLevel", "PrevLevel", "SetDamage", "ImmortalOn", "ImmortalOff"};
}  // namespace

LunarConsoleCallbacks* LunarConsoleCallbacks::Get() { return engine::Singleton<LunarConsoleCallbacks>::Get(); }

void LunarConsoleCallbacks::Awake() {
  engine::Singleton<LunarConsoleCallbacks>::Remembered() = this;
  if (!DeveloperSetting::IsOn()) return;
  services::DebugConsole& console = services::DebugConsole::Get();
  console.RegisterAction("NextLevel", [this] { NextLevel(); });
  console.RegisterAction("PrevLevel", [this] { PrevLevel(); });
  console.RegisterAction("SetDamage", [this] { SetDamage(kDamageAction); });
  console.RegisterAction("ImmortalOn", [this] { ImmortalOn(); });
  console.RegisterAction("ImmortalOff", [this] { ImmortalOff(); });
}

void LunarConsoleCallbacks::OnDestroy() {
  for (const char* name : kActions) services::DebugConsole::Get().RemoveAction(name);
}

void LunarConsoleCallbacks::NextLevel() { core::WorldsData::SetWorldNumber(core::WorldsData::GetWorldNumber() + 1); }

void LunarConsoleCallbacks::PrevLevel() { core::WorldsData::SetWorldNumber(core::WorldsData::GetWorldNumber() - 1); }

void LunarConsoleCallbacks::SetDamage(int value) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  player::PlayerParams* params = hero ? player::PlayerParams::GetPlayerParams(hero) : nullptr;
  if (!params) return;
  params->skillPower.baseValue = static_cast<float>(value);
  params->skillPower.UpdateFullVal();
}

void LunarConsoleCallbacks::ImmortalOn() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (auto* health = hero ? player::PlayerHealth::GetPlayerHealth(hero) : nullptr) health->SetCheatImmortal(true);
}

void LunarConsoleCallbacks::ImmortalOff() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (auto* health = hero ? player::PlayerHealth::GetPlayerHealth(hero) : nullptr) health->SetCheatImmortal(false);
}

}  // namespace devtools

/*
 * Times the four-finger hold on each frame and asks the debug console to show once it has lasted
 * long enough. The list of allowed devices is read once at Awake, and an Update with too few
 * fingers or another device sets the held time back to zero.
 */
#include "src/devtools/console/LunarConsoleShow.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "services/DebugConsole.h"
#include "services/DebugConsoleDevices.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/LunarConsoleCallbacks.h"

namespace devtools {

void LunarConsoleShow::Awake() { deviceIds_ = services::DebugConsoleDevices::Allowed(); }

void LunarConsoleShow::Update() {
  const std::string& device = engine::Device::Get().uniqueIdentifier();
  if (engine::Input::touchCount() < kFingers || std::find(deviceIds_.begin(), deviceIds_.end(), device) == deviceIds_.end()) {
    totalTime_ = 0;
    return;
  }
  // The sum is tested before this frame's time is added: at 0.25 s a frame the tests see 0, 0.25,
  // 0.5, 0.75 and 1.0, so the fifth frame opens the console.
  if (totalTime_ >= kHoldTime) services::DebugConsole::Get().Show();
  // Real time: the gesture opens the console in a paused game too.
  totalTime_ += engine::Time::unscaledDeltaTime();
}

void AddDebugConsoleTools() {
  if (!DeveloperSetting::IsOn()) return;
  engine::GameObject& tools = engine::GameObject::Create("LunarConsole");
  tools.AddComponent<LunarConsoleCallbacks>();
  tools.AddComponent<LunarConsoleShow>();
}

}  // namespace devtools

/*
 * Keeps a table of action-to-key bindings per client and answers, by action name, whether the
 * bound key is held, pressed or released. Instance loads the authored table on first use, but the
 * keys kept in the device settings replace the authored ones only once InitInput has run. SetKey
 * changes the table, the device settings and ZiviRedirExtension together. The static queries read
 * the table on each call, so a new binding counts from the next query on.
 */
#include "src/settings/options/bl_Input.h"

#include <optional>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "src/settings/options/ZiviRedirExtension.h"

namespace settings {
namespace {

struct InputSlot {
  std::optional<bl_Input> asset;
};

// The action "Up" is kept under "Key.Up"; renaming an action in the data file therefore leaves its
// stored key behind.
std::string StoreKey(std::string_view function) { return std::string(bl_Input::kKeyPrefix) + std::string(function); }

// The stored key code, none when the key holds something that is no key code.
std::optional<engine::KeyCode> StoredKey(const std::string& key) {
  const int stored = engine::DeviceSettings::GetInt(key, -1);
  // The range is checked before the cast: -1, the answer for a missing entry, gives none, and so
  // does a code equal to Count or above it.
  if (stored < 0 || stored >= static_cast<int>(engine::KeyCode::Count)) return std::nullopt;
  return static_cast<engine::KeyCode>(stored);
}

float Axis(std::string_view positive, std::string_view negative) {
  const bool first = bl_Input::GetKey(positive);
  const bool second = bl_Input::GetKey(negative);
  if (first && second) return 0.5f;
  if (first) return 1;
  if (second) return -1;
  return 0;
}

// Without a table the && stops before read is called. An unknown action arrives as KeyCode::None,
// which is why the lambdas passed in test for None before they ask engine::Input.
template <class Read>
bool ReadKey(std::string_view function, Read read) {
  const bl_Input* input = bl_Input::Instance();
  return input && read(input->GetKeyCode(function));
}

}  // namespace

bl_Input* bl_Input::Instance() {
  InputSlot& slot = engine::ClientStatic<InputSlot>();
  // The slot stays empty when Load throws, so each later call tries the file again, and logs
  // again, until one succeeds.
  if (!slot.asset) {
    engine::Log::Info("Get Input");
    try {
      slot.asset = engine::DataAssets::Load<bl_Input>(kAsset);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Key bindings not read, no key is bound: ") + error.what());
      return nullptr;
    }
  }
  return &*slot.asset;
}

void bl_Input::InitInput() {
  for (bl_KeyInfo& info : AllKeys_) {
    const std::string key = StoreKey(info.Function);
    // HasKey separates the two cases that StoredKey answers alike: a missing entry is filled in
    // silently, an out-of-range one is logged before it is overwritten.
    if (!engine::DeviceSettings::HasKey(key)) {
      engine::DeviceSettings::SetInt(key, static_cast<int>(info.Key));
    } else if (const std::optional<engine::KeyCode> stored = StoredKey(key)) {
      info.Key = *stored;
    } else {
      engine::Log::Error("The stored " + key + " is no key; the default " + engine::KeyCodeName(info.Key) +
                         " is kept");
      engine::DeviceSettings::SetInt(key, static_cast<int>(info.Key));
    }
    // Runs after info.Key is settled in each of the three branches, so authored keys are handed
    // over as well as stored ones.
    ZiviRedirExtension::RebindKey(info.Function, info.Key);
  }
}

// Deletes the device entries only. The table in memory keeps its current keys, and InitInput on
// that same table would store them again.
void bl_Input::ResetPrefs() const {
  for (const bl_KeyInfo& info : AllKeys_) engine::DeviceSettings::DeleteKey(StoreKey(info.Function));
}

const bl_KeyInfo* bl_Input::Find(std::string_view function) const {
  for (const bl_KeyInfo& info : AllKeys_) {
    if (info.Function == function) return &info;
  }
  return nullptr;
}

engine::KeyCode bl_Input::GetKeyCode(std::string_view function) const {
  if (const bl_KeyInfo* info = Find(function)) return info->Key;
  engine::Log::Error("Key for " + std::string(function) + " is not setup.");
  return engine::KeyCode::None;
}

// Does not ask whether another action already has the key; a caller that wants unique keys checks
// isKeyUsed first, as bl_KeyOptionsUI does.
bool bl_Input::SetKey(std::string_view function, engine::KeyCode key) {
  for (bl_KeyInfo& info : AllKeys_) {
    if (info.Function != function) continue;
    info.Key = key;
    engine::DeviceSettings::SetInt(StoreKey(function), static_cast<int>(key));
    ZiviRedirExtension::RebindKey(function, key);
    engine::Log::Info("Done, replace key function: " + info.Function + " with " + engine::KeyCodeName(key) +
                      " key.");
    return true;
  }
  engine::Log::Error("Function " + std::string(function) + " is not setup.");
  return false;
}

// Looks at all bindings, including that of the action being rebound, so the caller has to exempt
// that action's own key.
bool bl_Input::isKeyUsed(engine::KeyCode key) const {
  for (const bl_KeyInfo& info : AllKeys_) {
    if (info.Key == key) return true;
  }
  return false;
}

bool bl_Input::GetKey(std::string_view function) {
  return ReadKey(function, [](engine::KeyCode k) { return k != engine::KeyCode::None && engine::Input::GetKey(k); });
}

bool bl_Input::GetKeyDown(std::string_view function) {
  return ReadKey(function,
                 [](engine::KeyCode k) { return k != engine::KeyCode::None && engine::Input::GetKeyDown(k); });
}

bool bl_Input::GetKeyUp(std::string_view function) {
  return ReadKey(function, [](engine::KeyCode k) { return k != engine::KeyCode::None && engine::Input::GetKeyUp(k); });
}

float bl_Input::VerticalAxis() { return Axis("Up", "Down"); }
float bl_Input::HorizontalAxis() { return Axis("Right", "Left"); }

}  // namespace settings

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/input/KeyCode.h"
#include "src/settings/options/bl_KeyInfo.h"

namespace settings {

// The player's key bindings: the authored defaults (data/settings/InputManager.json), each kept on
// the device under "Key." plus the action's name.
class bl_Input {
 public:
  static constexpr std::string_view kAsset = "settings/InputManager.json";
  static constexpr std::string_view kKeyPrefix = "Key.";

  // The current client's bindings, loaded on first use; null (logged) while the file cannot be read.
  static bl_Input* Instance();

  // Takes every stored key, or stores the authored one where none (or an unreadable one) is kept,
  // and hands each binding to the input manager.
  void InitInput();
  void ResetPrefs() const;
  // KeyCode::None (logged) for an action that is not set up.
  engine::KeyCode GetKeyCode(std::string_view function) const;
  // False (logged) for an action that is not set up.
  bool SetKey(std::string_view function, engine::KeyCode key);
  bool isKeyUsed(engine::KeyCode key) const;
  const std::vector<bl_KeyInfo>& AllKeys() const { return AllKeys_; }

  // Whether the action's key is held, went down or went up this frame; false without bindings.
  static bool GetKey(std::string_view function);
  static bool GetKeyDown(std::string_view function);
  static bool GetKeyUp(std::string_view function);
  // 1 for "Up" ("Right") alone, -1 for "Down" ("Left") alone, 0.5 for both, 0 for neither.
  static float VerticalAxis();
  static float HorizontalAxis();

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("AllKeys", &bl_Input::AllKeys_)}; }

 private:
  const bl_KeyInfo* Find(std::string_view function) const;

  std::vector<bl_KeyInfo> AllKeys_;
};

}  // namespace settings

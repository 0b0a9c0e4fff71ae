/*
 * Turns key names in data files into key codes.
 */
#include "src/settings/options/bl_KeyInfo.h"

#include "engine/DataAssets.h"

namespace settings {

engine::KeyCode ReadKeyCode(const engine::DataReader& reader) {
  const std::string name = reader.As<std::string>();
  const engine::KeyCode key = engine::KeyCodeFromName(name);
  // An unknown name also comes back as None, so only the literal text "None" may pass with that
  // result.
  if (key == engine::KeyCode::None && name != "None") reader.Fail("\"" + name + "\" is not a key");
  return key;
}

}  // namespace settings

#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "engine/input/KeyCode.h"

namespace engine {
class DataReader;
}

namespace settings {

// A key code from its enumerator's name ("Space"); an unknown name fails the data file.
engine::KeyCode ReadKeyCode(const engine::DataReader& reader);

// One rebindable action: its name, its key and the term naming it to the player.
struct bl_KeyInfo {
  std::string Function = "None";
  engine::KeyCode Key = engine::KeyCode::None;
  std::string Description;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("Function", &bl_KeyInfo::Function),
                              engine::Req("Key", &bl_KeyInfo::Key, &ReadKeyCode),
                              engine::Req("Description", &bl_KeyInfo::Description)};
  }
};

}  // namespace settings

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/SpriteStyles.h"
#include "src/ui/gamepad/GamepadKeyUIController.h"

namespace {

// Every sprite the data names, in the layouts and in the fields the game sets images from, has a
// style in ui/Sprites.json: none is drawn as a plain box for want of one.
TEST(SpriteStylesCoverageTest, EverySpriteTheDataNamesHasAStyle) {
  std::vector<std::string> errors;
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  const engine::SpriteStyles& styles = engine::DataAssets::Load<engine::SpriteStyles>("ui/Sprites.json");
  engine::Log::RemoveListener(listener);
  for (const std::string& e : errors) ADD_FAILURE() << e;

  // "sprite" is the layouts' image field and the templates'; the others name the icons panels show.
  const std::set<std::string> fields = {"sprite",       "icon",          "Icon",          "typeIcon",
                                        "productIcon",  "mapImage",      "characterIcon", "battlePassIcon",
                                        "levelImage",   "openIcon",      "closeIcon",     "battlePassButtonIcon",
                                        "traitImage",   "resourceIcon",  "buffIcon",      "heroModel",
                                        "mapChunk",     "fogChunk"};
  std::map<std::string, int> seen;
  std::map<std::string, std::set<std::string>> uncovered;  // sprite: the files naming it
  const auto walk = [&](const std::string& file, const engine::Json& node, auto& self) -> void {
    if (node.is_array()) {
      for (const auto& element : node) self(file, element, self);
      return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
      if (fields.contains(key)) {
        for (const engine::Json& name : value.is_array() ? value : engine::Json::array({value})) {
          if (!name.is_string() || name.get<std::string>().empty()) continue;
          ++seen[key];
          if (!styles.Find(name.get<std::string>())) uncovered[name.get<std::string>()].insert(file);
        }
      }
      self(file, value, self);
    }
  };
  const std::filesystem::path root = engine::DataAssets::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    if (file.starts_with("loc/") || file == "ui/Sprites.json") continue;
    walk(file, engine::DataAssets::LoadJson(file), walk);
  }
  // A field renamed in the data would leave nothing to check.
  for (const std::string& field : fields) EXPECT_GT(seen[field], 0) << "no data file names a " << field;
  std::string list;
  for (const auto& [sprite, files] : uncovered) list += "\n  " + sprite + " (" + *files.begin() + ")";
  EXPECT_TRUE(uncovered.empty()) << uncovered.size() << " sprites have no style in ui/Sprites.json:" << list;
}

// A pad key's glyph is named in the layouts by its Xbox sprite and drawn for a PlayStation pad by
// its partner: both have their own entry, not a pattern's stand-in.
TEST(SpriteStylesCoverageTest, EveryPadKeyOfTheLayoutsHasAGlyphOfBothPadFamilies) {
  std::set<std::string> entries;
  const engine::Json sprites = engine::DataAssets::LoadJson("ui/Sprites.json");
  for (const engine::Json& style : sprites.at("styles")) {
    entries.insert(style.value("sprite", ""));
  }
  const std::string xbox = ui::GamepadKeyUIController::kXboxPrefix;
  std::set<std::string> keys;
  const auto walk = [&](const engine::Json& node, auto& self) -> void {
    if (node.is_string() && node.get<std::string>().starts_with(xbox)) keys.insert(node.get<std::string>().substr(xbox.size()));
    if (node.is_array() || node.is_object()) {
      for (const auto& element : node) self(element, self);
    }
  };
  for (const auto& entry : std::filesystem::directory_iterator(engine::DataAssets::Root() / "ui")) {
    if (entry.path().extension() == ".json" && entry.path().filename() != "Sprites.json") {
      walk(engine::DataAssets::LoadJson("ui/" + entry.path().filename().string()), walk);
    }
  }
  EXPECT_GE(keys.size(), 7u) << "the pad's help names its keys";
  for (const std::string& key : keys) {
    EXPECT_TRUE(entries.contains(xbox + key)) << key;
    EXPECT_TRUE(entries.contains(ui::GamepadKeyUIController::kPlayStationPrefix + key)) << key;
  }
}

}  // namespace

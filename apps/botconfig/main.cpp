// The designers' bot configuration tools: each sub-command runs one tool's action over the shipped
// catalogues (GAME_DATA_DIR, else the source tree's data/). Generated texts go to standard output,
// reports to the engine log.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Rng.h"
#include "src/bots/BotConfigsReader.h"
#include "src/bots/tools/BotBehaviorGenerator.h"
#include "src/bots/tools/BotConfigChanger.h"
#include "src/bots/tools/BotConfigGenerator.h"
#include "src/core/data/ItemsMap.h"
#include "src/player/roster/HeroesConfigs.h"

namespace {

const char* kUsage =
    "usage: botconfig COMMAND [OPTIONS]\n"
    "  generateBotConfig --hero NAME [--chance X] [--hero-level N] [--perk1-level N] [--perk2-level N]\n"
    "                    [--SLOT-quality QUALITY] [--SLOT-level N] ... [--seed N]\n"
    "      one bot configuration with an item drawn per slot of that quality; its stats to the log\n"
    "  generateBehaviorConfig [--boss1] [--boss2] [--boss3] [--jinn1] [--jinn2] [--jinn3] [--seed N]\n"
    "      one bot behaviour with drawn levels\n"
    "  showHeroConfig --hero NAME [--hero-level N] [--SLOT ITEM] [--SLOT-level N] ...\n"
    "      the stats of the hero wearing the items, to the log\n"
    "  showAVGHeroesStats [--configs FILE] [--map N]\n"
    "      health and damage of a world's configurations and their means, to the log\n"
    "  changeSkinChances [--configs FILE]\n"
    "      the configurations with the skin chances turned down\n"
    "SLOT is weapon, chest, ring, ring2, earring or necklace; QUALITY common, rare, epic, gold,\n"
    "legendary or none. FILE defaults to the shipped bot configurations.\n";

// The options that stand alone. Parse looks here before it takes the next word as a value, so a
// flag left out of this list would swallow its neighbour: --boss1 --boss2 would become one key
// with the value --boss2.
const char* kFlags[] = {"--boss1", "--boss2", "--boss3", "--jinn1", "--jinn2", "--jinn3"};

// One command line, still as text; turning a value into a number, quality or hero name is left to
// the command that asks for it. A non-empty error makes main end the program before Run is called.
struct Options {
  std::string command;
  std::map<std::string, std::string> values;  // "--key" -> value; flags -> ""
  std::string error;

  bool Has(const std::string& key) const { return values.count(key) > 0; }
  std::string Text(const std::string& key, std::string fallback = {}) const {
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
};

// Splits the words without knowing which options a command takes. For generateBehaviorConfig
// --boss1 --seed 7 it stores --boss1 with an empty text and --seed with 7. A key given twice keeps
// its last value, and the loop goes on after an error, so the last error is the one reported.
Options Parse(int argc, char** argv) {
  Options options;
  if (argc < 2) {
    options.error = "no command";
    return options;
  }
  options.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string key = argv[i];
    if (key.rfind("--", 0) != 0) {
      options.error = "unexpected argument " + key;
    } else if (std::find(std::begin(kFlags), std::end(kFlags), key) != std::end(kFlags)) {
      options.values[key] = "";
    } else if (i + 1 < argc) {
      // The value is taken whatever it looks like, so a negative number passes. Advancing i here
      // keeps it from being read as a key in the next turn.
      options.values[key] = argv[++i];
    } else {
      options.error = key + " needs a value";
    }
  }
  return options;
}

// Values the tools cannot take end the program with the usage.
[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "botconfig: " << message << "\n" << kUsage;
  std::exit(2);
}

// The fallback's type decides what is parsed: 1.0f asks for a float, 0 for an int. Extraction must
// succeed and also reach the end of the text, so 12 passes, while 12x, 1.5 for an int and a number
// too large for the type end in Fail.
template <class T>
T Number(const Options& options, const std::string& key, T fallback) {
  if (!options.Has(key)) return fallback;
  const std::string text = options.Text(key);
  std::istringstream in(text);
  T value{};
  if (!(in >> value) || !in.eof()) Fail(key + " takes a number, not \"" + text + "\"");
  return value;
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes as they are on disk, without line-end translation. An empty file
  // is no error here and gives an empty text.
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("can't read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ConfigsText(const Options& options) {
  return ReadFile(options.Text("--configs", (engine::DataAssets::Root() / bots::BotConfigsReader::kConfigsFile).string()));
}

// Without --seed the low 32 bits of the clock's tick count are used, so runs differ; a given seed
// starts the generator from the same number each time.
engine::Rng SeededRng(const Options& options) {
  const auto now = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return engine::Rng(Number<std::uint32_t>(options, "--seed", now));
}

std::string Hero(const Options& options, const player::HeroesConfigs& heroes) {
  const std::string hero = options.Text("--hero", "tkMage");
  if (!heroes.GetHeroConfig(hero)) Fail("no hero is called " + hero);
  return hero;
}

core::ItemQuality Quality(const Options& options, const std::string& key) {
  // The quality reader takes JSON, so the option's text is wrapped as a JSON string and the
  // command line accepts the same names as that reader.
  const engine::Json name = options.Text(key, "none");
  try {
    return core::ReadItemQuality(engine::DataReader(name, "command line", key));
  } catch (const engine::DataError&) {
    // Caught here because main reports a DataError as unreadable shipped data, while this mistake
    // is in the option.
    Fail(key + " is not an item quality: " + name.get<std::string>());
  }
}

// Returns the exit status. The catalogues are fetched before the command is looked at, and a
// DataError from here on is left to main.
int Run(const Options& options) {
  const player::HeroesConfigs& heroes = player::HeroesConfigs::Get();
  const core::ItemsMap& items = core::ItemsMap::Get();
  if (options.command == "generateBotConfig") {
    bots::BotConfigGenerator tool;
    tool.hero = Hero(options, heroes);
    tool.configChance = Number(options, "--chance", 1.0f);
    tool.heroLevel = Number(options, "--hero-level", 0);
    tool.perk1Level = Number(options, "--perk1-level", 0);
    tool.perk2Level = Number(options, "--perk2-level", 0);
    // The option names are built from the slot's own name, ring2 giving --ring2-quality and
    // --ring2-level. A slot that is not mentioned gets quality none and level 0.
    for (bots::BotToolSlot slot : bots::kBotToolSlots) {
      const std::string name = std::string("--") + bots::SlotName(slot);
      tool.qualities[bots::SlotIndex(slot)] = Quality(options, name + "-quality");
      tool.levels[bots::SlotIndex(slot)] = Number(options, name + "-level", 0);
    }
    engine::Rng rng = SeededRng(options);
    tool.GenerateBotConfig(rng, heroes, items);
    std::cout << tool.itemsJson << "\n";
    return 0;
  }
  if (options.command == "generateBehaviorConfig") {
    bots::BotBehaviorGenerator tool;
    tool.boss1 = options.Has("--boss1");
    tool.boss2 = options.Has("--boss2");
    tool.boss3 = options.Has("--boss3");
    tool.jinn1 = options.Has("--jinn1");
    tool.jinn2 = options.Has("--jinn2");
    tool.jinn3 = options.Has("--jinn3");
    engine::Rng rng = SeededRng(options);
    tool.GenerateBehaviorConfig(rng);
    std::cout << tool.json << "\n";
    return 0;
  }
  // The remaining commands share one tool: option selects its action, and each branch fills the
  // fields it has arguments for.
  bots::BotConfigChanger tool;
  if (options.command == "showHeroConfig") {
    tool.option = bots::BotConfigChangerOption::showHeroConfig;
    tool.hero = Hero(options, heroes);
    tool.heroLevel = Number(options, "--hero-level", 0);
    for (bots::BotToolSlot slot : bots::kBotToolSlots) {
      const std::string name = std::string("--") + bots::SlotName(slot);
      tool.names[bots::SlotIndex(slot)] = options.Text(name);
      tool.levels[bots::SlotIndex(slot)] = Number(options, name + "-level", 0);
    }
  } else if (options.command == "showAVGHeroesStats") {
    tool.option = bots::BotConfigChangerOption::showAVGHeroesStats;
    tool.heroesConfigsList = ConfigsText(options);
    tool.mapNumber = Number(options, "--map", 0);
  } else if (options.command == "changeSkinChances") {
    tool.option = bots::BotConfigChangerOption::changeSkinChances;
    tool.config = ConfigsText(options);
  } else {
    // Fail does not return, so the tool cannot run without an option chosen above.
    Fail("unknown command " + options.command);
  }
  if (!tool.Run(heroes, items)) return 1;
  if (tool.option == bots::BotConfigChangerOption::changeSkinChances) std::cout << tool.fixedConfig << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  // Asked before the error check, so a help request followed by a stray word still prints the
  // usage and ends with 0.
  if (options.command == "--help" || options.command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (!options.error.empty()) Fail(options.error);
  try {
    return Run(options);
  } catch (const engine::DataError& error) {
    std::cerr << "botconfig: the shipped data can't be read: " << error.what() << "\n";
    return 1;
  }
}

#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldTable.h"
#include "engine/Ref.h"
#include "src/core/data/stored/MobsSpawnList.h"

namespace core {
struct BossList;
}
namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace devtools {

// What the playground page offers, from its data file: the boss lists of the eight boss levels and
// the spawn lists of each level number, by name, and the page's own list of test packs.
struct PlaygroundLists {
  std::vector<std::string> bossesLists;
  std::vector<std::string> mobsSpawnLists;
  core::MobsSpawnList testSpawnersList;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("bossesLists", &PlaygroundLists::bossesLists),
        engine::Req("mobsSpawnLists", &PlaygroundLists::mobsSpawnLists),
        engine::Req("testSpawnersList", &PlaygroundLists::testSpawnersList),
    };
  }
};

// The cheat panel's playground page: starts the playground and, once it is loaded, calls up any
// mob pack or boss of the game next to the hero. Its main window leads to one window of spawner
// buttons per level number, one of test packs and one of bosses per boss level.
class PlaygroundPanel final : public engine::Component {
 public:
  static constexpr const char* kDataFile = "devtools/Playground.json";
  static constexpr const char* kButtonTemplate = "PlaygroundButton";
  static constexpr const char* kWindowTemplate = "PlaygroundWindow";
  static constexpr int kBossLevels = 8;

  static void BindWidgets(engine::WidgetTable& t);

  // Reads the lists (a file that does not read leaves the windows empty) and builds the windows
  // with their buttons.
  void Awake() override;
  void OnDestroy() override;

  void LoadLevel();
  // Window n of the level numbers' spawner windows.
  void OpenMobs(int n);
  void OpentestMobs();
  // Boss level 1 to 8.
  void OpenBosses(int level);
  void Back();
  // The playground's next boss: entry number of boss level 1 to 8.
  void SetBossLevel(int level, int number);
  void InstSpawner(int levelNumber, int spawnerNumber);
  void InstTestSpawner(int spawnerNumber);
  void ResetBossCd();
  void SetAdventure();
  void SetHard();

  engine::GameObject* mainContent() const { return mainContent_.get(); }
  engine::GameObject* curWindow() const { return curWindow_.get(); }
  engine::GameObject* mobsSpawners(int n) const;
  engine::GameObject* testSpawners() const { return testSpawners_.get(); }
  engine::GameObject* bosses(int level) const;

  // A window's spawner or boss buttons are the children of its "Content".
  static constexpr std::string_view kWindowContent = "Content";

 private:
  void ReadLists();
  engine::GameObject* MakeWindow();
  engine::GameObject* AddButton(engine::GameObject* window, const std::string& label, std::function<void()> action);
  void Show(engine::GameObject* window);
  // The numbered window buttons of the main window, again in the current language.
  void Relabel();
  // The label of a spawner button: its wave's name, else its mob's.
  static std::string SpawnerLabel(const core::MobSpawnData& entry);

  engine::Ref<engine::GameObject> mainContent_;
  engine::Ref<engine::GameObject> mainButtons_;
  engine::Ref<engine::GameObject> windows_;
  engine::Ref<engine::GameObject> curWindow_;
  engine::Ref<engine::GameObject> testSpawners_;
  std::array<engine::Ref<engine::GameObject>, kBossLevels> bosses_;
  std::vector<engine::Ref<engine::GameObject>> mobsSpawners_;

  std::array<const core::BossList*, kBossLevels> bossesLists_{};
  std::vector<const core::MobsSpawnList*> mobsSpawnLists_;
  core::MobsSpawnList testSpawnersList_;

  struct Numbered {
    engine::Ref<engine::GameObject> button;
    const char* term;
    int number;
  };
  std::vector<Numbered> numbered_;
  std::uint64_t languageListener_ = 0;
};

}  // namespace devtools

/*
 * Builds the playground page from its data file and turns its clicks into calls on the loaded
 * playground level. Awake reads the lists, makes one hidden window per boss level, per spawn list
 * and for the test packs, and fills them with buttons that carry their indices. Show and Back keep
 * at most one of these windows open in place of the main content. The boss, spawner and mode
 * actions look the level up at each click and do nothing while none is loaded; only LoadLevel
 * works without it.
 */
#include "src/devtools/playground/PlaygroundPanel.h"

#include <utility>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/BossList.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/devtools/playground/PlaygroundLevel.h"
#include "src/run/GameStartController.h"

namespace devtools {

namespace {
constexpr const char* kBossesTerm = "tkPlaygroundBossesN";
constexpr const char* kMobsTerm = "tkPlaygroundMobsN";

// "Bosses {0}" and the like, with the 1-based number in.
std::string NumberedText(std::string_view term, int number) {
  std::string text = engine::Localization::Translate(term);
  engine::Localization::ReplaceAll(text, "{0}", std::to_string(number));
  return text;
}

// A missing button, "Label" child or text component is passed over, so the result of AddButton can
// be handed in without a check.
void SetLabel(engine::GameObject* button, const std::string& label) {
  engine::Transform* text = button ? engine::Layouts::Find(button, "Label") : nullptr;
  if (auto* shown = text ? text->GetComponent<engine::Text>() : nullptr) shown->set_text(label);
}

void Listen(engine::GameObject& button, std::function<void()> action) {
  // Only one of the two components gets the listener, the ClickSource first, so a button that has
  // both does not run its action twice per click.
  if (auto* source = button.GetComponent<engine::ClickSource>()) {
    source->onClick().AddListener(std::move(action));
  } else if (auto* plain = button.GetComponent<engine::Button>()) {
    plain->onClick().AddListener(std::move(action));
  }
}
}  // namespace

void PlaygroundPanel::BindWidgets(engine::WidgetTable& t) {
  using P = PlaygroundPanel;
  t.Widget("MainContent", &P::mainContent_);
  t.Widget("MainContent/Buttons", &P::mainButtons_);
  t.Widget("Windows", &P::windows_);
  t.Click("MainContent/Buttons/LoadLevel", &P::LoadLevel);
  t.Click("MainContent/Buttons/ResetBossCd", &P::ResetBossCd);
  t.Click("MainContent/Buttons/SetAdventure", &P::SetAdventure);
  t.Click("MainContent/Buttons/SetHard", &P::SetHard);
  t.Click("MainContent/Buttons/OpentestMobs", &P::OpentestMobs);
}

void PlaygroundPanel::Awake() {
  // Has to come first: the loops below size and fill the windows from what it reads.
  ReadLists();
  for (int level = 1; level <= kBossLevels; ++level) {
    // The label stays empty here because Relabel writes every numbered one at the end of Awake.
    // The button is recorded with its term and number so that a language change can write it
    // again.
    numbered_.push_back({AddButton(mainButtons_.get(), "", [this, level] { OpenBosses(level); }), kBossesTerm, level});
    engine::GameObject* window = MakeWindow();
    bosses_[static_cast<std::size_t>(level - 1)] = window;
    const core::BossList* list = bossesLists_[static_cast<std::size_t>(level - 1)];
    // A level without a list still keeps its button and its window, which then offers only the way
    // back. The slot of every other level stays the same.
    if (!list) continue;
    for (std::size_t j = 0; j < list->bosses.size(); ++j) {
      // The indices are captured by value, since the loop variables are gone by the time of a
      // click.
      AddButton(window, list->bosses[j].bossPrefab, [this, level, j] { SetBossLevel(level, static_cast<int>(j)); });
    }
  }
  for (std::size_t i = 0; i < mobsSpawnLists_.size(); ++i) {
    const int n = static_cast<int>(i);
    // Lists count from 0 in the code and from 1 on the label: the button of list 0 shows 1 and
    // opens window 0.
    numbered_.push_back({AddButton(mainButtons_.get(), "", [this, n] { OpenMobs(n); }), kMobsTerm, n + 1});
    engine::GameObject* window = MakeWindow();
    // Added even when the window could not be made or the list is missing, so index n means the
    // same list in mobsSpawners_ and mobsSpawnLists_.
    mobsSpawners_.emplace_back(window);
    const core::MobsSpawnList* list = mobsSpawnLists_[i];
    if (!list) continue;
    for (std::size_t j = 0; j < list->mobs.size(); ++j) {
      AddButton(window, SpawnerLabel(list->mobs[j]), [this, n, j] { InstSpawner(n, static_cast<int>(j)); });
    }
  }
  testSpawners_ = MakeWindow();
  for (std::size_t j = 0; j < testSpawnersList_.mobs.size(); ++j) {
    AddButton(testSpawners_.get(), SpawnerLabel(testSpawnersList_.mobs[j]), [this, j] { InstTestSpawner(static_cast<int>(j)); });
  }
  Relabel();
  // The listener holds a reference it can test instead of a bare pointer, so a language change
  // that arrives after the panel is gone does nothing.
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<PlaygroundPanel>(this)] {
    if (self) self->Relabel();
  });
}

void PlaygroundPanel::OnDestroy() {
  // Zero is the value from before Awake subscribed, when there is nothing to take back.
  if (languageListener_ != 0) engine::Localization::LanguageChanged().Unsubscribe(languageListener_);
}

void PlaygroundPanel::Relabel() {
  for (const Numbered& entry : numbered_) SetLabel(entry.button.get(), NumberedText(entry.term, entry.number));
}

void PlaygroundPanel::ReadLists() {
  try {
    const PlaygroundLists& lists = engine::DataAssets::Load<PlaygroundLists>(kDataFile);
    // Stops at the shorter of the two: names past the eighth are ignored, and with five names the
    // levels 6 to 8 keep a null list.
    for (std::size_t i = 0; i < lists.bossesLists.size() && i < bossesLists_.size(); ++i) {
      bossesLists_[i] = core::BossLists::Get().Find(lists.bossesLists[i]);
      if (!bossesLists_[i]) engine::Log::Error("PlaygroundPanel: no boss list \"" + lists.bossesLists[i] + "\"");
    }
    for (const std::string& name : lists.mobsSpawnLists) {
      const core::MobsSpawnList* list = core::MobsSpawnLists::Get().Find(name);
      if (!list) engine::Log::Error("PlaygroundPanel: no spawn list \"" + name + "\"");
      // A name that was not found is stored as null instead of being skipped, because skipping it
      // would move every later list to a lower level number.
      mobsSpawnLists_.push_back(list);
    }
    testSpawnersList_ = lists.testSpawnersList;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("PlaygroundPanel: ") + error.what() + "; the playground offers no packs or bosses");
    // The error can come after some lists were already filled, so all three are emptied and the
    // page never offers half of a file.
    bossesLists_ = {};
    mobsSpawnLists_.clear();
    testSpawnersList_ = {};
  }
}

std::string PlaygroundPanel::SpawnerLabel(const core::MobSpawnData& entry) {
  return entry.wave && !entry.wave->name.empty() ? entry.wave->name : entry.mobPrefab;
}

// Makes a hidden window, under the windows container if it is bound and else under the panel
// itself. Its "Back" child, if there is one, returns to the main content.
engine::GameObject* PlaygroundPanel::MakeWindow() {
  engine::GameObject* window = engine::Layouts::Instantiate(kWindowTemplate, windows_ ? &windows_->transform() : &transform());
  if (!window) return nullptr;
  if (engine::Transform* back = engine::Layouts::Find(window, "Back")) Listen(back->gameObject(), [this] { Back(); });
  window->SetActive(false);
  return window;
}

engine::GameObject* PlaygroundPanel::AddButton(engine::GameObject* window, const std::string& label, std::function<void()> action) {
  if (!window) return nullptr;
  // The main window takes its buttons directly, the others under their "Content" child. A window
  // without that child takes the button itself.
  engine::Transform* content = window == mainButtons_.get() ? &window->transform() : engine::Layouts::Find(window, kWindowContent);
  engine::GameObject* button = engine::Layouts::Instantiate(kButtonTemplate, content ? content : &window->transform());
  if (!button) return nullptr;
  SetLabel(button, label);
  Listen(*button, std::move(action));
  return button;
}

engine::GameObject* PlaygroundPanel::mobsSpawners(int n) const {
  // A number out of range gives null, which Show ignores, so the Open methods pass their argument
  // on unchecked.
  return n >= 0 && n < static_cast<int>(mobsSpawners_.size()) ? mobsSpawners_[static_cast<std::size_t>(n)].get() : nullptr;
}

engine::GameObject* PlaygroundPanel::bosses(int level) const {
  return level >= 1 && level <= kBossLevels ? bosses_[static_cast<std::size_t>(level - 1)].get() : nullptr;
}

void PlaygroundPanel::Show(engine::GameObject* window) {
  // Tested before anything is hidden, so a number without a window leaves the current view as it
  // is.
  if (!window) return;
  // Hiding comes before showing, so opening the window that is already open leaves it visible; the
  // other way round it would end up hidden.
  if (engine::GameObject* shown = curWindow_.get()) shown->SetActive(false);
  if (engine::GameObject* main = mainContent_.get()) main->SetActive(false);
  window->SetActive(true);
  curWindow_ = window;
}

void PlaygroundPanel::Back() {
  if (engine::GameObject* shown = curWindow_.get()) shown->SetActive(false);
  curWindow_ = nullptr;
  if (engine::GameObject* main = mainContent_.get()) main->SetActive(true);
}

void PlaygroundPanel::OpenMobs(int n) { Show(mobsSpawners(n)); }
void PlaygroundPanel::OpentestMobs() { Show(testSpawners_.get()); }
void PlaygroundPanel::OpenBosses(int level) { Show(bosses(level)); }

void PlaygroundPanel::LoadLevel() {
  if (run::GameStartController* start = engine::Singleton<run::GameStartController>::Get()) {
    start->StartPlayground();
  } else {
    engine::Log::Error("PlaygroundPanel: no run start here to load the playground from");
  }
}

void PlaygroundPanel::SetBossLevel(int level, int number) {
  PlaygroundLevel* playground = PlaygroundLevel::Get();
  // Boss levels count from 1 and bosses from 0: level 2 with number 0 is the first boss of
  // bossesLists_[1].
  const core::BossList* list = level >= 1 && level <= kBossLevels ? bossesLists_[static_cast<std::size_t>(level - 1)] : nullptr;
  if (!playground || !list || number < 0 || number >= static_cast<int>(list->bosses.size())) return;
  playground->SetBoss(list->bosses[static_cast<std::size_t>(number)]);
}

void PlaygroundPanel::InstSpawner(int levelNumber, int spawnerNumber) {
  PlaygroundLevel* playground = PlaygroundLevel::Get();
  if (levelNumber < 0 || levelNumber >= static_cast<int>(mobsSpawnLists_.size())) return;
  const core::MobsSpawnList* list = mobsSpawnLists_[static_cast<std::size_t>(levelNumber)];
  // Only the list number is checked here. The level checks the spawner number itself and logs an
  // entry it cannot spawn.
  if (playground && list) playground->InstSpawner(*list, spawnerNumber);
}

void PlaygroundPanel::InstTestSpawner(int spawnerNumber) {
  if (PlaygroundLevel* playground = PlaygroundLevel::Get()) playground->InstSpawner(testSpawnersList_, spawnerNumber);
}

void PlaygroundPanel::ResetBossCd() {
  if (PlaygroundLevel* playground = PlaygroundLevel::Get()) playground->ResetBossCd();
}

void PlaygroundPanel::SetAdventure() {
  if (PlaygroundLevel* playground = PlaygroundLevel::Get()) playground->SetAdventure();
}

void PlaygroundPanel::SetHard() {
  if (PlaygroundLevel* playground = PlaygroundLevel::Get()) playground->SetHard();
}

}  // namespace devtools

/*
 * Builds the menu's strip of world cards and keeps three things in step: the card in front, the
 * stored world of the mode and the run's reward percentage. Start creates the cards once; after
 * that the arrows go through Step, while mode buttons, adventure quests and a newly opened world
 * lock and price the cards again and then call SetCurrentMap. Both routes end in ChooseMap, which
 * records the choice and publishes it. mapNumber_ is the index they share, and canSwinch_ holds
 * the arrows back while a step is still animating.
 */
#include "src/ui/modes/WorldsSelectPanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/modes/MapElement.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/WorldSelectEvents.h"

namespace ui {
namespace {

constexpr const char* kRewardTerm = "tkWillGetReward";

// Callers treat each mode other than hard by the adventure rules, so time mode also reads the
// adventure world and its limits.
bool HardMode() { return run::GameModeController::GetMode() == run::GameModeType::hard; }

// Looks the name up anew on each call, so OnLanguageChange can use it again. An index outside the
// table gives an empty name instead of an out-of-range read.
std::string WorldName(int world) {
  const core::WorldsData& data = core::WorldsData::Get();
  if (world < 0 || world >= static_cast<int>(data.worlds.size())) return {};
  return engine::Localization::Translate(data.worlds[static_cast<std::size_t>(world)].worldName);
}

// A missing key reads as 0, so choosing world 0 before anything was stored writes nothing.
void WriteIfChanged(const char* key, int world) {
  if (backend::NetworkPrefs::GetInt(key, 0) != world) backend::NetworkPrefs::SetInt(key, world);
}

}  // namespace

void WorldsSelectPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Content", &WorldsSelectPanel::content_);
  t.Widget("Content/Line", &WorldsSelectPanel::line_);
  t.Widget("Content/LeftButton", &WorldsSelectPanel::leftButton_);
  t.Widget("Content/RightButton", &WorldsSelectPanel::rightButton_);
  t.Click("Content/LeftButton", &WorldsSelectPanel::OnLeftClick);
  t.Click("Content/RightButton", &WorldsSelectPanel::OnRightClick);
}

int WorldsSelectPanel::GetAdventureModMap() { return backend::NetworkPrefs::GetInt(adventureMapKey, 0); }

void WorldsSelectPanel::SetAdventureModMap(int world) { WriteIfChanged(adventureMapKey, world); }

int WorldsSelectPanel::GetHardModeMap() { return backend::NetworkPrefs::GetInt(hardModeMapKey, 0); }

void WorldsSelectPanel::SetHardModeMap(int world) { WriteIfChanged(hardModeMapKey, world); }

// With five worlds, 7 becomes 4 and -1 becomes 0. The clamp needs at least one world, or its upper
// bound would lie below its lower one.
int WorldsSelectPanel::QuestWorld(int world) {
  const int clamped = std::clamp(world, 0, core::WorldsData::GetWorldsCount() - 1);
  if (clamped != world) engine::Log::Error("A quest's world " + std::to_string(world) + " is no world; world " + std::to_string(clamped) + " instead");
  return clamped;
}

// Six and seven worlds behind the formula goes below nothing; such a world pays nothing instead.
int WorldsSelectPanel::GetRewardVal(int world) {
  // With world 5 reached, world 3 pays 100 - 2 * 20 = 60 and world 0 pays exactly 0. A world ahead
  // of the reached one comes out above 100, such as 120 for world 6.
  return std::max(0, 100 - (core::WorldsData::GetWorldNumber() - world) * 20);
}

int WorldsSelectPanel::GetRewardValHardMode(int world, int hardWorld) {
  // With hard world 4 reached, world 4 pays 120 and world 1 pays 120 - 3 * 20 = 60.
  return std::max(0, 120 - (hardWorld - world) * 20);
}

void WorldsSelectPanel::Awake() {
  // The callback holds a Ref and tests it, so a language change that arrives after the panel is
  // gone does nothing. The id is kept for OnDestroy to unsubscribe with.
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<WorldsSelectPanel>(this)] {
    if (self) self->OnLanguageChange();
  });
  subs_.Add<OnAdventureButtonClickEvent>(this, &WorldsSelectPanel::OnAdventureButtonClick);
  subs_.Add<OnHardModeButtonClickEvent>(this, &WorldsSelectPanel::OnHardModeButtonClick);
  subs_.Add<social::OnGroupResetEvent>(this, &WorldsSelectPanel::UpdateSelectButtons);
  subs_.Add<social::OnMapsInGroupUpdateEvent>(this, &WorldsSelectPanel::UpdateSelectButtons);
  subs_.Add<progression::OnWorldChangedEvent>(this, &WorldsSelectPanel::OnWorldOpened);
  subs_.Add<progression::OnQuestSelectEvent>(this, &WorldsSelectPanel::OnQuestMapSelect);
  // The flag is cleared first so that one unlocked world moves the strip once. The cards are made
  // later, in Start, so OnWorldChanged stores the world now and leaves the strip to a waiting
  // coroutine.
  if (core::WorldsData::CanSwitchToNextMap()) {
    core::WorldsData::SetCanSwitchToNextMap(0);
    OnWorldChanged();
  }
}

void WorldsSelectPanel::OnDestroy() { engine::Localization::LanguageChanged().Unsubscribe(languageListener_); }

// Pulls stored worlds back to what has been reached before FillLevels reads them: a stored 6 with
// world 4 reached becomes 4. For hard mode a stored 0 is left as it is, and a reached value below
// zero counts as world 0.
void WorldsSelectPanel::Start() {
  const int reached = core::WorldsData::GetWorldNumber();
  if (GetAdventureModMap() > reached) SetAdventureModMap(reached);
  const int hardReached = core::WorldsData::GetHardmodeMapNumber();
  if (GetHardModeMap() > 0 && GetHardModeMap() > hardReached) SetHardModeMap(std::max(0, hardReached));
  FillLevels();
}

// Returns null outside the strip, which includes any index before FillLevels has run; ChooseMap
// relies on that.
const MapElement* WorldsSelectPanel::element(int world) const {
  if (world < 0 || world >= static_cast<int>(elements_.size())) return nullptr;
  return elements_[static_cast<std::size_t>(world)].get();
}

// Appends the cards in world order, so a card's index in elements_ is its world number, and the
// other methods index by it. If the layout fails, the method ends before SetCurrentMap and no
// world is chosen or published.
void WorldsSelectPanel::FillLevels() {
  const core::WorldsData& data = core::WorldsData::Get();
  const int reached = core::WorldsData::GetWorldNumber();
  const int hardReached = core::WorldsData::GetHardmodeMapNumber();
  const bool hard = HardMode();
  for (int i = 0; i < static_cast<int>(data.worlds.size()); ++i) {
    engine::GameObject* card = engine::Layouts::Instantiate("MapElement", &line_->transform());
    MapElement* element = card ? card->GetComponent<MapElement>() : nullptr;
    if (!element) {
      engine::Log::Error("World strip: the layout MapElement has no MapElement; the strip stays empty");
      return;
    }
    // World 2 sits at x = 1424; SetCurrentMap moves the line to -1424 to bring that card to the
    // middle position.
    card->GetComponent<engine::RectTransform>()->set_anchoredPosition({itemsDistance * static_cast<float>(i), 0});
    element->Init(i, data.worlds[static_cast<std::size_t>(i)].sprite);
    element->SetWorldName(WorldName(i));
    const bool locked = hard ? i > hardReached : i > reached;
    element->set_rewardVal(hard ? GetRewardValHardMode(i, hardReached) : GetRewardVal(i));
    element->SetBlock(locked);
    element->SetRewardDescription(kRewardTerm, element->rewardVal());
    element->SetShown(false);
    elements_.emplace_back(element);
  }
  SetCurrentMap();
}

// Jumps to the mode's stored world without animation and opens the arrows again. It enlarges and
// shows the current card but leaves the others as they are, so their scale and opacity are the
// caller's business.
void WorldsSelectPanel::SetCurrentMap() {
  if (elements_.empty()) return;
  line_->gameObject().SetActive(true);
  canSwinch_ = true;
  const bool hard = HardMode();
  const int stored = hard ? GetHardModeMap() : GetAdventureModMap();
  const int last = static_cast<int>(elements_.size()) - 1;
  const int world = std::clamp(stored, 0, last);
  // A stored 9 in a strip of seven cards becomes 6. It is written back so that the store and the
  // strip agree from here on.
  if (world != stored) {
    engine::Log::Warning("Stored world " + std::to_string(stored) + " is out of the strip; " + std::to_string(world) +
                         " is stored instead");
    hard ? SetHardModeMap(world) : SetAdventureModMap(world);
  }
  mapNumber_ = world;
  line_->set_anchoredPosition({-itemsDistance * static_cast<float>(mapNumber_), line_->anchoredPosition().y});
  MapElement* current = elements_[static_cast<std::size_t>(mapNumber_)].get();
  current->transform().set_localScale({currentScale, currentScale, currentScale});
  current->SetShown(true);
  UpdateSelectButtons();
  ChooseMap(current->isBlock());
}

// In adventure and hard mode a locked card still becomes the current world, but the stored world,
// the mode and the reward percentage change for an open card only. Looking at a locked world
// therefore never replaces the last playable choice. Time mode pays a flat 100 and records no
// world.
void WorldsSelectPanel::ChooseMap(bool locked) {
  const MapElement* current = element(mapNumber_);
  const int reward = current ? current->rewardVal() : 100;
  switch (run::GameModeController::GetMode()) {
    case run::GameModeType::adventure:
      if (!locked) {
        SetAdventureModMap(mapNumber_);
        run::GameModeController::SetAdventureMode();
        run::GameModeController::SetRewardPercent(reward);
      }
      core::WorldsData::SetCurrentWorldNumber(mapNumber_);
      break;
    case run::GameModeType::hard:
      if (!locked) {
        SetHardModeMap(mapNumber_);
        run::GameModeController::SetHardMode();
        run::GameModeController::SetRewardPercent(reward);
      }
      core::WorldsData::SetCurrentWorldNumber(mapNumber_);
      break;
    case run::GameModeType::time:
      run::GameModeController::SetRewardPercent(100);
      break;
    default:
      break;
  }
  // Published last, so listeners that ask for the mode or the current world get the values set
  // above.
  core::GlobalEventManager::Get().GetEvent<OnSelectWorldClickEvent>().Publish({mapNumber_, locked});
}

// Shows both arrows first so that the result does not depend on the previous state. The time-mode
// test comes last because it must override the tests for the strip's ends.
void WorldsSelectPanel::UpdateSelectButtons() {
  leftButton_->SetActive(true);
  rightButton_->SetActive(true);
  if (mapNumber_ == 0) {
    leftButton_->SetActive(false);
  } else if (mapNumber_ >= core::WorldsData::worldsCount - 1) {
    rightButton_->SetActive(false);
  }
  if (run::GameModeController::GetMode() == run::GameModeType::time) {
    leftButton_->SetActive(false);
    rightButton_->SetActive(false);
  }
}

void WorldsSelectPanel::OnLeftClick() {
  if (canSwinch_) Step(-1);
}

void WorldsSelectPanel::OnRightClick() {
  if (canSwinch_) Step(1);
}

// mapNumber_ and the recorded choice change at once, while the picture follows over animationTime.
// The arrows stay closed until the old card has shrunk, so a second click cannot start from a
// half-moved line.
void WorldsSelectPanel::Step(int direction) {
  if (elements_.empty()) return;
  canSwinch_ = false;
  const int old = mapNumber_;
  const int last = static_cast<int>(elements_.size()) - 1;
  mapNumber_ = std::clamp(mapNumber_ + direction, 0, last);
  // At an end of the strip no tween starts that could reopen the arrows, so the flag is restored
  // here.
  if (mapNumber_ == old) {
    canSwinch_ = true;
  } else {
    // From world 2 a step right goes from -1424 to -2136. The clamp keeps the line between the
    // last card's position and 0.
    const float targetX = std::clamp(line_->anchoredPosition().x - itemsDistance * static_cast<float>(direction),
                                     -itemsDistance * static_cast<float>(last), 0.0f);
    engine::Ref<engine::RectTransform> line = line_;
    engine::Tweens::To<float>([line] { return line ? line->anchoredPosition().x : 0.0f; },
                              [line](float x) {
                                if (line) line->set_anchoredPosition({x, line->anchoredPosition().y});
                              },
                              targetX, animationTime)
        ->SetLink(line_->gameObject());
    MapElement* next = elements_[static_cast<std::size_t>(mapNumber_)].get();
    MapElement* previous = elements_[static_cast<std::size_t>(old)].get();
    engine::Tweens::Scale(next->transform(), currentScale, animationTime);
    // This tween lasts as long as the slide, so its completion marks the end of the step and
    // reopens the arrows.
    engine::Tweens::Scale(previous->transform(), 1.0f, animationTime)
        ->OnComplete([self = engine::Ref<WorldsSelectPanel>(this)] {
          if (self) self->canSwinch_ = true;
        });
    // Clicks switch over at once and opacity fades, so the outgoing card cannot be pressed while
    // it is still visible.
    for (MapElement* card : {next, previous}) {
      const bool shown = card == next;
      engine::CanvasGroup* group = card->canvasGroup();
      group->set_blocksRaycasts(shown);
      group->set_interactable(shown);
      engine::Ref<MapElement> ref = card;
      engine::Tweens::To<float>([ref] { return ref ? ref->canvasGroup()->alpha() : 0.0f; },
                                [ref](float alpha) {
                                  if (ref) ref->SetAlpha(alpha);
                                },
                                shown ? 1.0f : 0.0f, animationTime)
          ->SetLink(card->gameObject());
    }
  }
  ChooseMap(elements_[static_cast<std::size_t>(mapNumber_)]->isBlock());
  UpdateSelectButtons();
}

// A party's leader plays from the members' lowest reached world.
int WorldsSelectPanel::GetLastNormalLevelNumber() {
  // A member who does not lead the party keeps their own progress. A leader at world 5 whose party
  // value is 3 gets 3.
  const int reached = core::WorldsData::GetWorldNumber();
  if (!social::GroupController::isInGroup() || !social::GroupController::IsLeader()) return reached;
  return std::min(reached, social::GroupController::GetMaxNormalMapNumber());
}

// The world has to be stored before the coroutine runs, because SetCurrentMap takes its position
// from the store and not from mapNumber_.
void WorldsSelectPanel::OnWorldChanged() {
  mapNumber_ = GetLastNormalLevelNumber();
  SetAdventureModMap(mapNumber_);
  run::GameModeController::SetRewardPercent(GetRewardVal(mapNumber_));
  StartCoroutine(WaitAndSetMap());
}

// Waits because Awake can get here before Start has made the cards. FillLevels does not suspend,
// so the wait never ends on a strip that is still being filled. The selection is published twice
// on this path, by ChooseMap and again through SetCurrentMap.
engine::Routine WorldsSelectPanel::WaitAndSetMap() {
  co_await engine::WaitUntil{[this] { return !elements_.empty(); }};
  RefreshAdventure(core::WorldsData::GetWorldNumber());
  ChooseMap(false);
  SetCurrentMap();
}

// A card at 100 % keeps its line.
void WorldsSelectPanel::RefreshAdventure(int limit) {
  // Leaves each card at opacity 0, so SetCurrentMap has to follow to bring one back. With world 5
  // reached and a limit of 3, worlds 4 and 5 are locked and world 3 pays 60.
  content_->SetActive(true);
  for (const engine::Ref<MapElement>& ref : elements_) {
    MapElement* card = ref.get();
    card->SetAlpha(0);
    const int i = card->worldNum();
    if (i > limit) {
      card->SetBlock(true);
      card->SetRewardDescription("", 0);
      continue;
    }
    card->SetBlock(false);
    card->set_rewardVal(GetRewardVal(i));
    if (card->rewardVal() != 100) card->SetRewardDescription(kRewardTerm, card->rewardVal());
  }
}

// In a party the party's world, which the party messages store, is the last open one.
void WorldsSelectPanel::OnAdventureButtonClick() {
  RefreshAdventure(social::GroupController::isInGroup() ? GetAdventureModMap() : core::WorldsData::GetWorldNumber());
  // The enlarged card is scaled back before SetCurrentMap overwrites mapNumber_, the one record of
  // which card that was.
  if (MapElement* old = elements_.empty() ? nullptr : elements_[static_cast<std::size_t>(mapNumber_)].get()) {
    old->transform().set_localScale({1, 1, 1});
  }
  SetCurrentMap();
}

// The adventure entry stores an adventure quest's world and switches; the strip follows at once.
void WorldsSelectPanel::OnQuestMapSelect(const std::pair<int, run::GameModeType>& quest) {
  if (quest.second == run::GameModeType::adventure) OnAdventureButtonClick();
}

// The cards keep their opacity; only the current one shows after SetCurrentMap.
void WorldsSelectPanel::OnHardModeButtonClick() {
  // With hard world 2 reached, world 2 pays 120, world 0 pays 80 and world 3 is locked.
  content_->SetActive(true);
  const int hardReached = core::WorldsData::GetHardmodeMapNumber();
  for (const engine::Ref<MapElement>& ref : elements_) {
    MapElement* card = ref.get();
    const int i = card->worldNum();
    card->transform().set_localScale({1, 1, 1});
    if (i > hardReached) {
      card->SetBlock(true);
      card->SetRewardDescription("", 0);
      continue;
    }
    card->SetBlock(false);
    card->set_rewardVal(GetRewardValHardMode(i, hardReached));
    card->SetRewardDescription(kRewardTerm, card->rewardVal());
  }
  // SetCurrentMap asks the GameModeController which store to read, so the mode must already be
  // hard when this handler runs.
  SetCurrentMap();
}

// Before the strip is filled the loop has nothing to do; FillLevels then writes the names in the
// language of that moment.
void WorldsSelectPanel::OnLanguageChange() {
  for (const engine::Ref<MapElement>& card : elements_) {
    if (card) card->SetWorldName(WorldName(card->worldNum()));
  }
}

}  // namespace ui

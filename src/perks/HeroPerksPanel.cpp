/*
 * Keeps three things in step: the perk entries on screen, the name list curPerks_ and the gamepad
 * navigator. InstPerk adds to all of them, RemovePerk takes one name out, and leaving the room
 * empties everything. The navigator is optional, so each use checks for it.
 */
#include "src/perks/HeroPerksPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/perks/HeroPerkUIInfo.h"
#include "src/perks/PerkUIElement.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/ui/gamepad/CharacterWindowGamepadController.h"

namespace perks {

void HeroPerksPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Perks", &HeroPerksPanel::perkPanelTransform_);
  t.Widget("Gamepad", &HeroPerksPanel::characterWindowGamepadController_);
}

void HeroPerksPanel::Awake() { subs_.Add<core::PlayerLeftRoomEvent>(this, &HeroPerksPanel::OnPlayerLeftRoom); }

// Null means either that the name is not listed or that its entry object is gone.
engine::GameObject* HeroPerksPanel::Find(const std::string& name) const {
  const auto it = std::ranges::find(curPerks_, name, &decltype(curPerks_)::value_type::first);
  return it == curPerks_.end() ? nullptr : it->second.get();
}

void HeroPerksPanel::InstPerk(const HeroPerkUIInfo& info) {
  if (Find(info.name)) {
    engine::Log::Info("PErk " + info.name + " already exists");
    return;
  }
  engine::GameObject* entry = engine::Layouts::Instantiate(kEntryLayout, perkPanelTransform_.get());
  PerkUIElement* element = entry ? entry->GetComponent<PerkUIElement>() : nullptr;
  if (!element) return;
  element->SetTooltip(info.name, info.description, info.isRare);
  element->SetFrame(info.isRare);
  element->SetIcon(info.icon);
  if (auto* navigator = characterWindowGamepadController_.get()) navigator->AddPerk(*element);
  curPerks_.emplace_back(info.name, entry);
}

// Searches for itself because the erase at the end needs the iterator, which Find does not give.
// An unlisted name changes nothing, not even the hero's own perk record.
void HeroPerksPanel::RemovePerk(const std::string& name) {
  const auto it = std::ranges::find(curPerks_, name, &decltype(curPerks_)::value_type::first);
  if (it == curPerks_.end()) return;
  if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) {
    if (auto* heroPerks = player::PlayerPerks::GetPlayerPerks(hero)) heroPerks->RemovePerkUIInfo(name);
  }
  if (engine::GameObject* entry = it->second.get()) {
    auto* navigator = characterWindowGamepadController_.get();
    // The navigator lets go of the element before its entry is destroyed, so it is not left
    // holding a dead one.
    if (auto* element = entry->GetComponent<PerkUIElement>(); navigator && element) navigator->RemovePerk(*element);
    engine::Destroy(*entry);
  }
  curPerks_.erase(it);
}

// Unlike RemovePerk, this leaves the hero's PlayerPerks records alone and clears the navigator in
// one call.
void HeroPerksPanel::OnPlayerLeftRoom() {
  for (const auto& [name, entry] : curPerks_) {
    engine::Log::Info("remove perk: " + name);
    if (entry) engine::Destroy(*entry);
  }
  curPerks_.clear();
  if (auto* navigator = characterWindowGamepadController_.get()) navigator->ClearPerks();
}

}  // namespace perks

/*
 * Shows and hides the spell book tab and keeps its rows in step with the skill events. Awake finds
 * the canvas group and animator and hides the tab; Start then subscribes to the bus. Opening shows
 * the group at once, while closing plays the animation and leaves the hiding to a coroutine that a
 * new opening can cancel. Skill events add or remove rows whether the tab is open or not, with
 * FindRow deciding which spells already have one.
 */
#include "src/skills/core/SpellTabController.h"

#include <memory>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/HeroStatsWindowEvents.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SpellBookRow.h"
#include "src/skills/core/UISpellInfo.h"

namespace skills {

namespace {
std::shared_ptr<const engine::AnimatorController> TabAnimator() {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>("hud/SpellBookTabAnimator.json");
  // The data assets keep ownership of the controller, so the pointer gets a deleter that does
  // nothing; a default one would delete an object it doesn't own.
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}
}  // namespace

void SpellTabController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Content", &SpellTabController::contentRoot_);
}

void SpellTabController::Awake() {
  canvasGr_ = GetComponent<engine::CanvasGroup>();
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) animator = &gameObject().AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(TabAnimator());
  animator_ = animator;
  if (engine::CanvasGroup* group = canvasGr_.get()) group->SetShown(false);
}

void SpellTabController::Start() {
  spellBookState_ = SpellBookState::close;
  subs_.Add<core::SkillStateChengedEvent>(this, &SpellTabController::OnSkillStateChenged);
  subs_.Add<core::SpellBookOpenedEvent>(this, &SpellTabController::OnOpened);
  subs_.Add<core::SpellBookCloseEvent>(this, &SpellTabController::HideHeroWindow);
}

void SpellTabController::ShowHeroWindow() {
  // An opening during the closing animation keeps the tab shown.
  if (hiding_) {
    // Otherwise the pending HideLater would hide the freshly opened tab up to 0.69 seconds later.
    StopCoroutine(hiding_);
    hiding_ = {};
  }
  if (engine::CanvasGroup* group = canvasGr_.get()) {
    group->SetShown(true);
    spellBookState_ = SpellBookState::open;
  }
  if (engine::Animator* animator = animator_.get()) animator->SetTrigger("open");
}

void SpellTabController::HideHeroWindow() {
  if (engine::Animator* animator = animator_.get()) animator->SetTrigger("close");
  // The state stays inProcess until HideLater has hidden the group, so a reader can tell a closing
  // tab from a closed one.
  spellBookState_ = SpellBookState::inProcess;
  // A second close starts the wait anew, leaving one coroutine whose handle ShowHeroWindow can
  // stop.
  if (hiding_) StopCoroutine(hiding_);
  hiding_ = StartCoroutine(HideLater());
}

engine::Routine SpellTabController::HideLater() {
  co_await engine::WaitForSeconds{kCloseSeconds};
  // Cleared on finishing, so that hiding_ is set only while a hide is pending.
  hiding_ = {};
  if (engine::CanvasGroup* group = canvasGr_.get()) {
    group->SetShown(false);
    spellBookState_ = SpellBookState::close;
  }
}

void SpellTabController::OnSkillStateChenged(core::SkillStateChengedEventArgs* const& args) {
  engine::GameObject* content = contentRoot_.get();
  if (!args || !args->spellInfo || !content) return;
  if (args->spellInfo->isActive) {
    // A record announced again keeps its one row.
    if (FindRow(args->spellInfo->ID)) return;
    engine::GameObject* made = engine::Layouts::Instantiate(kRowLayout, &content->transform());
    auto* row = made ? made->GetComponent<SpellBookRow>() : nullptr;
    if (!row) {
      engine::Log::Error("SpellTabController: the " + std::string(kRowLayout) + " layout makes no row");
      return;
    }
    made->transform().set_localScale(engine::Vector3(1));
    row->Bind(args->spellInfo);
    return;
  }
  // Off at once: the destruction itself waits for the frame's end.
  while (SpellBookRow* row = FindRow(args->spellInfo->ID)) {
    row->gameObject().SetActive(false);
    engine::Destroy(row->gameObject());
  }
}

SpellBookRow* SpellTabController::FindRow(std::int32_t spellId) const {
  engine::GameObject* content = contentRoot_.get();
  if (!content) return nullptr;
  engine::Transform& root = content->transform();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject& child = root.GetChild(i).gameObject();
    auto* row = child.GetComponent<SpellBookRow>();
    // Looks at the row's own active flag, so switched-off rows awaiting destruction don't count,
    // and a spell learned again in the same frame gets a new row.
    if (child.activeSelf() && row && row->spellInfo() && row->spellInfo()->ID == spellId) return row;
  }
  return nullptr;
}

}  // namespace skills

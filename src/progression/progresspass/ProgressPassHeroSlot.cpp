/*
 * Shows a hero as a reward and opens it by event. SetRewardData resolves the reward's hero name to
 * a catalogue entry and keeps it in hero_, which the picture, the name, the grant and the info
 * click then share. A null hero_ stands for an unset slot or a failed lookup, and each of those
 * steps checks for it.
 */
#include "src/progression/progresspass/ProgressPassHeroSlot.h"

#include <string>

#include "engine/Color.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/progression/progresspass/LevelRewardData.h"

namespace progression {
namespace {

// White is the fallback for a quality value outside the three cases.
engine::Color QualityColor(const heroes::HeroesController& roster, player::HeroQuality quality) {
  switch (quality) {
    case player::HeroQuality::legendary:
      return roster.GetLegendaryColor();
    case player::HeroQuality::epic:
      return roster.GetEpicColor();
    case player::HeroQuality::rare:
      return roster.GetRareColor();
  }
  return engine::Color::white;
}

}  // namespace

void ProgressPassHeroSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassHeroSlot;
  ProgressPassRewardSlot::BindWidgets(t);
  BindInfoButton(t);
  t.Widget("content/heroImage", &S::heroImage_);
  t.Widget("heroNameText", &S::heroNameText_);
}

void ProgressPassHeroSlot::SetRewardData(const LevelRewardData* data) {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // The field is overwritten even when something is missing, so a reused slot can't keep its
  // former hero. It is set before the base takes the data, because ShowReward reads it.
  hero_ = roster && data && data->reward ? roster->GetHeroConfig(data->reward->heroName) : nullptr;
  // Cleared data is no error and logs nothing; a reward whose hero isn't found does, also when the
  // roster itself is missing.
  if (data && data->reward && !hero_) engine::Log::Error("Progress pass: hero reward names no hero \"" + data->reward->heroName + "\"");
  ProgressPassRewardSlot::SetRewardData(data);
}

void ProgressPassHeroSlot::ShowReward() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!hero_ || !roster) return;
  if (heroImage_) heroImage_->set_sprite(roster->GetHeroImage(hero_->heroName));
  ShowName();
}

void ProgressPassHeroSlot::ChangeRewardLanguage() { ShowName(); }

void ProgressPassHeroSlot::ShowName() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // A language change can arrive while the slot has no hero, so the check is repeated here.
  if (!hero_ || !roster) return;
  std::string text = engine::Localization::Translate("tkHeroName");
  // The hero's name is a translation key. Its translation goes into the template inside a
  // rich-text colour tag; pure red would give the hex digits FF0000, with the hash sign added
  // here.
  engine::Localization::ReplaceAll(text, "[N]",
                                   "<color=#" + engine::ToHtmlStringRGB(QualityColor(*roster, hero_->quality)) + ">" +
                                       engine::Localization::Translate(hero_->heroName) + "</color>");
  SetText(heroNameText_, text);
}

// The roster makes the hero owned unless it is already, and announces it.
bool ProgressPassHeroSlot::Grant() {
  if (!hero_) {
    engine::Log::Error("Progress pass: hero reward " + std::to_string(reward()->ID) + " has no hero to open");
    // Returns before the event is published, so a failed lookup opens no hero and leaves the
    // reward animation running.
    return false;
  }
  // The second argument is zero here, and the struct is local, so its pointer holds only during
  // the publish.
  heroes::OnNewHeroOpenEventArgs args{hero_, 0};
  core::GlobalEventManager::Get().GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&args);
  StopCurrentRewardAnimation();
  return true;
}

void ProgressPassHeroSlot::OnInfoClick() {
  if (hero_) core::GlobalEventManager::Get().GetEvent<heroes::OnHeroInfoClickEvent>().Publish(hero_);
}

}  // namespace progression

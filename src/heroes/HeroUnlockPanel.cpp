/*
 * Presents a newly owned hero or skin. Both unlock handlers follow one path: check the input, fill
 * the widgets in Open, publish an open event, then start the timed sequences in PlayShow. The
 * close button appears only when the show sequence reaches its end, and Close stops the sequences,
 * hides the content and runs onEnd. A refused unlock runs onEnd at once, so whatever waits for the
 * presentation is not held up. Widgets are checked before use, so a layout may lack some of them.
 */
#include "src/heroes/HeroUnlockPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/screen/HeroUnlockPlace.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace heroes {

namespace {
void PlayUnlockSound(const char* name) {
  // Without an audio manager the show simply plays silently.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

// Pops a transform to 1.2 and settles it at 1.
void AppendPop(engine::Sequence& sequence, engine::Transform* target) {
  // A missing target adds no steps, so whatever is appended next starts 0.4 seconds earlier.
  if (!target) return;
  sequence.Append(engine::Tweens::Scale(*target, 1.2f, 0.25f));
  sequence.Append(engine::Tweens::Scale(*target, 1.0f, 0.15f));
}
}  // namespace

// Static, so one callback serves every panel. Set it before the unlock is published, because a
// refused unlock runs it inside the handler.
std::function<void()> HeroUnlockPanel::onEnd;

void HeroUnlockPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroUnlockPanel::content_);
  t.Widget("content/youUnlockedHero", &HeroUnlockPanel::youUnlockedHero_);
  t.Widget("content/youUnlockedSkin", &HeroUnlockPanel::youUnlockedSkin_);
  t.Widget("content/particles", &HeroUnlockPanel::particles_);
  t.Widget("content/stage/heroImage", &HeroUnlockPanel::heroImage_);
  t.Widget("content/heroName", &HeroUnlockPanel::heroName_);
  // The same path is bound a second time, as the transform that PlayShow scales; heroName_ holds
  // the text.
  t.Widget("content/heroName", &HeroUnlockPanel::heroNameTransform_);
  t.Widget("content/closeButton", &HeroUnlockPanel::closeButton_);
  t.Click("content/closeButton", &HeroUnlockPanel::Close);
}

void HeroUnlockPanel::set_heroPlace(HeroUnlockPlace* place) { heroPlace_ = place; }

void HeroUnlockPanel::Awake() {
  // Only the content is hidden, not this component's own object, and it stays hidden until an
  // unlock event opens it.
  if (content_) content_->SetActive(false);
  subs_.Add<OnHeroUnlockEvent>(this, &HeroUnlockPanel::OnHeroUnlock);
  subs_.Add<shop::OnHeroSkinUnlockEvent>(this, &HeroUnlockPanel::OnSkinUnlock);
}

// Stops the sequences without running onEnd: destroying the panel does not count as closing it.
void HeroUnlockPanel::OnDestroy() {
  StopShow();
  subs_.Clear();
}

bool HeroUnlockPanel::shown() const { return content_ && content_->activeSelf(); }

// The button's own flag stays true after Close hides the content around it, so shown() has to be
// tested too.
bool HeroUnlockPanel::closeShown() const { return shown() && closeButton_ && closeButton_->gameObject().activeSelf(); }

// Reads each title's own active flag, not the content's, so after Close this still returns the
// title shown last. Before the first Open the answer depends on the layout.
engine::Text* HeroUnlockPanel::shownTitle() const {
  for (engine::Text* title : {youUnlockedHero_.get(), youUnlockedSkin_.get()}) {
    if (title && title->gameObject().activeSelf()) return title;
  }
  return nullptr;
}

void HeroUnlockPanel::RunEnd() {
  if (!onEnd) return;
  // The callback is moved out and the static cleared before the call, so the callback may store a
  // new onEnd without losing it, and cannot run twice.
  std::function<void()> end = std::move(onEnd);
  onEnd = nullptr;
  end();
}

void HeroUnlockPanel::OnHeroUnlock(player::HeroData* const& hero) {
  if (!hero || !hero->config) {
    // What waits for the presentation goes on as if it had been closed.
    engine::Log::Error("Hero unlock presentation for no known hero; not shown");
    RunEnd();
    return;
  }
  Open(true, engine::Localization::Translate(hero->heroName()), *hero->config);
  // Published between Open and PlayShow: the content is active and the texts are set, but no
  // sequence has been created yet.
  core::GlobalEventManager::Get().GetEvent<OnHeroUnlockPanelOpenEvent>().Publish(hero);
  PlayShow();
}

void HeroUnlockPanel::OnSkinUnlock(const shop::HeroSkinUnlock& skin) {
  // Here the hero is a config, not owned data, and the skin name must be one that config knows.
  if (!skin.hero || !skin.hero->GetSkinConfig(skin.skinName)) {
    engine::Log::Error("Skin unlock presentation for \"" + skin.skinName + "\", no skin of " +
                       (skin.hero ? "hero " + skin.hero->heroName : std::string("a known hero")) + "; not shown");
    RunEnd();
    return;
  }
  Open(false, engine::Localization::Translate(skin.skinName), *skin.hero);
  core::GlobalEventManager::Get().GetEvent<OnHeroSkinUnlockPanelOpenEvent>().Publish(HeroSkinRef{skin.hero, skin.skinName});
  PlayShow();
}

void HeroUnlockPanel::Open(bool isHero, const std::string& name, const player::HeroConfig& hero) {
  // An unlock may arrive while an earlier show is running. Its sequence has to go first, or its
  // last step could reveal the close button in the middle of the new show.
  StopShow();
  if (heroImage_) {
    const HeroesController* roster = HeroesController::Get();
    const std::string picture = roster ? roster->GetHeroImage(hero.heroName) : std::string();
    // The roster's picture is preferred; the config's icon stands in when there is no controller
    // or it returns an empty name.
    heroImage_->set_sprite(picture.empty() ? hero.icon : picture);
  }
  if (youUnlockedHero_) youUnlockedHero_->gameObject().SetActive(isHero);
  if (youUnlockedSkin_) youUnlockedSkin_->gameObject().SetActive(!isHero);
  engine::Text* title = isHero ? youUnlockedHero_.get() : youUnlockedSkin_.get();
  // Remembers which of the two titles PlayShow has to animate.
  titleTransfom_ = title ? &title->transform() : nullptr;
  if (closeButton_) closeButton_->gameObject().SetActive(false);
  if (content_) content_->SetActive(true);
  if (heroName_) heroName_->set_text(name);
}

// With the default times and both texts bound, the title pops from 0 to 0.4 s, the sound part
// plays at 1.0 s, the hero animation starts at 1.55 s after the 1.15 s wait, and the name's pop
// ends at 1.95 s, when the close button appears.
void HeroUnlockPanel::PlayShow() {
  if (particles_) particles_->SetActive(true);
  engine::Transform* title = titleTransfom_.get();
  engine::Transform* name = heroNameTransform_.get();
  // Scaled to zero so that title and name stay invisible until their own pop begins.
  if (title) title->set_localScale(engine::Vector3(0));
  if (name) name->set_localScale(engine::Vector3(0));
  const engine::Ref<HeroUnlockPanel> self(this);
  soundSequence_ = engine::Tweens::NewSequence();
  soundSequence_->AppendInterval(finalSoundDelay_).AppendCallback([] { PlayUnlockSound("UnlockHeroPart1"); });
  soundSequence_->SetLink(*this);
  PlayUnlockSound("HeroUnlockAppear");
  PlayUnlockSound("HeroSpin");
  showSequence_ = engine::Tweens::NewSequence();
  AppendPop(*showSequence_, title);
  showSequence_->AppendInterval(heroAnimationTime_);
  showSequence_->AppendCallback([self] {
    // The place is looked up when the step runs, so one set after the show began is still used.
    HeroUnlockPanel* panel = self.get();
    if (HeroUnlockPlace* place = panel ? panel->heroPlace_.get() : nullptr) place->PlayHeroUnlockAnimation();
  });
  AppendPop(*showSequence_, name);
  showSequence_->AppendCallback([self] {
    HeroUnlockPanel* panel = self.get();
    if (!panel) return;
    if (panel->closeButton_) panel->closeButton_->gameObject().SetActive(true);
    if (panel->particles_) panel->particles_->SetActive(false);
  });
  showSequence_->SetLink(*this);
}

void HeroUnlockPanel::StopShow() {
  for (std::shared_ptr<engine::Sequence>* sequence : {&soundSequence_, &showSequence_}) {
    // Resetting the pointer only gives up this panel's share of the sequence, so it is killed
    // first. Calling this with nothing playing is harmless.
    if (*sequence) (*sequence)->Kill();
    sequence->reset();
  }
}

void HeroUnlockPanel::Close() {
  StopShow();
  if (content_) content_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnHeroUnlockPanelCloseEvent>().Publish();
  // Runs last because the callback may start another presentation; hiding the content after it
  // would close that new one.
  RunEnd();
}

}  // namespace heroes

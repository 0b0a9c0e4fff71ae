/*
 * Plays a vendor's voice lines in answer to the events subscribed in Awake. Each handler first
 * checks that the event concerns this object, then passes a sound name to StartVoice, at once or
 * after a delay. StartVoice alone touches the playing sound.
 */
#include "src/dungeon/traders/VendorVoice.h"

#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/hostages/HostageEvents.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/items/DynamicItemEvents.h"

namespace dungeon {

void VendorVoice::Awake() {
  subs_.Add<core::UseShopEvent>(this, &VendorVoice::OnUseShop);
  subs_.Add<core::OnVendorSummon>(this, &VendorVoice::SummonVendor);
  subs_.Add<OnHostageReleaseEvent>(this, &VendorVoice::OnVendorRelease);
}

// An empty name still stops the current voice and is stored as the last one, but plays nothing.
void VendorVoice::StartVoice(const std::string& soundName) {
  if (curVoice_) curVoice_->Stop();
  curVoice_.reset();
  curVoiceName_ = soundName;
  if (!soundName.empty() && engine::AudioManager::Exists()) curVoice_ = engine::AudioManager::Get().Play(soundName, &transform());
}

void VendorVoice::OnUseShop(core::UseShopEventArgs* const& args) {
  if (!args || args->vendorGo != &gameObject()) return;
  if (args->isShopOpen) {
    // The flag pairs the lines: repeated opens speak once, and a close speaks only after a voiced
    // open.
    if (isOpenPhraseSaid_) return;
    StartVoice(lines_.openShopVoice);
    isOpenPhraseSaid_ = true;
  } else if (isOpenPhraseSaid_) {
    StartVoice(lines_.closeShopVoice);
    isOpenPhraseSaid_ = false;
  }
}

// The summon names the vendor's template; the vendor's object carries the copy's name.
void VendorVoice::SummonVendor(const std::string& vendorName) {
  constexpr std::string_view kCopy = "(Clone)";
  std::string_view own = gameObject().name();
  // An object named "Smith(Clone)" thus answers a summon for "Smith".
  if (own.ends_with(kCopy)) own.remove_suffix(kCopy.size());
  if (vendorName == own) StartVoice(lines_.summonVoice);
}

void VendorVoice::OnVendorRelease(Hostage* const& hostage) {
  if (hostage && &hostage->gameObject() == &gameObject()) StartCoroutine(SayAfter(lines_.savingVoiceDelay, lines_.savingVoice));
}

// The name is taken by value, so it lives in the coroutine across the wait.
engine::Routine VendorVoice::SayAfter(float seconds, std::string soundName) {
  co_await engine::WaitForSeconds{seconds};
  StartVoice(soundName);
}

}  // namespace dungeon

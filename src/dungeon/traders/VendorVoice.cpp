#include "src/dungeon/traders/VendorVoice.h"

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

void VendorVoice::StartVoice(const std::string& soundName) {
  if (curVoice_) curVoice_->Stop();
  curVoice_.reset();
  curVoiceName_ = soundName;
  if (!soundName.empty() && engine::AudioManager::Exists()) curVoice_ = engine::AudioManager::Get().Play(soundName, &transform());
}

void VendorVoice::OnUseShop(core::UseShopEventArgs* const& args) {
  if (!args || args->vendorGo != &gameObject()) return;
  if (args->isShopOpen) {
    if (isOpenPhraseSaid_) return;
    StartVoice(lines_.openShopVoice);
    isOpenPhraseSaid_ = true;
  } else if (isOpenPhraseSaid_) {
    StartVoice(lines_.closeShopVoice);
    isOpenPhraseSaid_ = false;
  }
}

void VendorVoice::SummonVendor(const std::string& vendorName) {
  if (vendorName == gameObject().name()) StartVoice(lines_.summonVoice);
}

void VendorVoice::OnVendorRelease(Hostage* const& hostage) {
  if (hostage && &hostage->gameObject() == &gameObject()) StartCoroutine(SayAfter(lines_.savingVoiceDelay, lines_.savingVoice));
}

engine::Routine VendorVoice::SayAfter(float seconds, std::string soundName) {
  co_await engine::WaitForSeconds{seconds};
  StartVoice(soundName);
}

}  // namespace dungeon

#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct UseShopEventArgs;
}
namespace engine {
class PlayingSound;
}

namespace dungeon {

class Hostage;

// A vendor's lines on this client: when its shop opens and closes, when it is summoned and when it
// is freed from a cage. A new line cuts the one playing.
class VendorVoice final : public engine::Component {
 public:
  struct Lines {
    std::string openShopVoice;
    std::string closeShopVoice;
    std::string summonVoice;
    std::string savingVoice;
    float savingVoiceDelay = 2.0f;  // seconds after the release
  };
  void Setup(const Lines& lines) { lines_ = lines; }
  float savingVoiceDelay() const { return lines_.savingVoiceDelay; }
  // The line said last.
  const std::string& curVoiceName() const { return curVoiceName_; }

  void Awake() override;

  void StartVoice(const std::string& soundName);

 private:
  void OnUseShop(core::UseShopEventArgs* const& args);
  void SummonVendor(const std::string& vendorName);
  void OnVendorRelease(Hostage* const& hostage);
  engine::Routine SayAfter(float seconds, std::string soundName);

  Lines lines_;
  bool isOpenPhraseSaid_ = false;
  engine::Ref<engine::PlayingSound> curVoice_;
  std::string curVoiceName_;
  core::Subscriptions subs_;
};

}  // namespace dungeon

#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace dungeon {

class EndGamePointCharacter;
class EndGamePortal;

// The end of the last dungeon of a run. On the lowest difficulty its portal is usable at once; on
// the others the portal waits until a character's farewell on each client has ended: the guild
// master's on difficulty 1, the dark character's on any other.
class EndGamePoint final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void SetCharacters(EndGamePointCharacter* guildMaster, EndGamePointCharacter* darkCharacter);
  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  // The farewell dialogue ended on this client: the portal opens.
  void OnDialogueEnd();

 private:
  engine::Routine Ending(engine::Ref<EndGamePointCharacter> character);

  float characterAppearDelay_ = 1.0f;
  engine::Ref<EndGamePortal> endGamePortal_;
  engine::Ref<EndGamePointCharacter> guildMasterCharacter_;
  engine::Ref<EndGamePointCharacter> darkCharacter_;
};

}  // namespace dungeon

#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace hud {
class AttentionMark;
}

namespace effects {
class DarkVoice;
}
namespace skills {
struct UISpellInfo;
}

namespace dungeon {

class VendorInteract;
class VendorTrigger;

// The dark trader: once while the application runs, it teaches the local hero one advanced spell
// opened in the atlas. Every client meets its own copy and the lesson is that player's alone, so
// nothing of it crosses the network.
class DarkTraderController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "DarkTrader";
  static constexpr float kConversationDelay = 0.5f;
  // How long the trader talks after the lesson before its prompt goes.
  static constexpr float kConversationTime = 6.0f;

  struct Links {
    VendorTrigger* getSkillTrigger = nullptr;
    VendorInteract* interactObject = nullptr;
    engine::GameObject* conversationUI = nullptr;
    hud::AttentionMark* attentionMark = nullptr;
  };
  // spellDataBase: every spell of the game, in the order the lesson's candidates keep.
  void Setup(const Links& links, const std::vector<skills::UISpellInfo>* spellDataBase);

  // Whether a dark trader of this client has taught its spell; it stays set while the client runs.
  static bool used();

  void Start() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

  void InitDark();
  // Teaches the local hero one candidate spell, once; the spell drawn, or none.
  const skills::UISpellInfo* GetSkill();

 private:
  void OnGetSkillTrigger();
  engine::Routine Converse();
  void Disarm();

  engine::Ref<VendorTrigger> getSkillTrigger_;
  engine::Ref<VendorInteract> interactObject_;
  engine::Ref<engine::GameObject> conversationUI_;
  engine::Ref<hud::AttentionMark> attentionMark_;
  engine::Ref<effects::DarkVoice> darkVoice_;
  const std::vector<skills::UISpellInfo>* spellDataBase_ = nullptr;
  // The spells of the database opened in the atlas, refreshed at each set-up.
  std::vector<const skills::UISpellInfo*> openSpells_;
  bool hooked_ = false;
};

}  // namespace dungeon

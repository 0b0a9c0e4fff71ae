#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/ProductChance.h"
#include "src/core/data/ProductDefinition.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Animator;
class MethodTable;
}
namespace core {
struct RebuildLevelEventArgs;
struct VendorDefinition;
}
namespace effects {
class GameEffect;
class LearnConcretteSkillEffect;
}
namespace player {
class PlayerPerks;
}
namespace skills {
class SkillController;
struct UISpellInfo;
}

namespace dungeon {

class Hostage;
class ProductInfoController;
class VendorInteract;
class VendorTrigger;

// A dungeon trader. Each client draws its own list for its own hero when the trader appears there,
// so the players of a room see and buy from different lists; only the model's visibility and the
// trader's removal cross the network.
class TraderController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTag = "Trader";
  // Asset name of the product that teaches a random spell; offered only while one is left to learn.
  static constexpr const char* kLearnSkillProduct = "LearnSkill";

  struct Links {
    VendorTrigger* tradeTrigger = nullptr;
    VendorTrigger* endTradeTrigger = nullptr;
    VendorInteract* vendoInteract = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* traderModel = nullptr;
  };
  static void BindMethods(engine::MethodTable& t);
  // vendorSlots: the stock whose products the list is drawn from, maxProducts of them.
  TraderController();
  ~TraderController() override;
  void Setup(const Links& links, const core::VendorDefinition* vendorSlots, std::string vendorNameTk);
  void set_canHypnose(bool can) { canHypnose_ = can; }
  void set_isSceneObject(bool scene) { isSceneObject_ = scene; }
  void set_isShuffleProducts(bool shuffle) { isShuffleProducts_ = shuffle; }
  void set_isSortingByName(bool sort) { isSortingByName_ = sort; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Readies the trader for the local hero and draws its list.
  void InitInteract();
  void CanTrade();
  void EndTrade();
  // A fresh list; the window shows it the next time the shop opens.
  void RerollShop();
  void ResetTriggers();
  // Hide and show the model on every client, around the master moving the trader.
  void DeactivateModel();
  void ActivateModel();
  void DeactivateModelRPC();
  void ActivateModelRPC();
  const std::string& GetNameTk() const { return vendorNameTk_; }
  bool IsHypnose() const { return isHypnose_; }
  void set_IsHypnose(bool hypnose) { isHypnose_ = hypnose; }
  bool canHypnose() const { return canHypnose_; }
  bool listGenerated() const { return listGenerated_; }
  const std::vector<core::ProductChance>& products() const { return products_; }
  std::vector<engine::Ref<ProductInfoController>>& shopProductList() { return shopProductList_; }

 private:
  static bool MasterSends(const char* call);
  void TakeLocalHero();
  void HookTriggers();
  void OpenSpells();
  void GenerateProducts();
  void HandListToWindow();
  const core::ProductChance* RandomProduct(const std::vector<core::ProductChance>& slot) const;
  const core::ProductDefinition* GenerateSkill();
  const core::ProductDefinition* GenerateScroll(core::VendorProductType level, const core::ProductDefinition* drawn);
  bool HasEffectInList(const effects::GameEffect* effect) const;
  void OnHostageInit();
  void OnRebuidLevel(core::RebuildLevelEventArgs* const& args);
  engine::Routine WaitForHero();

  bool canHypnose_ = true;
  bool isSceneObject_ = false;
  bool isShuffleProducts_ = false;
  bool isSortingByName_ = false;
  engine::Ref<VendorTrigger> tradeTrigger_;
  engine::Ref<VendorTrigger> endTradeTrigger_;
  const core::VendorDefinition* vendorSlots_ = nullptr;
  std::string vendorNameTk_;
  engine::Ref<VendorInteract> vendoInteract_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::GameObject> traderModel_;
  std::string heroDefinition_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  std::string soundOpenPanel_ = "vendorOpenWindow";
  engine::Ref<skills::SkillController> skillController_;
  engine::Ref<Hostage> hostage_;
  std::uint64_t hostageInitHandler_ = 0;
  bool listGenerated_ = false;
  bool hooked_ = false;
  std::vector<core::ProductChance> products_;
  std::vector<const skills::UISpellInfo*> openSpells_;
  std::vector<const skills::UISpellInfo*> generatedSkills_;
  std::vector<const effects::GameEffect*> generatedScrols_;
  // The definitions and skill effects made for generated products; they live as long as the trader.
  std::deque<core::ProductDefinition> generatedDefinitions_;
  std::deque<std::unique_ptr<effects::LearnConcretteSkillEffect>> generatedEffects_;
  std::vector<engine::Ref<ProductInfoController>> shopProductList_;
  bool isHypnose_ = false;
  core::Subscriptions subs_;
};

}  // namespace dungeon

/*
 * Registers named builders in the engine's template registry for what a level's rooms hold, and
 * RegisterContentTemplates runs them all for one level. A Register function looks up its data
 * once, at registration, and captures it in a lambda; the lambda runs later, when an object is
 * made from the template, so whatever it captures must still be alive then. Builders for things
 * the hero uses put up plain shapes, call AddZone, and pass the zone's pointers to the controller
 * that drives the object. A name already in the registry is skipped, so the first registration of
 * a name is the one that holds.
 */
#include "src/dungeon/build/ContentTemplates.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/data/DialogueData.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/HostagesMap.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/Traders.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/build/CageTemplates.h"
#include "src/dungeon/build/LevelChestTemplates.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/hostages/HostageTeleport.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/dungeon/objects/ChestLoot.h"
#include "src/dungeon/objects/ChestMobSpawner.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/traders/DarkTraderController.h"
#include "src/dungeon/traders/DarkTraderSpeech.h"
#include "src/dungeon/traders/DarkVoiceCollider.h"
#include "src/dungeon/traders/RandomVendorController.h"
#include "src/dungeon/traders/StealFromTraderController.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/dungeon/traders/VendorPotionDialogueController.h"
#include "src/dungeon/traders/VendorVoice.h"
#include "src/effects/fx/DarkVoice.h"
#include "src/hud/AttentionMark.h"
#include "src/hud/InteractUiTextController.h"
#include "src/hud/LookAtCamera.h"
#include "src/mobs/MobsSpawner.h"
#include "src/player/health/NetworkStructure.h"
#include "src/player/health/StructureHealth.h"
#include "src/run/WellController.h"
#include "src/run/hub/PortalMasterController.h"
#include "src/run/hub/PortalMasterDialogueController.h"
#include "src/skills/core/UISpellDatabase.h"

namespace dungeon {

namespace {
using Shape = engine::MeshShape::Shape;

// The look and stock of one standing trader. The views point at string literals, so RegisterTrader
// can capture a copy of the struct without the text going away.
struct TraderLook {
  std::string_view name;
  std::string_view stock;  // a vendor of data/traders/Traders.json
  const char* title;
  engine::Color robe;
};
// The second string of a row has to equal a vendor's name in core::Traders exactly, since
// RegisterTrader compares the two as they are. The first is the template name under which a room
// asks for the trader.
constexpr std::array kTraders{
    TraderLook{"Trader", "Enchanter", "tkTraderName", engine::Color{0.55f, 0.3f, 0.75f}},
    TraderLook{"PotionTrader", "Merchant", "tkPotionTraderName", engine::Color{0.25f, 0.6f, 0.45f}},
};
// Looked up in GameEffects when a well is registered, not when the hero drinks, so the effects
// must be loadable by then.
constexpr const char* kWellEffect = "WellDrink";
// The pack an ambush horn calls into its user's room.
constexpr const char* kPackSpawner = "SkeletonPackSpawner";
// Shared by every zone AddZone makes, so a change here moves the reach of traders, hostages, wells
// and chests together.
constexpr float kZoneRadius = 2.0f;
constexpr const char* kRescueDialogue = "dungeon/HostageRescue.json";
constexpr const char* kPortalMasterDialogues = "core/dialogues/PortalMaster.json";
// One set of lines for both the caged vendors and the standing traders; the portal master, the
// wandering vendors and the dark trader do not use it.
const VendorVoice::Lines kVendorLines{"vendorOpenShop", "vendorCloseShop", "vendorSummon", "vendorSaving", 2.0f};
// The thief's tool reaches a trader from a little further than a word does.
constexpr float kStealZoneRadius = 3.0f;
// This name and the next are used twice in RegisterMobChest, to register the templates and to tell
// the chest which ones to ask for. The constants keep the two sides equal.
constexpr const char* kMobChestAlertZone = "MobChestAlertZone";
constexpr const char* kMobChestExplode = "MobChestExplode";
constexpr int kMobChestHp = 60;
// The dark trader's voice volume reaches further than its prompt: it greets a hero walking up.
constexpr float kDarkVoiceRadius = 6.0f;

// Adds a child that holds a single mesh. The offset goes to the mesh while the child's own
// transform is left alone. Callers give a standing shape half its height as the y offset, such as
// 0.35 for a box 0.7 high, so that it rests on the parent's origin. Nothing is returned, so a part
// that a controller must reach later is built by hand instead.
void AddShape(engine::GameObject& parent, const char* name, Shape shape, engine::Vector3 size, engine::Color color,
              engine::Vector3 offset) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
  go.AddComponent<engine::MeshShape>().Set(shape, size, color, offset);
}

}  // namespace

// The local hero's interaction zone with its prompt; using it runs finish, walking out runs exit.
Zone AddZone(engine::GameObject& go, const char* promptTerm) {
  engine::GameObject& zone = engine::GameObject::Create("Interact", &go.transform());
  // The layer and the trigger flag go together: the zone is there to notice the hero, not to stand
  // in the way.
  zone.set_layer(engine::PhysicsLayers::Triggers);
  auto& volume = zone.AddComponent<engine::SphereCollider>();
  volume.set_radius(kZoneRadius);
  volume.set_isTrigger(true);
  Zone made;
  made.finish = &zone.AddComponent<VendorTrigger>();
  // The same component type as finish, so it gets a child object of its own and the two stay
  // apart. Only the zone object carries a collider.
  made.exit = &engine::GameObject::Create("ExitTrigger", &zone.transform()).AddComponent<VendorTrigger>();
  engine::GameObject& prompt = engine::GameObject::Create<engine::RectTransform>("InteractUI", &zone.transform());
  auto& promptText = prompt.AddComponent<engine::Text>();
  prompt.AddComponent<engine::LocalizedText>().SetTerm(promptTerm);
  prompt.AddComponent<hud::InteractUiTextController>().Setup(&promptText);
  // The hint that stays once the hero has used the zone, hidden until then.
  engine::GameObject& info = engine::GameObject::Create<engine::RectTransform>("Info", &zone.transform());
  // Info and InfoText are siblings, each switched off by itself. Showing the background therefore
  // does not show the text, and whoever reveals the hint has to switch on both. The text uses the
  // same term as the prompt.
  auto& infoBg = info.AddComponent<engine::Image>();
  info.SetActive(false);
  engine::GameObject& infoLine = engine::GameObject::Create<engine::RectTransform>("InfoText", &zone.transform());
  auto& infoText = infoLine.AddComponent<engine::Text>();
  infoLine.AddComponent<engine::LocalizedText>().SetTerm(promptTerm);
  infoLine.SetActive(false);
  // Comes last because Setup takes pointers to everything built above.
  made.interact = &zone.AddComponent<VendorInteract>();
  made.interact->Setup({made.finish, made.exit, &prompt, &infoBg, &infoText});
  made.prompt = &prompt;
  // Zone is only a bundle of pointers. The objects belong to the hierarchy under go, so the
  // pointers are good for as long as those objects exist.
  return made;
}

namespace {
// A caged vendor: its figure, the child that names it, its record, its way out, its voice, its mark
// and the zone of its rescue dialogue.
void RegisterHostage(const std::string& name) {
  // Loaded once and shared by every object built from this template. The name is captured by
  // value, since the caller's string may be gone when the builder runs.
  const core::DialogueData* rescue = &core::DialogueData::Load(kRescueDialogue);
  engine::TemplateRegistry::Get().Register(name, [name, rescue](engine::GameObject& go) {
    // The figure's shapes hang under this child and not under go. Hostage is given only this
    // child, so what it does to the figure leaves the mark and the zone, which are its siblings,
    // in place.
    engine::GameObject& named = engine::GameObject::Create(name, &go.transform());
    AddShape(named, "Body", Shape::Capsule, engine::Vector3(0.8f, 1.8f, 0.8f), engine::Color{0.75f, 0.65f, 0.45f},
             engine::Vector3(0, 0.9f, 0));
    AddShape(named, "Head", Shape::Sphere, engine::Vector3(0.45f), engine::Color{0.9f, 0.75f, 0.6f}, engine::Vector3(0, 2.0f, 0));
    go.AddComponent<Hostage>().set_hostage(&named);
    go.AddComponent<HostageTeleport>().set_teleportEffect(kHostageTeleportEffect);
    go.AddComponent<VendorVoice>().Setup(kVendorLines);
    engine::GameObject& mark = engine::GameObject::Create("AttentionMark", &go.transform());
    // The mark is centred at 2.75, above the head centred at 2.0. The portal master is taller,
    // with his head at 2.2, and his mark sits at 2.95 to match.
    mark.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(0.15f, 0.45f, 0.15f), engine::Color{1.0f, 0.8f, 0.2f},
                                               engine::Vector3(0, 2.75f, 0));
    auto& attention = mark.AddComponent<hud::AttentionMark>();
    mark.AddComponent<hud::LookAtCamera>();
    const Zone zone = AddZone(go, "tkHostageTalk");
    // Built after the zone and the mark because Setup needs pointers into both.
    auto& dialogue = go.AddComponent<VendorPotionDialogueController>();
    dialogue.set_dialogueData(rescue);
    dialogue.Setup({zone.finish, zone.exit, zone.interact, &attention});
  });
}

// The portal master: caged in a dungeon, then standing in the hub, where his zone offers his
// dialogues and his mark shows while one is offered.
void RegisterPortalMaster(const std::string& name) {
  const core::DialogueData* dialogues = &core::DialogueData::Load(kPortalMasterDialogues);
  engine::TemplateRegistry::Get().Register(name, [name, dialogues](engine::GameObject& go) {
    engine::GameObject& named = engine::GameObject::Create(name, &go.transform());
    AddShape(named, "Robe", Shape::Capsule, engine::Vector3(0.9f, 2.0f, 0.9f), engine::Color{0.25f, 0.3f, 0.7f},
             engine::Vector3(0, 1.0f, 0));
    AddShape(named, "Head", Shape::Sphere, engine::Vector3(0.5f), engine::Color{0.9f, 0.75f, 0.6f}, engine::Vector3(0, 2.2f, 0));
    AddShape(named, "Staff", Shape::Box, engine::Vector3(0.1f, 2.4f, 0.1f), engine::Color{0.5f, 0.8f, 1.0f},
             engine::Vector3(0.6f, 1.2f, 0.2f));
    // Kept in a variable, unlike in RegisterHostage, because PortalMasterController also needs it.
    // One template serves both the cage and the hub, and the controller is given the hostage part
    // together with the zone.
    auto& hostage = go.AddComponent<Hostage>();
    hostage.set_hostage(&named);
    go.AddComponent<HostageTeleport>().set_teleportEffect(kHostageTeleportEffect);
    engine::GameObject& mark = engine::GameObject::Create("AttentionMark", &go.transform());
    mark.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(0.15f, 0.45f, 0.15f), engine::Color{1.0f, 0.8f, 0.2f},
                                               engine::Vector3(0, 2.95f, 0));
    auto& attention = mark.AddComponent<hud::AttentionMark>();
    mark.AddComponent<hud::LookAtCamera>();
    const Zone zone = AddZone(go, "tkPortalMasterTalk");
    go.AddComponent<run::PortalMasterController>().Setup({zone.interact, &hostage});
    // Shares zone.interact with PortalMasterController above, so a change to how one of them
    // drives the zone also touches the other.
    auto& dialogue = go.AddComponent<run::PortalMasterDialogueController>();
    dialogue.set_dialogueData(dialogues);
    dialogue.Setup({zone.finish, zone.interact, &attention});
  });
}

// Finds the trader's stock by name and registers a builder around it. A missing stock is logged
// but does not stop the registration: the trader still appears, and TraderController::Setup
// receives a null stock.
void RegisterTrader(const TraderLook& look) {
  const core::VendorDefinition* stock = nullptr;
  // The loop does not stop at a match, so of two vendors with the same name the later one wins.
  // The pointer leads into the vendors list itself, which must not be reallocated while the
  // template is in use.
  for (const core::VendorDefinition& vendor : core::Traders::Get().vendors) {
    if (vendor.name == look.stock) stock = &vendor;
  }
  if (!stock) engine::Log::Error("Trader \"" + std::string(look.name) + "\": no stock \"" + std::string(look.stock) + "\"");
  engine::TemplateRegistry::Get().Register(std::string(look.name), [look, stock](engine::GameObject& go) {
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    AddShape(model, "Body", Shape::Capsule, engine::Vector3(0.9f, 1.9f, 0.9f), look.robe, engine::Vector3(0, 0.95f, 0));
    AddShape(model, "Head", Shape::Sphere, engine::Vector3(0.5f), engine::Color{0.9f, 0.75f, 0.6f},
             engine::Vector3(0, 2.1f, 0));
    AddShape(model, "Counter", Shape::Box, engine::Vector3(1.8f, 0.9f, 0.6f), engine::Color{0.5f, 0.35f, 0.2f},
             engine::Vector3(0, 0.45f, 0.9f));
    const Zone zone = AddZone(go, "tkTrade");
    // A second volume around the same trader, wider than the zone: 3 units against 2. Between
    // those radii only the theft reaches him. It has its own object so that its collider and
    // controller stay separate from the zone's.
    engine::GameObject& theft = engine::GameObject::Create("StealZone", &go.transform());
    theft.set_layer(engine::PhysicsLayers::Triggers);
    auto& reach = theft.AddComponent<engine::SphereCollider>();
    reach.set_radius(kStealZoneRadius);
    reach.set_isTrigger(true);
    theft.AddComponent<StealFromTraderController>();
    go.AddComponent<VendorVoice>().Setup(kVendorLines);
    auto& trader = go.AddComponent<TraderController>();
    trader.Setup({zone.finish, zone.exit, zone.interact, nullptr, &model}, stock, look.title);
  });
}

// A wandering trader by its stock: a hooded figure by its pack, the price of the next trade under
// its prompt.
void RegisterRandomVendor(const core::RandomVendorDefinition& stock) {
  const bool forGold = stock.traderType == core::RandomTraderType::gold;
  // The stock is captured by reference and its address goes to the controller. The caller must
  // therefore pass an element that outlives the template, as the entries of core::Traders do; a
  // local copy would leave the builder with a dangling reference.
  engine::TemplateRegistry::Get().Register(stock.name, [&stock, forGold](engine::GameObject& go) {
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    AddShape(model, "Body", Shape::Capsule, engine::Vector3(0.9f, 1.8f, 0.9f),
             forGold ? engine::Color{0.75f, 0.6f, 0.2f} : engine::Color{0.7f, 0.15f, 0.2f}, engine::Vector3(0, 0.9f, 0));
    AddShape(model, "Hood", Shape::Sphere, engine::Vector3(0.6f), engine::Color{0.25f, 0.2f, 0.2f}, engine::Vector3(0, 1.95f, 0));
    AddShape(model, "Pack", Shape::Box, engine::Vector3(0.8f, 0.9f, 0.5f), engine::Color{0.45f, 0.3f, 0.15f},
             engine::Vector3(0, 1.0f, -0.6f));
    const Zone zone = AddZone(go, forGold ? "tkRandomVendorGold" : "tkRandomVendorHealth");
    // A child of the prompt, so switching the prompt off hides the price as well. The text starts
    // without a term and is handed to the controller to fill.
    engine::GameObject& cost = engine::GameObject::Create<engine::RectTransform>("Cost", &zone.prompt->transform());
    auto& costText = cost.AddComponent<engine::Text>();
    go.AddComponent<RandomVendorController>().Setup({zone.finish, zone.exit, zone.interact, &costText}, &stock);
  });
}

// The dark trader: a hooded figure holding an orb, its mark over it while it can teach, the speech
// it gives under its prompt (gone with the prompt), and the volume its voice hears heroes in.
void RegisterDarkTrader() {
  engine::TemplateRegistry::Get().Register(DarkTraderController::kTemplate, [](engine::GameObject& go) {
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    AddShape(model, "Body", Shape::Capsule, engine::Vector3(0.9f, 1.9f, 0.9f), engine::Color{0.16f, 0.1f, 0.22f},
             engine::Vector3(0, 0.95f, 0));
    AddShape(model, "Hood", Shape::Sphere, engine::Vector3(0.6f), engine::Color{0.08f, 0.05f, 0.12f}, engine::Vector3(0, 2.05f, 0));
    AddShape(model, "Orb", Shape::Sphere, engine::Vector3(0.35f), engine::Color{0.6f, 0.25f, 0.95f},
             engine::Vector3(0.55f, 1.2f, 0.35f));
    engine::GameObject& mark = engine::GameObject::Create("AttentionMark", &go.transform());
    mark.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(0.15f, 0.45f, 0.15f), engine::Color{1.0f, 0.8f, 0.2f},
                                               engine::Vector3(0, 2.75f, 0));
    auto& attention = mark.AddComponent<hud::AttentionMark>();
    mark.AddComponent<hud::LookAtCamera>();
    const Zone zone = AddZone(go, "tkDarkTraderTalk");
    // zone.interact sits on the Interact object, so the speech becomes a child of the zone. It
    // starts hidden, and the controller gets the object itself so that it can switch it on.
    engine::GameObject& speech = engine::GameObject::Create("Conversation", &zone.interact->transform());
    speech.AddComponent<DarkTraderSpeech>().SetLines("tkDarkTraderSpeech", "tkDarkTraderNoLesson");
    speech.SetActive(false);
    // A hero walking up crosses this volume at 6 units and the prompt's zone at 2. It needs an
    // object of its own because the zone already has a collider with a different radius.
    engine::GameObject& voiceVolume = engine::GameObject::Create("Voice", &go.transform());
    voiceVolume.set_layer(engine::PhysicsLayers::Triggers);
    auto& volume = voiceVolume.AddComponent<engine::SphereCollider>();
    volume.set_radius(kDarkVoiceRadius);
    volume.set_isTrigger(true);
    auto& voiceCollider = voiceVolume.AddComponent<DarkVoiceCollider>();
    go.AddComponent<effects::DarkVoice>().Setup({"darkTraderPhrase1", "darkTraderPhrase2", "darkTraderPhrase3"}, &voiceCollider);
    // The spell list is fetched when a trader is built, not at registration, and passed by
    // address, so the controller reads the database's own list and not a snapshot.
    go.AddComponent<DarkTraderController>().Setup({zone.finish, zone.interact, &speech, &attention},
                                                  &skills::UISpellDatabase::Get().spells());
  });
}

// An unknown effect is logged and the well is registered all the same, with a null drink passed to
// its controller. The well then still stands in the room with its prompt.
void RegisterWell(const std::string& name) {
  const effects::GameEffect* drink = effects::GameEffects::Get().Find(kWellEffect);
  if (!drink) engine::Log::Error(std::string("Well: no effect ") + kWellEffect);
  engine::TemplateRegistry::Get().Register(name, [drink](engine::GameObject& go) {
    AddShape(go, "Rim", Shape::Cylinder, engine::Vector3(1.8f, 0.8f, 1.8f), engine::Color{0.55f, 0.55f, 0.6f},
             engine::Vector3(0, 0.4f, 0));
    // Built without AddShape because WellController needs the object. The rim is 0.8 high and the
    // water, 0.05 thick, is centred at 0.82, so its surface shows just above the rim and does not
    // vanish inside it.
    engine::GameObject& water = engine::GameObject::Create("Water", &go.transform());
    water.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(1.4f, 0.05f, 1.4f),
                                                engine::Color{0.25f, 0.55f, 0.95f}, engine::Vector3(0, 0.82f, 0));
    const Zone zone = AddZone(go, "tkWellDrink");
    go.AddComponent<run::WellController>().Setup({zone.finish, zone.interact, &water}, drink);
  });
}

// Registers a chest whose loot is found by the template's own name. The type and the gold range
// are fixed at registration, so all chests of one name share them. Only the box takes the given
// colour; the lid looks the same on every chest.
void RegisterChest(const std::string& name, ChestController::ChestType type, int minGold, int maxGold, engine::Color color) {
  const ChestLoot* loot = ChestLoots::Get().Find(name);
  if (!loot) engine::Log::Error("Chest \"" + name + "\": no loot in dungeon/ChestLoots.json, it gives gold only");
  engine::TemplateRegistry::Get().Register(name, [type, minGold, maxGold, color, loot](engine::GameObject& go) {
    AddShape(go, "Box", Shape::Box, engine::Vector3(1.2f, 0.7f, 0.8f), color, engine::Vector3(0, 0.35f, 0));
    // The controller needs the lid as an object, so it is built by hand. It is 0.2 high and
    // centred at 0.8, which rests its underside at 0.7, the top of the box.
    engine::GameObject& lid = engine::GameObject::Create("Lid", &go.transform());
    lid.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.25f, 0.2f, 0.85f),
                                              engine::Color{0.85f, 0.7f, 0.25f}, engine::Vector3(0, 0.8f, 0));
    const Zone zone = AddZone(go, "tkChestOpen");
    go.AddComponent<ChestController>().Setup({zone.finish, zone.interact, &lid, nullptr}, type, minGold, maxGold, loot);
  });
}

// A chest that breaks into one of two skeletons, with its landing zone and blow.
void RegisterMobChest() {
  // The three templates are registered together, but RegisterContentTemplates checks only for the
  // chest's own name. Registering the zone or the blast elsewhere under these names would slip
  // past that check.
  auto& templates = engine::TemplateRegistry::Get();
  templates.Register(kMobChestAlertZone, [](engine::GameObject& go) {
    // A unit disc: the chest scales it to its blow's size.
    AddShape(go, "Radius", Shape::Cylinder, engine::Vector3(1.0f, 0.02f, 1.0f), engine::Color{0.9f, 0.15f, 0.1f},
             engine::Vector3(0, 0.02f, 0));
  });
  templates.Register(kMobChestExplode, [](engine::GameObject& go) {
    AddShape(go, "Blast", Shape::Sphere, engine::Vector3(1.5f), engine::Color{0.95f, 0.55f, 0.15f}, engine::Vector3(0, 0.5f, 0));
  });
  templates.Register(ChestMobSpawner::kTemplate, [](engine::GameObject& go) {
    // Unlike the chests the hero opens, this one has no interaction zone. It stands on the mobs'
    // layer with a collider that is not made a trigger, and it has health to lose.
    go.set_layer(engine::PhysicsLayers::Mob);
    AddShape(go, "Box", Shape::Box, engine::Vector3(1.2f, 0.7f, 0.8f), engine::Color{0.35f, 0.25f, 0.2f}, engine::Vector3(0, 0.35f, 0));
    AddShape(go, "Teeth", Shape::Box, engine::Vector3(1.25f, 0.1f, 0.85f), engine::Color{0.9f, 0.9f, 0.8f}, engine::Vector3(0, 0.72f, 0));
    go.AddComponent<engine::SphereCollider>().set_radius(0.6f);
    auto& health = go.AddComponent<player::StructureHealth>();
    health.SetMaxHp(kMobChestHp);
    go.AddComponent<player::NetworkStructure>();
    // The first two names are registered just above. The two skeleton templates are not, and must
    // be registered elsewhere under exactly these names.
    go.AddComponent<ChestMobSpawner>().Setup({kMobChestAlertZone, kMobChestExplode, "SkeletonMob", "SkeletonArcherMob"});
  });
}
// A summoning circle at the room's centre while the pack it calls is fought.
void RegisterPackSpawner() {
  // Goes through MobsSpawner's own registration, which hands the builder a spawner component
  // instead of a bare object. The pack is made afresh for each spawner and moved into it, so no
  // two share one.
  mobs::MobsSpawner::RegisterTemplate(kPackSpawner, [](mobs::MobsSpawner& spawner) {
    mobs::MobPack pack;
    pack.groups = {mobs::MobGroup{1.0f, "Skeleton", std::nullopt, 3, 0},
                   mobs::MobGroup{1.0f, "SkeletonArcher", std::nullopt, 2, 0}};
    spawner.set_mobPack(std::move(pack));
    AddShape(spawner.gameObject(), "SummoningCircle", Shape::Cylinder, engine::Vector3(3.0f, 0.05f, 3.0f),
             engine::Color{0.6f, 0.1f, 0.15f}, engine::Vector3(0, 0.03f, 0));
  });
}
}  // namespace

// Can be called by itself, without a level, and again later: names already registered are passed
// over. The portal master is registered only if the hostage list contains his name, because
// PortalStonesMap merely tells which entry he is.
void RegisterHostageTemplates() {
  auto& templates = engine::TemplateRegistry::Get();
  const std::string& portalMaster = core::PortalStonesMap::Get().hostagePortalMaster;
  for (const std::string& hostage : core::HostagesMap::Get().hostages) {
    // Also covers a name listed twice, as the second pass finds the first one's template.
    if (templates.Find(hostage)) continue;
    if (hostage == portalMaster) {
      RegisterPortalMaster(hostage);
    } else {
      RegisterHostage(hostage);
    }
  }
}

// Can be run for one level after another, adding only the names still missing. Order matters where
// names overlap: a chest named both as the boss chest and among the level's chests is registered
// as the boss chest, with 40 to 80 gold, and the last loop skips it. Likewise, a name registered
// as a room chest for an earlier level keeps that type while the registry holds it, even if a
// later level calls it frozen.
void RegisterContentTemplates(const core::LevelDefinition& level) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(kPackSpawner)) RegisterPackSpawner();
  // Called without a check on every run, and before the chests below, so any name it registers is
  // skipped by them.
  RegisterLevelChestTemplates();
  if (!templates.Find(ChestMobSpawner::kTemplate)) RegisterMobChest();
  for (const TraderLook& look : kTraders) {
    if (!templates.Find(std::string(look.name))) RegisterTrader(look);
  }
  for (const core::RandomVendorDefinition& stock : core::Traders::Get().randomVendors) {
    if (!templates.Find(stock.name)) RegisterRandomVendor(stock);
  }
  if (!templates.Find(DarkTraderController::kTemplate)) RegisterDarkTrader();
  RegisterHostageTemplates();
  for (const std::string& well : level.wells) {
    if (!templates.Find(well)) RegisterWell(well);
  }
  if (!templates.Find(RoomPlacer::kGoldChestTemplate)) {
    RegisterChest(RoomPlacer::kGoldChestTemplate, ChestController::ChestType::goldChest, 20, 40, engine::Color{0.9f, 0.7f, 0.15f});
  }
  // A level may have no boss chest; the empty test keeps a template without a name out of the
  // registry.
  if (!level.bossChest.empty() && !templates.Find(level.bossChest)) {
    RegisterChest(level.bossChest, ChestController::ChestType::bossChest, 40, 80, engine::Color{0.45f, 0.15f, 0.15f});
  }
  // Only picks out which of the level's chests is the frozen one. A frozen chest that is not in
  // level.chests gets no template from this loop.
  const std::string frozen = level.FrozenChest();
  for (const core::ChestData& chest : level.chests) {
    if (templates.Find(chest.chest)) continue;
    if (chest.chest == frozen) {
      RegisterChest(chest.chest, ChestController::ChestType::frozen, 25, 50, engine::Color{0.55f, 0.8f, 0.95f});
    } else {
      // Every other chest is an ordinary one, with 5 to 11 gold against the frozen chest's 25 to
      // 50.
      RegisterChest(chest.chest, ChestController::ChestType::roomChest, 5, 11, engine::Color{0.5f, 0.32f, 0.18f});
    }
  }
}

}  // namespace dungeon

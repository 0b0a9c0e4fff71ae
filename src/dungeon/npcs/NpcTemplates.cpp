/*
 * Assembles the ifrit, the girl and the guild master from simple shapes, touch areas and their
 * controllers, and registers the three build functions under their template names. Placing code
 * such as GirlPlacer finds a template in the registry and instantiates it without knowing these
 * functions. In each one the parts are made before the controller that uses them, because
 * controllers look up components on their own object or receive pointers to the parts.
 */
#include "src/dungeon/npcs/NpcTemplates.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/DialogueData.h"
#include "src/dungeon/build/ContentTemplates.h"
#include "src/dungeon/npcs/Girl.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/dungeon/objects/GuildMasterController.h"
#include "src/dungeon/objects/GuildMasterDialogueController.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/hud/AttentionMark.h"
#include "src/hud/LookAtCamera.h"

namespace dungeon {

namespace {
using NpcShape = engine::MeshShape::Shape;

constexpr const char* kGuildMasterDialogues = "core/dialogues/GuildMaster.json";
constexpr engine::Color kNpcSkin{0.9f, 0.75f, 0.6f};
constexpr engine::Color kGirlSignRed{0.9f, 0.15f, 0.15f};
constexpr engine::Color kGirlSignGreen{0.2f, 0.85f, 0.3f};
// Her touch area reaches a little beyond her skirt.
constexpr engine::Vector3 kGirlTouchArea{2.5f, 2.5f, 2.5f};
constexpr float kIfritTouchRadius = 1.8f;

// Each part becomes a child object with its own mesh. Most callers ignore the result; BuildGirl
// keeps it for the sign, which Girl recolours and hides separately from her body.
engine::MeshShape& AddNpcShape(engine::GameObject& parent, const char* name, NpcShape shape, engine::Vector3 size,
                               engine::Color color, engine::Vector3 offset) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
  auto& mesh = go.AddComponent<engine::MeshShape>();
  mesh.Set(shape, size, color, offset);
  return mesh;
}

}  // namespace

void NpcTemplates::BuildIfrit(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  auto& touch = go.AddComponent<engine::CapsuleCollider>();
  touch.set_radius(kIfritTouchRadius);
  touch.set_height(3.5f);
  // Half the height of 3.5, so the capsule stands on the ifrit's origin instead of being sunk
  // halfway into the floor.
  touch.set_center(engine::Vector3(0, 1.75f, 0));
  touch.set_isTrigger(true);
  AddNpcShape(go, "Body", NpcShape::Capsule, engine::Vector3(1.1f, 2.2f, 1.1f), engine::Color{0.85f, 0.3f, 0.1f},
              engine::Vector3(0, 1.6f, 0));
  AddNpcShape(go, "Head", NpcShape::Sphere, engine::Vector3(0.7f), engine::Color{0.95f, 0.55f, 0.15f},
              engine::Vector3(0, 3.0f, 0));
  AddNpcShape(go, "Flame", NpcShape::Sphere, engine::Vector3(0.9f, 0.6f, 0.9f), engine::Color{1.0f, 0.8f, 0.2f},
              engine::Vector3(0, 0.45f, 0));
  // Added after the collider because Ifrit::Awake looks it up on this object; without it the ifrit
  // could be neither touched nor marked as used up.
  go.AddComponent<Ifrit>();
}

void NpcTemplates::BuildGirl(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  auto& touch = go.AddComponent<engine::BoxCollider>();
  touch.set_size(kGirlTouchArea);
  // Half of the 2.5 height is 1.25, so the box runs from the ground up to 2.5 and reaches 1.25 to
  // each side.
  touch.set_center(engine::Vector3(0, kGirlTouchArea.y * 0.5f, 0));
  touch.set_isTrigger(true);
  AddNpcShape(go, "Dress", NpcShape::Cylinder, engine::Vector3(0.8f, 1.1f, 0.8f), engine::Color{0.55f, 0.35f, 0.8f},
              engine::Vector3(0, 0.55f, 0));
  AddNpcShape(go, "Body", NpcShape::Capsule, engine::Vector3(0.55f, 0.9f, 0.55f), engine::Color{0.6f, 0.45f, 0.85f},
              engine::Vector3(0, 1.35f, 0));
  AddNpcShape(go, "Head", NpcShape::Sphere, engine::Vector3(0.45f), kNpcSkin, engine::Vector3(0, 1.95f, 0));
  engine::MeshShape& sign =
      AddNpcShape(go, "Sign", NpcShape::Sphere, engine::Vector3(0.3f), kGirlSignRed, engine::Vector3(0, 2.6f, 0));
  // despawnFx and hideAfterExit keep their defaults, empty and false, so a girl from this template
  // stays in place when her panel closes and Girl::OnInteratEnd stops after its event.
  Girl::Links links;
  links.sign = &sign;
  links.redSprite = kGirlSignRed;
  links.greenSprite = kGirlSignGreen;
  // Setup has to come before Girl::Start, which colours the sign and applies the saved state.
  // Awake needs only the collider, already added above.
  go.AddComponent<Girl>().Setup(links);
}

void NpcTemplates::BuildGuildMaster(engine::GameObject& go) {
  // The data is held by reference and handed to the dialogue controller by address, so it has to
  // outlive this function for the controller to read it later.
  const core::DialogueData& dialogues = core::DialogueData::Load(kGuildMasterDialogues);
  AddNpcShape(go, "Robe", NpcShape::Capsule, engine::Vector3(1.0f, 2.1f, 1.0f), engine::Color{0.6f, 0.15f, 0.15f},
              engine::Vector3(0, 1.05f, 0));
  AddNpcShape(go, "Head", NpcShape::Sphere, engine::Vector3(0.55f), kNpcSkin, engine::Vector3(0, 2.35f, 0));
  AddNpcShape(go, "Banner", NpcShape::Box, engine::Vector3(0.9f, 1.2f, 0.08f), engine::Color{0.85f, 0.7f, 0.2f},
              engine::Vector3(0, 1.4f, -0.6f));
  engine::GameObject& mark = engine::GameObject::Create("AttentionMark", &go.transform());
  mark.AddComponent<engine::MeshShape>().Set(NpcShape::Box, engine::Vector3(0.15f, 0.45f, 0.15f), engine::Color{1.0f, 0.8f, 0.2f},
                                             engine::Vector3(0, 3.1f, 0));
  // This mark is passed to the dialogue controller below, while the guild mark is passed to
  // neither controller's Setup.
  auto& attention = mark.AddComponent<hud::AttentionMark>();
  mark.AddComponent<hud::LookAtCamera>();
  // The guild's own mark, beside the dialogue's: talents to learn or a new scheme.
  engine::GameObject& guildMark = engine::GameObject::Create(kGuildAttentionMark, &go.transform());
  // Set at the same height of 3.1 but 0.45 to the side, so both marks can be seen at once.
  guildMark.AddComponent<engine::MeshShape>().Set(NpcShape::Sphere, engine::Vector3(0.3f), engine::Color{0.3f, 0.8f, 1.0f},
                                                  engine::Vector3(0.45f, 3.1f, 0));
  guildMark.AddComponent<hud::AttentionMark>();
  guildMark.AddComponent<hud::LookAtCamera>();
  // Two separate zones: the finish and exit parts of the guild zone go to GuildMasterController,
  // those of the talk zone to the dialogue controller.
  const Zone guild = AddZone(go, "tkGuildMasterGuild");
  const Zone talk = AddZone(go, "tkGuildMasterTalk");
  talk.interact->gameObject().set_name("DialogueInteract");
  go.AddComponent<GuildMasterController>().Setup({guild.finish, guild.exit});
  auto& dialogue = go.AddComponent<GuildMasterDialogueController>();
  dialogue.set_dialogueData(&dialogues);
  // The dialogue controller also receives the guild zone's interact object, so it holds parts of
  // both zones and both must be built before this call.
  dialogue.Setup({&guild.interact->gameObject(), talk.finish, talk.exit, talk.interact, &attention});
}

void NpcTemplates::Register() {
  auto& templates = engine::TemplateRegistry::Get();
  // A name already in the registry keeps its template, so calling Register again changes nothing
  // and an earlier registration under the same name wins.
  if (!templates.Find(Ifrit::kTemplate)) templates.Register(Ifrit::kTemplate, &NpcTemplates::BuildIfrit);
  if (!templates.Find(kGirl)) templates.Register(kGirl, &NpcTemplates::BuildGirl);
  if (!templates.Find(kGuildMaster)) templates.Register(kGuildMaster, &NpcTemplates::BuildGuildMaster);
}

}  // namespace dungeon

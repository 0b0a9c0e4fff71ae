/*
 * Registers the named builders from which a run's objects are made: the player's hero and the bot
 * hero, their small effects, orbiting balls, pick-ups, spell visuals and projectiles.
 * RegisterRunTemplates is the entry: it calls the registering functions of the neighbouring
 * template sets, then registers its own builders and ends with RegisterProjectileTemplates. A
 * builder receives an object and puts children and components on it. The two kinds of hero share
 * BuildHeroBody and differ in what is added after it. Templates are tied to their users by name,
 * so strings such as "CorpseExplosion" and "FootDust", handed to the hero's components, have to
 * equal the names registered further down.
 */
#include "src/scenes/RunTemplates.h"

#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/HeroModels.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/mutations/CurrentMutations.h"
#include "src/effects/buffs/FearPlayerBuff.h"
#include "src/effects/fx/FootDust.h"
#include "src/effects/orbitals/DamageOnTrigger.h"
#include "src/effects/orbitals/EffectOnTrigger.h"
#include "src/effects/orbitals/OrbitalObject.h"
#include "src/effects/defender/MagicDefender.h"
#include "src/effects/orbitals/OrbitalsController.h"
#include "src/heroes/HeroLook.h"
#include "src/mobs/MobExplosionController.h"
#include "src/mobs/SpawnBossTriggerChecker.h"
#include "src/perks/AlchemistBottleVoidZone.h"
#include "src/perks/AlchemistPoisonBottle.h"
#include "src/perks/AngelJusticeHeroFx.h"
#include "src/perks/HeroPerks.h"
#include "src/player/PlayerInteractController.h"
#include "src/player/ScrollsController.h"
#include "src/run/SecretVision.h"
#include "src/run/PickUp.h"
#include "src/run/PlayerResurectController.h"
#include "src/run/ScrollItem.h"
#include "src/player/health/PlayerHealth.h"
#include "src/hud/CoolDownPanelController.h"
#include "src/hud/CoolDownTooltip.h"
#include "src/hud/HeroUI.h"
#include "src/player/health/Shield.h"
#include "src/core/data/HeroTraits.h"
#include "src/core/data/PetsMap.h"
#include "src/core/data/ShadowsMobsMap.h"
#include "src/effects/pets/ShadowsSpawner.h"
#include "src/player/hero/Animal.h"
#include "src/player/hero/ChangeModelController.h"
#include "src/player/hero/ProjectileEffects.h"
#include "src/core/data/EmojiMap.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroEmoji.h"
#include "src/player/hero/HeroLevels.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/hero/StatusText.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/player/hero/PlayerRenderController.h"
#include "src/player/voice/HeroVoice.h"
#include "src/player/hero/PlayerVisibilityGrid.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/items/NearPlayerTrack.h"
#include "src/items/PlayerInventoryController.h"
#include "src/items/SkillLevel.h"
#include "src/items/usable/ItemController.h"
#include "src/progression/progresspass/RewardsTasks.h"
#include "src/shop/GoldController.h"
#include "src/run/DontDestroyHero.h"
#include "src/run/PlayerVisibilityController.h"
#include "src/scenes/AreaEffectTemplates.h"
#include "src/scenes/BombTemplates.h"
#include "src/scenes/LavaStreamTemplates.h"
#include "src/scenes/MeteorTemplates.h"
#include "src/scenes/PetPrefabs.h"
#include "src/scenes/StrikeTemplates.h"
#include "src/scenes/SummonTemplates.h"
#include "src/scenes/HeroModelTemplates.h"
#include "src/scenes/ControlTemplates.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/scenes/MobMechanicTemplates.h"
#include "src/scenes/MobRayTemplates.h"
#include "src/scenes/SpiderBossTemplates.h"
#include "src/scenes/TurretTemplates.h"
#include "src/scenes/HeroSkillTemplates.h"
#include "src/scenes/RayTemplates.h"
#include "src/scenes/PerkTemplates.h"
#include "src/scenes/VolleyTemplates.h"
#include "src/scenes/ZoneTemplates.h"
#include "src/settings/fx/Shadow.h"
#include "src/settings/quality/FxQuality.h"
#include "src/settings/quality/ProjectileQuality.h"
#include "src/skills/attackobjects/TimeShiftFxController.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/social/emoji/Emoji.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/projectiles/LightningPoints.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileCollides.h"
#include "src/skills/projectiles/ProjectileSinSpeed.h"
#include "src/skills/projectiles/ProjectileSounder.h"
#include "src/skills/projectiles/ProjectileSpeedController.h"
#include "src/skills/projectiles/DemonProjectile.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "src/settings/tutorial/TutorialArrow.h"

namespace scenes {

namespace {
// Feeds both the hero's base speed stat and the bot's navigation agent, so that the two start from
// the same pace.
constexpr float kHeroSpeed = 6.0f;
// How near a hero sees the border secrets of its own level.
constexpr float kSecretVisionRadius = 6.0f;
constexpr float kHeroTurning = 10.0f;
constexpr float kHeroMana = 100.0f;
// Over the hero's head and its bars.
constexpr float kEmojiHeight = 3.4f;
constexpr float kEmojiSize = 0.8f;
// Shared by the mana resource and the RestoreManaParticle burst; the tooltip text has a blue of
// its own, kRestoreManaColor.
constexpr engine::Color kManaColor{0.2f, 0.45f, 1.0f};
constexpr engine::Color kJusticeZoneColor{1.0f, 0.9f, 0.35f, 0.35f};
// The Angel's justice zone is scaled to its radius / 2.35, so at scale 1 it is 4.7 across.
constexpr float kJusticeZoneWidth = 4.7f;
// Also colours the learned spell's MeteorFx, so a change here shows in both meteors.
constexpr engine::Color kDemonMeteorColor{0.95f, 0.35f, 0.1f};
constexpr engine::Color kMuzzleFlashColor{1.0f, 0.8f, 0.35f};
constexpr float kDemonMeteorSize = 2.0f;
constexpr engine::Color kPoisonColor{0.45f, 0.9f, 0.2f};
// The bottle's green with an alpha of 0.35, so that what stands inside the zone stays visible.
// PoisonCloudFx uses it too.
constexpr engine::Color kPoisonZoneColor{0.45f, 0.9f, 0.2f, 0.35f};
constexpr engine::Color kFrostColor{0.55f, 0.85f, 1.0f, 0.4f};
constexpr engine::Color kHealingColor{1.0f, 0.95f, 0.55f, 0.35f};
constexpr engine::Color kLightningColor{0.7f, 0.8f, 1.0f, 0.85f};
constexpr engine::Color kBlinkColor{0.75f, 0.5f, 1.0f, 0.45f};
constexpr float kBottleSpeed = 15.0f;
// A radius, while mesh sizes are full widths: the zone's disc is drawn 9 * 2 = 18 across, and the
// zone component gets the 9 itself.
constexpr float kPoisonZoneRadius = 9.0f;
constexpr engine::Color kEssenceColor{0.7f, 0.3f, 0.95f};
constexpr engine::Color kDustColor{0.75f, 0.68f, 0.55f, 0.6f};
constexpr engine::Color kOwnHeroMarkerColor{0.35f, 0.95f, 0.45f, 0.6f};
constexpr engine::Color kAimColor{1.0f, 1.0f, 1.0f, 0.7f};
constexpr engine::Color kObjectiveArrowColor{1.0f, 0.83f, 0.3f, 0.9f};
constexpr engine::Color kLevelUpColor{1.0f, 0.85f, 0.3f};
constexpr engine::Color kRestoreManaColor{0.0f, 0.0f, 1.0f, 1.0f};
// The ultimate resource: from empty to full in 50 steps of a second while the hero keeps hitting.
constexpr float kUltMax = 100.0f;
constexpr float kUltStepTime = 1.0f;
// Together with kUltStepTime this gives the filling time: 100 / 2 = 50 steps of 1 second.
constexpr float kUltStep = 2.0f;
constexpr float kUltNoDamageTime = 3.0f;
// The orbiting balls and shields ride at the hero's chest.
constexpr float kOrbitHeight = 1.0f;
// A diameter. The mesh takes it whole and the collider takes half, 0.3, so the ball touches just
// where it is seen.
constexpr float kBallSize = 0.6f;
constexpr engine::Color kFireballColor{1.0f, 0.45f, 0.1f};
constexpr engine::Color kFrostballColor{0.55f, 0.85f, 1.0f};
constexpr engine::Color kLightningballColor{0.85f, 0.75f, 1.0f};
constexpr engine::Color kOrbShieldColor{0.4f, 0.6f, 1.0f, 0.8f};
// A corpse blast: half the hero's base skill power to every mob within 4 units, a fifth of a second after the kill.
constexpr float kCorpseBlastShare = 0.5f;
// Used twice: as the reach given to the hero's explosion controller and, doubled, as the width of
// the CorpseExplosion sphere. Changing it here keeps the look and the damage in step.
constexpr float kCorpseBlastRadius = 4.0f;
constexpr float kCorpseBlastDelay = 0.2f;
constexpr engine::Color kCorpseBlastColor{0.85f, 0.25f, 0.1f, 0.45f};

// The transformation potion's creature.
const core::HeroModels::HeroModelInfo kLizardModel{"lizard_base", engine::MeshShape::Shape::Box, engine::Color{0.3f, 0.7f, 0.25f},
                                                   engine::Vector3(1.2f, 1.1f, 1.8f)};

// The two rings of orbiting objects and their controller.
void AddOrbitals(engine::GameObject& go) {
  // Makes one ring as a child of the hero at chest height and returns its component. The ring is a
  // child object, so the hero's movement carries it along.
  auto orbit = [&go](const char* name) -> effects::OrbitalObject& {
    engine::GameObject& ring = engine::GameObject::Create(name, &go.transform());
    ring.set_layer(engine::PhysicsLayers::Fx);
    ring.transform().set_localPosition(engine::Vector3(0, kOrbitHeight, 0));
    return ring.AddComponent<effects::OrbitalObject>();
  };
  effects::OrbitalObject& shields = orbit("ShieldOrbit");
  effects::OrbitalObject& balls = orbit("BallOrbit");
  // Both arguments have the same type, so swapping them would still compile: shields come first,
  // balls second.
  go.AddComponent<effects::OrbitalsController>().SetOrbits(shields, balls);
}

// A ball that touches mobs: a kinematic trigger, so the mobs it sweeps past are met.
void BuildOrbitBall(engine::GameObject& go, engine::Color color) {
  go.set_layer(engine::PhysicsLayers::Fx);
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(kBallSize), color);
  // Kinematic, so physics forces do not push the ball off its orbit, while the body still lets its
  // trigger report what it meets.
  go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  auto& trigger = go.AddComponent<engine::SphereCollider>();
  trigger.set_radius(kBallSize / 2);
  trigger.set_isTrigger(true);
}

// The blob shadow under a character; the quality presets show and hide it.
void AddBlobShadow(engine::GameObject& go, float width) {
  constexpr engine::Color kBlobShadowColor{0.05f, 0.05f, 0.08f, 0.55f};
  engine::GameObject& blob = engine::GameObject::Create("BlobShadow", &go.transform());
  blob.set_layer(engine::PhysicsLayers::Fx);
  // Raised 0.03 so that the disc, only 0.01 thick, does not lie in the plane of the floor and
  // flicker against it.
  blob.transform().set_localPosition(engine::Vector3(0, 0.03f, 0));
  blob.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(width, 0.01f, width),
                                             kBlobShadowColor);
  // Set as the shared material rather than a copy for this blob, so it is the material
  // settings::Shadow hands out that gets drawn.
  blob.AddComponent<engine::Renderer>().set_sharedMaterial(settings::Shadow::Material());
  blob.AddComponent<settings::Shadow>().set_target(&go.transform());
}

// A pooled burst that plays once.
void OneShotParticles(engine::GameObject& go, engine::Color color, float duration, float lifetime) {
  go.set_layer(engine::PhysicsLayers::Fx);
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(color);
  // With looping off, the burst emits for the duration and its last particles then live out their
  // lifetime. LevelUpParticle, with 1.0 and 1.5, can therefore be seen for about 2.5 seconds.
  particles.set_loop(false);
  particles.set_duration(duration);
  particles.set_startLifetime(lifetime);
}

// What a player's hero and a bot hero share: stats, health, experience, skills, perks and models.
void BuildHeroBody(engine::GameObject& go) {
  // Bots are built here too, so a search by this tag finds player heroes and bot heroes alike.
  go.set_tag("Player");
  go.set_layer(engine::PhysicsLayers::Player);
  // Its steps move the transform: a kinematic body makes the rooms', portals' and pickups'
  // triggers see it arrive.
  go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  // Standing on the floor as tall as the body, so that shots flying at chest height strike it.
  go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
  // The base value goes in first and UpdateFullVal then works out the full value from it. Without
  // that call the full value would not yet reflect kHeroSpeed.
  auto& params = go.AddComponent<player::PlayerParams>();
  params.speed.baseValue = kHeroSpeed;
  params.speed.UpdateFullVal();
  params.SetRotatonSpeed(kHeroTurning);
  go.AddComponent<player::PlayerPerks>();
  go.AddComponent<player::Shield>();
  auto& health = go.AddComponent<player::PlayerHealth>();
  // Pairs each child's name with the PlayerHealth setter that receives it, so one loop body makes
  // both shields. A further shield of this kind needs one more pair whose setter has the same
  // signature.
  for (auto [name, setShield] : {std::pair{"ImmortalShield", &player::PlayerHealth::SetImmortalShield},
                                 std::pair{"BlockDamageShield", &player::PlayerHealth::SetBlockDamageShield}}) {
    engine::GameObject& child = engine::GameObject::Create(name, &go.transform());
    // The shields start hidden; the health component holds the pointers through which they can be
    // shown.
    child.SetActive(false);
    (health.*setShield)(&child);
  }
  go.AddComponent<hud::HeroUI>();
  // The reference is kept because the objective arrow's setup below needs this component, so it
  // has to be added before that.
  auto& experience = go.AddComponent<player::Experience>();
  experience.SetLevels(engine::DataAssets::Load<player::HeroLevels>("heroes/HeroLevels.json"));
  // Effects are looked up by name in the shared effect set, so the string has to match the entry
  // there; the compiler cannot check it.
  experience.SetLevelUpHealEffect(effects::GameEffects::Get().Find("LevelUpHeal"));
  auto& mana = go.AddComponent<player::SecondRes>();
  // Both amounts are the same 100, so the hero starts with its mana full.
  mana.SetValues(kHeroMana, kHeroMana, kManaColor);
  mana.SetApplyBuffEffect(effects::GameEffects::Get().Find("FightEndManaRestore"));
  go.AddComponent<player::PlayerAnimator>().set_isHero(true);
  // Its parts are handed over only at SetParts below, once the cast point and the aim mark have
  // been created.
  auto& controller = go.AddComponent<player::PlayerController>();
  engine::GameObject& castPoint = engine::GameObject::Create("CastPoint", &go.transform());
  // Slightly above the chest and 0.8 ahead. As a child it turns with the hero, so it stays in
  // front of whichever way the hero faces.
  castPoint.transform().set_localPosition(engine::Vector3(0, 1.2f, 0.8f));
  // The marker under the own hero carries the aim circle, so both show only where the hero is one's own.
  engine::GameObject& circle = engine::GameObject::Create("Circle", &go.transform());
  circle.set_layer(engine::PhysicsLayers::Fx);
  circle.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.8f, 0.02f, 1.8f),
                                               kOwnHeroMarkerColor, engine::Vector3(0, 0.1f, 0));
  // A child of the circle, not of the hero: switching the circle off takes the aim mark with it.
  engine::GameObject& aim = engine::GameObject::Create("PlayerCircle", &circle.transform());
  aim.set_layer(engine::PhysicsLayers::Fx);
  // The mark is 1.0 long and centred 2.0 ahead, so it covers 1.5 to 2.5 from the hero, clear of
  // the circle, whose edge is at 0.9.
  aim.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.35f, 0.02f, 1.0f), kAimColor,
                                            engine::Vector3(0, 0.12f, 2.0f));
  controller.SetParts(&castPoint, &aim.transform());
  // The objective arrow circles the own hero at its feet; its holder keeps no turn of the hero's.
  engine::GameObject& arrowHolder = engine::GameObject::Create("ArrowHolder", &go.transform());
  arrowHolder.transform().set_localPosition(engine::Vector3(0, 0.15f, 0));
  // The names of this object and its holder form the path "ArrowHolder/TutorialArrow" by which the
  // Hero template finds it again. Renaming either one means changing that path as well.
  engine::GameObject& pointer = engine::GameObject::Create("TutorialArrow", &arrowHolder.transform());
  engine::GameObject& arrow = engine::GameObject::Create("Arrow", &pointer.transform());
  arrow.set_layer(engine::PhysicsLayers::Fx);
  // The arrow is set 4.5 off its parent's pivot, so turning the parent sweeps it round the hero on
  // a circle of that radius.
  arrow.transform().set_localPosition(engine::Vector3(0, 0, 4.5f));
  arrow.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.6f, 0.05f, 1.1f), kObjectiveArrowColor);
  // The holder, arrow, experience and hero are passed as plain pointers; they all belong to this
  // same hero, so they share its object tree.
  pointer.AddComponent<settings::TutorialArrow>().Setup(
      {.parent = &arrowHolder.transform(), .arrow = &arrow.transform(), .experience = &experience, .hero = &go});
  // The fears a mob may name in its remote call, and the fear the hero's terror puts on mobs.
  auto& buffs = go.AddComponent<effects::CurrentBuffs>();
  buffs.SetBuffsDb(effects::BuffAssets::Get().OfKind<effects::FearPlayerBuff>());
  buffs.SetFearApplyEffect(effects::GameEffects::Get().Find("TerrorFear"));
  go.AddComponent<effects::CurrentMutations>();
  AddOrbitals(go);
  // The first argument names the template registered below, which draws the blast. As an example
  // of the share, a base skill power of 80 gives 80 * 0.5 = 40 to each mob in reach.
  go.AddComponent<mobs::MobExplosionController>().Configure("CorpseExplosion", kCorpseBlastShare, kCorpseBlastRadius,
                                                            kCorpseBlastDelay);
  go.AddComponent<player::NetworkPlayer>().set_circle(&circle);
  go.AddComponent<player::PlayerColisions>();
  go.AddComponent<player::PlayerInteractController>();
  go.AddComponent<player::PlayerPortalStone>();
  go.AddComponent<items::PlayerInventoryController>();
  go.AddComponent<shop::GoldController>();
  go.AddComponent<skills::SkillAmplifier>();
  go.AddComponent<player::ProjectileEffects>();
  go.AddComponent<player::PlayerVisibilityGrid>();
  // The ultimate starts empty, unlike the mana above. The five numbers are positional and mostly
  // of one type, so their order matters: start, maximum, step time, step, then the no-damage time.
  go.AddComponent<skills::SkillResource>().SetValues(0, kUltMax, kUltStepTime, kUltStep, kUltNoDamageTime);
  go.AddComponent<skills::SkillController>().set_arcaneCopyTemplate("ArcaneCopyDecoy");
  go.AddComponent<items::SkillLevel>();
  go.AddComponent<perks::HeroPerks>();
  // Any hero may be given a pet to switch by the summon effect; none brings its own.
  go.AddComponent<player::Animal>().set_pets(&core::PetsMap::Get());
  // Only the witch's hero raises shadows; on any other the spawner stays idle.
  auto& shadows = go.AddComponent<effects::ShadowsSpawner>();
  shadows.set_shadowsMobsMap(&core::ShadowsMobsMap::Get());
  // The witch's traits name the buff, so which buff it is gets decided in the hero data and not
  // here.
  shadows.set_buff(effects::BuffAssets::Get().Find(core::HeroTraits::Get().witch.buff));
  // The built-in model is the first hero's first skin, so that hero in that skin makes no model object.
  const std::string& builtInName = player::HeroesConfigs::Get().configs.front().GetDefaultSkin();
  // Takes the front of the hero list, so the configs must be loaded and hold at least one hero
  // before a hero is built. The order of that list matters too: another hero put first changes the
  // built-in model.
  engine::GameObject& model = engine::GameObject::Create(builtInName, &go.transform());
  // BuildHeroModel fills the model object and returns the figure that HeroLook works on. The
  // lizard's figure below is built the same way, but its result is not kept, so HeroLook knows
  // just the hero's own.
  go.AddComponent<heroes::HeroLook>().SetFigure(&BuildHeroModel(model, core::HeroModels::Get().GetModelInfo(builtInName)));
  go.AddComponent<player::HeroSkin>().set_defaultModel(&model);
  engine::GameObject& lizard = engine::GameObject::Create(kLizardModel.prefab, &go.transform());
  BuildHeroModel(lizard, kLizardModel);
  // Hidden until the transformation needs it. It is built with the hero, so changing shape
  // switches between existing objects.
  lizard.SetActive(false);
  auto& models = go.AddComponent<player::ChangeModelController>();
  models.set_mainModel(&model);
  models.set_models({&lizard});
  // This list and the one for the render controller both give the hero's own model first and the
  // lizard second. A further creature model has to be added to both, and to set_models above, or
  // some of the components will not know of it.
  go.AddComponent<skills::TimeShiftFxController>().set_models(
      {skills::TimeShiftFxController::Of(model), skills::TimeShiftFxController::Of(lizard)});
  go.AddComponent<player::PlayerRenderController>().set_models(
      {player::PlayerModels::Of(model), player::PlayerModels::Of(lizard)});
  // The string is the name of the pooled puff template registered below.
  go.AddComponent<effects::FootDust>().SetDust("FootDust", nullptr);
  AddBlobShadow(go, 2.4f);
  // An empty object here: it serves as the handle through which the visibility component can hide
  // the health bar together with the model.
  engine::GameObject& hpBar = engine::GameObject::Create("HpBar", &go.transform());
  auto& visibility = go.AddComponent<run::PlayerVisibilityController>();
  visibility.set_playerModel(&model);
  visibility.set_hpBar(&hpBar);
  // The run's counters.
  go.AddComponent<player::PlayerStatistic>();
  // The emoji its player picks shows over its head.
  engine::GameObject& emojiPoint = engine::GameObject::Create("EmojiPoint", &go.transform());
  // A separate point above the head, 3.4 up, so the emoji has a place of its own that follows the
  // hero.
  emojiPoint.transform().set_localPosition(engine::Vector3(0, kEmojiHeight, 0));
  go.AddComponent<player::HeroEmoji>().set_emojiPoint(&emojiPoint.transform());
  // The hero's phrases play at its head.
  engine::GameObject& voicePoint = engine::GameObject::Create("VoicePoint", &go.transform());
  voicePoint.transform().set_localPosition(engine::Vector3(0, 1.8f, 0));
  go.AddComponent<player::HeroVoice>().set_voicePoint(&voicePoint.transform());
}

// Each emoji of the set: a face of its colour, popping over the hero, pooled.
void RegisterEmojiTemplates() {
  for (const core::EmojiData& emoji : core::EmojiMap::Get().emojis) {
    // The colour is copied into the builder because the loop variable is gone by the time the
    // builder runs. The template's name comes from the emoji data, so a new emoji in the set gets
    // its template without a change here.
    engine::TemplateRegistry::Get().Register(emoji.prefab, [color = emoji.color](engine::GameObject& go) {
      go.set_layer(engine::PhysicsLayers::Fx);
      go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(kEmojiSize), color);
      go.AddComponent<engine::Animator>().set_runtimeAnimatorController(social::Emoji::Animation());
      go.AddComponent<social::Emoji>();
    });
  }
}
}  // namespace

// Call it before anything asks for one of these templates by name. The neighbouring sets come
// first, then the templates defined here, and the projectiles at the end. The emoji, hero body and
// projectile builders read shared data sets, so those have to be available too.
void RegisterRunTemplates() {
  RegisterHeroModelTemplates();
  RegisterMobFeatureTemplates();
  RegisterMobRayTemplates();
  RegisterSpiderBossTemplates();
  RegisterMobMechanicTemplates();
  RegisterTurretTemplates();
  RegisterControlTemplates();
  RegisterAreaEffectTemplates();
  RegisterZoneTemplates();
  RegisterEmojiTemplates();
  RegisterVolleyTemplates();
  RegisterBombTemplates();
  RegisterLavaStreamTemplates();
  RegisterMeteorTemplates();
  RegisterRayTemplates();
  RegisterPerkTemplates();
  RegisterStrikeTemplates();
  RegisterSummonTemplates();
  RegisterHeroSkillTemplates();
  effects::MagicDefender::RegisterTemplate();
  RegisterPetPrefabs();
  engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
    engine::DontDestroyOnLoad(go);  // the hero is kept across scene loads
    go.AddComponent<run::DontDestroyHero>();
    // Has to run before the arrow is looked up below, because it creates the children that the
    // path names.
    BuildHeroBody(go);
    go.AddComponent<items::ItemController>();
    run::PlayerResurectController::AddTo(go);
    go.AddComponent<mobs::SpawnBossTriggerChecker>();
    go.AddComponent<run::SecretVision>().set_visionRadius(kSecretVisionRadius);
    // The account's progress pass tasks and the objective arrow's showing, on the owner's client.
    engine::Transform* arrow = go.transform().Find("ArrowHolder/TutorialArrow");
    // A null arrow is passed on if the path finds nothing. A renamed child would thus not stop the
    // build; the tasks component would just be given no arrow.
    go.AddComponent<progression::RewardsTasks>().set_tutorialArrowObj(arrow ? &arrow->gameObject() : nullptr);
    go.AddComponent<items::NearPlayerTrack>();
  });
  // The master's AI hero: a hero that its tree walks with a navigation agent; it stays with its level.
  engine::TemplateRegistry::Get().Register(bots::BotsController::kBotTemplate, [](engine::GameObject& go) {
    // The same body as the player's hero, so stats, skills and effects treat a bot alike. The
    // parts added for the player's own hero are left out: it does not survive a scene load and has
    // no item controller, resurrection or progress tasks.
    BuildHeroBody(go);
    go.AddComponent<engine::NavMeshAgent>().set_speed(kHeroSpeed);
    go.AddComponent<engine::bt::BehaviourTree>();
    // Added last, when the agent and the behaviour tree are already on the object.
    go.AddComponent<bots::Bot>();
  });
  engine::TemplateRegistry::Get().Register("LevelUpParticle", [](engine::GameObject& go) { OneShotParticles(go, kLevelUpColor, 1.0f, 1.5f); });
  engine::TemplateRegistry::Get().Register("LevelUpStatusText", [](engine::GameObject& go) {
    go.AddComponent<player::StatusText>().SetTerm("tkLevelUp", kLevelUpColor);
  });
  engine::TemplateRegistry::Get().Register("RestoreManaTooltip", [](engine::GameObject& go) {
    go.AddComponent<player::StatusText>().SetTerm("tkPlayerManaRestorationTooltip", kRestoreManaColor);
  });
  engine::TemplateRegistry::Get().Register("RestoreManaParticle", [](engine::GameObject& go) { OneShotParticles(go, kManaColor, 1.0f, 1.0f); });
  engine::TemplateRegistry::Get().Register("CorpseExplosion", [](engine::GameObject& go) {
    OneShotParticles(go, kCorpseBlastColor, 0.5f, 1.0f);
    // Drawn at twice the blast radius, 8 across, so the sphere's edge lies where the damage ends.
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(kCorpseBlastRadius * 2),
                                             kCorpseBlastColor);
  });
  // A puff under a walking hero's feet, pooled.
  engine::TemplateRegistry::Get().Register("FootDust", [](engine::GameObject& go) { OneShotParticles(go, kDustColor, 0.3f, 0.6f); });
  engine::TemplateRegistry::Get().Register("AngelJusticeZone", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // The height is a thin 0.05 and the width is the size at scale 1. For a zone radius of 9.4 the
    // scale is 9.4 / 2.35 = 4 and the disc 4.7 * 4 = 18.8 across, which is twice the radius.
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder,
                                             engine::Vector3(kJusticeZoneWidth, 0.05f, kJusticeZoneWidth), kJusticeZoneColor);
  });
  engine::TemplateRegistry::Get().Register("AngelJusticeHeroFx", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.6f, 0.05f, 1.6f), kJusticeZoneColor);
    go.AddComponent<perks::AngelJusticeHeroFx>();
  });
  engine::TemplateRegistry::Get().Register("PirateShootFx", [](engine::GameObject& go) { OneShotParticles(go, kMuzzleFlashColor, 0.1f, 0.3f); });
  engine::TemplateRegistry::Get().Register("DemonMeteor", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // A look without collider or behaviour: nothing on this object deals damage or moves it.
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(kDemonMeteorSize), kDemonMeteorColor);
  });
  engine::TemplateRegistry::Get().Register("AlchemistBottle", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.5f), kPoisonColor);
    // The curve is the bottle's arc over its flight. Each key is time, value, incoming and
    // outgoing slope: up from 0 to 1 at the middle and back to 0. The slopes 4, 0 and -4 make it
    // the parabola 4t(1 - t), so a quarter of the way gives 4 * 0.25 * 0.75 = 0.75. Changing a key
    // without its slopes would put a bend in the arc.
    go.AddComponent<perks::AlchemistPoisonBottle>().SetFlight(
        kBottleSpeed, engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}}), 1.0f);
  });
  engine::TemplateRegistry::Get().Register("AlchemistPoisonZone", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(kPoisonZoneRadius * 2, 0.05f, kPoisonZoneRadius * 2),
                                             kPoisonZoneColor);
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    // Keeps the particles from starting with the object, so they begin when they are told to play.
    particles.set_playOnAwake(false);
    particles.set_startColor(kPoisonColor);
    go.AddComponent<perks::AlchemistBottleVoidZone>().set_radius(kPoisonZoneRadius);
  });
  engine::TemplateRegistry::Get().Register("RotatingFireball", [](engine::GameObject& go) {
    BuildOrbitBall(go, kFireballColor);
    // The fireball hurts what it touches, while the frost and lightning balls below put an effect
    // on it; the shared ball builder supplies the trigger that all three depend on.
    go.AddComponent<effects::DamageOnTrigger>();
  });
  engine::TemplateRegistry::Get().Register("RotatingFrostball", [](engine::GameObject& go) {
    BuildOrbitBall(go, kFrostballColor);
    // EffectOnTrigger serves both the frost and the lightning ball, and this value tells it which
    // one it sits on. A ball copied from here needs its own value.
    go.AddComponent<effects::EffectOnTrigger>().set_orbitObject(effects::OrbitObjectType::frostball);
  });
  engine::TemplateRegistry::Get().Register("RotatingLightningball", [](engine::GameObject& go) {
    BuildOrbitBall(go, kLightningballColor);
    go.AddComponent<effects::EffectOnTrigger>().set_orbitObject(effects::OrbitObjectType::lightningball);
  });
  engine::TemplateRegistry::Get().Register("RotatingShield", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // Unlike the balls, the shield gets neither a body nor a trigger, so it meets nothing by
    // itself and is purely a look.
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.9f, 1.2f, 0.12f), kOrbShieldColor);
  });
  engine::TemplateRegistry::Get().Register("AlchemistEssence", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.4f), kEssenceColor);
    // The name in the braces is the pick-up's own and happens to equal the template's; they are
    // two separate strings.
    run::PickUp::AddTo(go, {"AlchemistEssence"});
  });
  // A rolled scroll lying flat, glittering in its colour, which the scroll set gives it.
  engine::TemplateRegistry::Get().Register(player::ScrollsController::kScrollTemplate, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
    look.transform().set_localPosition(engine::Vector3(0, 0.3f, 0));
    // A cylinder stands along y, so a turn of 90 degrees about z lays it along x, 0.8 long. The
    // turn is on the child, which leaves the scroll's root and its particles upright. At a height
    // of 0.3 and a thickness of 0.3, its underside is 0.15 above the root.
    look.transform().set_localRotation(engine::Quat::Euler(0, 0, 90));
    // Set returns the shape itself, and the reference is kept so that ScrollItem can recolour it.
    // White is the colour until then.
    auto& body = look.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(0.3f, 0.8f, 0.3f),
                                                            engine::Color::white);
    engine::ParticleSystem* glitter[2] = {};
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& child = engine::GameObject::Create(i == 0 ? "Particle1" : "Particle2", &go.transform());
      glitter[i] = &child.AddComponent<engine::ParticleSystem>();
      // The two particle systems differ in lifetime, 0.6 for the first and 1.0 for the second, so
      // their glitter does not fade in step.
      glitter[i]->set_startLifetime(0.6f + 0.4f * static_cast<float>(i));
    }
    auto& scroll = go.AddComponent<run::ScrollItem>();
    scroll.SetParticles(glitter[0], glitter[1]);
    scroll.SetBody(&body);
    // The pick-up gets no name here, since the template serves every kind of scroll. The scroll
    // item keeps a pointer to it instead.
    scroll.SetPickUp(&run::PickUp::AddTo(go, {}));
  });
  // The learned spells' pooled visuals, each the size of what it strikes.
  struct SpellFx {
    // Points to a string literal, which lives as long as the program, so copies of this struct may
    // outlive the table below.
    const char* name;
    // Used for the high form alone; the low form is a flat cylinder whatever stands here.
    engine::MeshShape::Shape shape;
    engine::Vector3 size;
    engine::Color color;
    // Moves the mesh, not the object. It lets a shape start at the caster: ChainLightningFx is 12
    // long and shifted 6 ahead, so it reaches from 0 to 12 in front.
    engine::Vector3 offset;
  };
  using Shape = engine::MeshShape::Shape;
  // The table is a temporary that ends with the loop, so each builder takes its row by value.
  // Capturing by reference would leave it pointing at a dead row.
  for (const SpellFx& fx : {
           SpellFx{"FrostNovaFx", Shape::Cylinder, engine::Vector3(12, 0.05f, 12), kFrostColor, engine::Vector3(0, 0.1f, 0)},
           SpellFx{"HealingLightFx", Shape::Cylinder, engine::Vector3(16, 0.05f, 16), kHealingColor, engine::Vector3(0, 0.1f, 0)},
           SpellFx{"MeteorFx", Shape::Sphere, engine::Vector3(8, 2, 8), kDemonMeteorColor, engine::Vector3(0)},
           SpellFx{"PoisonCloudFx", Shape::Sphere, engine::Vector3(10, 2.5f, 10), kPoisonZoneColor, engine::Vector3(0)},
           // The cone's origin is 2 above the hero.
           SpellFx{"EarthquakeFx", Shape::Box, engine::Vector3(7, 0.1f, 8), kDustColor, engine::Vector3(0, -1.9f, 4)},
           SpellFx{"ChainLightningFx", Shape::Box, engine::Vector3(0.3f, 0.3f, 12), kLightningColor, engine::Vector3(0, -0.8f, 6)},
           SpellFx{"BlinkFx", Shape::Cylinder, engine::Vector3(1.6f, 2, 1.6f), kBlinkColor, engine::Vector3(0, 1, 0)},
           SpellFx{"BlinkEndFx", Shape::Cylinder, engine::Vector3(1.6f, 2, 1.6f), kBlinkColor, engine::Vector3(0, 1, 0)},
           SpellFx{"TickingBombFx", Shape::Sphere, engine::Vector3(10, 2.5f, 10), kCorpseBlastColor, engine::Vector3(0)},
       }) {
    // The low form is the same footprint, flat and faint.
    engine::TemplateRegistry::Get().Register(fx.name, [fx](engine::GameObject& go) {
      go.set_layer(engine::PhysicsLayers::Fx);
      engine::GameObject& high = engine::GameObject::Create("HighFx", &go.transform());
      high.AddComponent<engine::MeshShape>().Set(fx.shape, fx.size, fx.color, fx.offset);
      engine::GameObject& low = engine::GameObject::Create("LowFx", &go.transform());
      // Width and depth are those of the high form and the alpha is halved: FrostNovaFx keeps its
      // 12 by 12, but its 0.4 becomes 0.2.
      low.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(fx.size.x, 0.02f, fx.size.z),
                                                engine::Color{fx.color.r, fx.color.g, fx.color.b, fx.color.a * 0.5f},
                                                engine::Vector3(fx.offset.x, 0.05f, fx.offset.z));
      // Both forms are built whatever the quality is, and this component gets the pair to choose
      // between. It comes last because it needs both children.
      go.AddComponent<settings::FxQuality>().Setup(&high, &low);
    });
  }
  // The jump of a chain between two mobs, stretched from one to the other.
  engine::TemplateRegistry::Get().Register("ChainLightningRay", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
    // One unit long along z, so a z scale equal to a distance makes the box that long without
    // thickening it. For mobs 5 apart that is a scale of 5, centred between them.
    look.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.15f, 0.15f, 1.0f), kLightningColor);
    go.AddComponent<skills::LightningPoints>();
  });
  // The name comes from the controller's own constant, so the tooltip's user and its registration
  // cannot drift apart.
  engine::TemplateRegistry::Get().Register(hud::CoolDownPanelController::kTooltipTemplate, [](engine::GameObject& go) {
    go.AddComponent<hud::CoolDownTooltip>();
  });
  RegisterProjectileTemplates();
}

namespace {

// Around the shot's body: the high form a trail behind it with its particles and a glow, the low
// form a plain ring.
void AddProjectileForms(engine::GameObject& go, const skills::ProjectileTemplate& authored) {
  using Shape = engine::MeshShape::Shape;
  // The forms below are sized by the shot's diameter, so they grow with the authored radius. A
  // radius of 0.2 gives d = 0.4.
  const float d = authored.radius * 2;
  const engine::Color c = authored.color;
  engine::GameObject& glow = engine::GameObject::Create("GlowFx", &go.transform());
  // Takes the authored hue with an alpha of its own, so the glow stays see-through over the solid
  // body. With d = 0.4 it is 0.88 across.
  glow.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(d * 2.2f), engine::Color{c.r, c.g, c.b, 0.45f});
  engine::GameObject& high = engine::GameObject::Create("HighFx", &go.transform());
  // The trail is 2.5d long and centred 1.5d behind, so it runs from 0.25d to 2.75d behind the
  // centre. The body ends at 0.5d, so the two overlap and no gap shows. For d = 0.4 that is 0.1 to
  // 1.1 behind.
  high.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(d * 0.5f, d * 0.5f, d * 2.5f),
                                             engine::Color{c.r, c.g, c.b, 0.6f}, engine::Vector3(0, 0, -d * 1.5f));
  auto& tail = high.AddComponent<engine::ParticleSystem>();
  tail.set_startColor(c);
  engine::GameObject& low = engine::GameObject::Create("LowFx", &go.transform());
  low.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(d * 1.4f, 0.05f, d * 1.4f), c);
  // The glow is handed over apart from the high form, so the two can be switched separately. The
  // tail's particles go in the second list, and the first stays empty.
  go.AddComponent<settings::ProjectileQuality>().Setup(&glow, &high, &low, {}, {&tail});
}

// The authored add-ons, after the projectile they hang on.
void AddProjectileAddOns(engine::GameObject& go, const skills::ProjectileTemplate& authored) {
  if (authored.collides) go.AddComponent<skills::ProjectileCollides>();
  // Zero stands for no speed change, and the component is then left off altogether.
  if (authored.speedChange != 0) go.AddComponent<skills::ProjectileSpeedController>().SetSpeedCoef(authored.speedChange);
  // The speed coefficient alone decides: with it at zero the component is not added, and an
  // authored scale coefficient has no effect.
  if (authored.sinSpeedCoef != 0) go.AddComponent<skills::ProjectileSinSpeed>().Set(authored.sinSpeedCoef, authored.sinScaleCoef);
  // One authored sound is enough to add the sounder, so it may receive empty names for the others.
  if (!authored.shootSound.empty() || !authored.flySound.empty() || !authored.hitSound.empty()) {
    go.AddComponent<skills::ProjectileSounder>().SetSounds(authored.shootSound, authored.flySound, authored.hitSound);
  }
}

}  // namespace

void RegisterProjectileTemplates() {
  // Pooled, never network-created: every client spawns its own copies of a shot.
  for (const skills::ProjectileTemplate& authored : skills::ProjectileTemplates::Get().all()) {
    // The builder keeps a reference to the entry, not a copy as with the spell table above. The
    // entries of ProjectileTemplates must therefore stay in place, neither moved nor removed, for
    // as long as these templates can be built.
    engine::TemplateRegistry::Get().Register(authored.name, [&authored](engine::GameObject& go) {
      go.set_layer(engine::PhysicsLayers::Fx);
      go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(authored.radius * 2),
                                               authored.color, engine::Vector3(0));
      AddProjectileForms(go, authored);
      // A shot gets one of the two projectile components, never both. Each is configured from the
      // same entry, and the demon's also takes its speed coefficient and the range of its
      // lifetime.
      if (authored.demon) {
        auto& demon = go.AddComponent<skills::DemonProjectile>();
        demon.Configure(authored);
        demon.SetRange({authored.demonSpeedCoef, authored.demonMinLifeTime, authored.demonMaxLifeTime});
      } else {
        go.AddComponent<skills::Projectile>().Configure(authored);
      }
      // Comes after the branch above, so whichever projectile component was chosen is already on
      // the object when the add-ons arrive.
      AddProjectileAddOns(go, authored);
    });
  }
}

}  // namespace scenes

/*
 * Builds the lava stream as a straight row of trigger segments under one root. Each segment pairs
 * a void zone that carries the "Burn" buff with a lava component that holds that zone, its
 * particles and the shared settings. The root's controller then receives the whole row in order,
 * nearest segment first.
 */
#include "src/scenes/LavaStreamTemplates.h"

#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/LavaBotSettings.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/skills/attackobjects/LavaBotVoidZone.h"
#include "src/skills/attackobjects/LavaBotVoidZonesController.h"
#include "src/skills/attackobjects/VoidZoneController.h"

namespace scenes {

namespace {
constexpr int kSegments = 6;
constexpr float kSegmentRadius = 1.0f;
// Less than a segment's diameter of 2, so neighbours overlap by 0.2 and leave no gap to stand in.
// Six segments have centres from 0 to 9 and cover -1 to 10 along the stream.
constexpr float kSegmentSpacing = 1.8f;
constexpr engine::Color kLavaColor{1.0f, 0.35f, 0.05f, 0.8f};

// Gives null when the settings can't be loaded, so the stream is still built; only DataError is
// handled, and other exceptions pass through. Code that takes this pointer must accept null.
const core::LavaBotSettings* Settings() {
  try {
    return &core::LavaBotSettings::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("LavaStream: no lava bot settings, its segments light at once: ") + error.what());
    return nullptr;
  }
}
}  // namespace

void BuildLavaStream(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  const core::LavaBotSettings* settings = Settings();
  std::vector<skills::LavaBotVoidZone*> zones;
  for (int i = 0; i < kSegments; ++i) {
    engine::GameObject& segment = engine::GameObject::Create("Lava" + std::to_string(i), &go.transform());
    segment.set_layer(engine::PhysicsLayers::Triggers);
    segment.transform().set_localPosition(engine::Vector3(0, 0, static_cast<float>(i) * kSegmentSpacing));
    auto& sphere = segment.AddComponent<engine::SphereCollider>();
    sphere.set_radius(kSegmentRadius);
    sphere.set_isTrigger(true);
    engine::GameObject& look = engine::GameObject::Create("Look", &segment.transform());
    look.set_layer(engine::PhysicsLayers::Fx);
    look.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder,
                                               engine::Vector3(2 * kSegmentRadius, 0.05f, 2 * kSegmentRadius), kLavaColor);
    auto& particles = look.AddComponent<engine::ParticleSystem>();
    particles.set_startColor(kLavaColor);
    particles.set_loop(true);
    // The particles stay still on creation; the lava component is handed them below along with its
    // zone.
    particles.set_playOnAwake(false);
    particles.set_emissionRate(25);
    auto& zone = segment.AddComponent<skills::VoidZoneController>();
    zone.SetBuff(effects::BuffAssets::Get().Find("Burn"), true);
    auto& lava = segment.AddComponent<skills::LavaBotVoidZone>();
    lava.Set(&zone, settings, &particles);
    zones.push_back(&lava);
  }
  // Runs after the loop because the list is moved away here and must be complete.
  go.AddComponent<skills::LavaBotVoidZonesController>().SetZones(std::move(zones), settings);
}

void RegisterLavaStreamTemplates() { engine::TemplateRegistry::Get().Register(kLavaStream, BuildLavaStream); }

}  // namespace scenes

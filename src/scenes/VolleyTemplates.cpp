/*
 * Registers one template per entry of a small table, each a translucent sphere with a short burst
 * of sparks in the same colour.
 */
#include "src/scenes/VolleyTemplates.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"

namespace scenes {

namespace {
struct CastFx {
  const char* name;
  engine::Color color;
  float size;
};
}  // namespace

void RegisterVolleyTemplates() {
  for (const CastFx& fx : {CastFx{"ArcaneCastFx", engine::Color{0.65f, 0.5f, 1.0f, 0.6f}, 0.7f},
                           CastFx{"ShurikenCastFx", engine::Color{0.85f, 0.9f, 0.95f, 0.6f}, 0.6f}}) {
    // The entry is captured by value because the table is a temporary that is gone after the loop,
    // while the builder can run later.
    engine::TemplateRegistry::Get().Register(fx.name, [fx](engine::GameObject& go) {
      go.set_layer(engine::PhysicsLayers::Fx);
      go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(fx.size), fx.color);
      auto& sparks = go.AddComponent<engine::ParticleSystem>();
      sparks.set_startColor(fx.color);
      sparks.set_loop(false);
      // Sparks are emitted for 0.2 seconds and live 0.4, so the last one fades about 0.6 seconds
      // after the start.
      sparks.set_duration(0.2f);
      sparks.set_startLifetime(0.4f);
    });
  }
}

}  // namespace scenes

/*
 * Applies one colour to the scroll's particles and body, and translates its hint term whenever the
 * label asks for content.
 */
#include "src/run/ScrollItem.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/loc/Localization.h"
#include "engine/render/MeshShape.h"
#include "src/run/PickUp.h"

namespace run {

void ScrollItem::SetParticles(engine::ParticleSystem* particle1, engine::ParticleSystem* particle2) {
  particle1_ = particle1;
  particle2_ = particle2;
}

void ScrollItem::SetColor(engine::Color color) {
  for (engine::ParticleSystem* particles : {particle1_.get(), particle2_.get()}) {
    // Each reference is tested, so a scroll without one of its particle systems still colours the
    // rest.
    if (particles) particles->set_startColor(color);
  }
  if (body_) body_->set_color(color);
}

void ScrollItem::SetBody(engine::MeshShape* body) { body_ = body; }

void ScrollItem::SetPickUp(PickUp* pickUp) { pickUp_ = pickUp; }

engine::WorldLabel::Content ScrollItem::content() const {
  // Translating on each request lets a changed hint show without further notice.
  shown_ = engine::Localization::Translate(tooltipLocalize_);
  Content c;
  c.name = shown_;
  return c;
}

}  // namespace run

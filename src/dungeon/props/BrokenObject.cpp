/*
 * Puts the pieces of a broken prop in place and then throws them. Init comes first, as it restores
 * the pieces and stores the force values that ApplyForce reads. Both gather the child bodies
 * afresh and empty the list afterwards, so no body pointers are kept between calls.
 */
#include "src/dungeon/props/BrokenObject.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace dungeon {

void BrokenObject::CollectPieces() {
  pieces_.clear();
  gameObject().GetComponentsInChildren(pieces_, true);
  // The object's own body, if it has one, is not a piece and must be neither moved nor pushed.
  std::erase_if(pieces_, [&](const engine::Rigidbody* body) { return &body->gameObject() == &gameObject(); });
}

void BrokenObject::Init(float startForce, engine::GameObject* forcePoint, float forceMultipler) {
  CollectPieces();
  if (recorded_) {
    // Positions are matched to pieces by index, so the order of the children has to stay the same;
    // the smaller count keeps the loop inside both lists.
    const std::size_t count = std::min(pieces_.size(), startPositions_.size());
    for (std::size_t i = 0; i < count; ++i) {
      engine::Rigidbody& body = *pieces_[i];
      const int constraints = body.constraints();
      // The body is frozen while it is placed, then gets its own constraints back.
      body.set_constraints(engine::RigidbodyConstraints::FreezeAll);
      body.transform().set_localPosition(startPositions_[i]);
      body.transform().set_rotation(engine::Quaternion(1, 0, 0, 0));
      body.set_constraints(constraints);
    }
  } else {
    startPositions_.clear();
    for (const engine::Rigidbody* body : pieces_) startPositions_.push_back(body->transform().localPosition());
    recorded_ = true;
  }
  pieces_.clear();
  forcePoint_ = forcePoint;
  startForce_ = startForce;
  forceMultipler_ = forceMultipler;
}

void BrokenObject::ApplyForce() {
  CollectPieces();
  const engine::Vector3 from = forcePoint_ ? forcePoint_->transform().position() : transform().position();
  for (engine::Rigidbody* body : pieces_) {
    // The offset is not normalised, so distance scales the push: with force 50 and multiplier 1, a
    // piece 0.5 above the point gets 25 upwards.
    body->AddForce(forceMultipler_ * startForce_ * (body->transform().position() - from));
  }
  pieces_.clear();
}

}  // namespace dungeon

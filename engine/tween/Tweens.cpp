/*
 * Builds tweens that read and write one property of a transform through a pair of lambdas. The
 * makers for transforms pass through Linked, which ties the tween to its transform and then
 * registers it with the manager through Play. The getters run when a tween first plays, not when
 * it is made, so after a delay it starts from the value of that moment. Shakes also draw a seed
 * from a shared counter.
 */
#include "engine/tween/Tweens.h"

#include "engine/Context.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Linked to the transform, so the captured pointer is used only while it lives.
template <class T>
std::shared_ptr<Tween> Linked(Transform& transform, std::shared_ptr<T> tween) {
  // The lambdas hold a plain reference to the transform. Tween::Advance checks this link before it
  // seeks, so they are not called once the transform is gone.
  tween->SetLink(transform);
  return Tweens::Play(std::move(tween));
}

// Counts up by one per shake, so successive shakes get different seeds while the same order of
// calls gives the same seeds.
struct ShakeSeed {
  std::uint32_t next = 0x51A4E;
};

}  // namespace

// Registered while still empty, with a duration of 0: entries have to be added before the next
// tick, which would otherwise complete it.
std::shared_ptr<Sequence> Tweens::NewSequence() { return Play(std::make_shared<Sequence>()); }

void Tweens::Register(std::shared_ptr<Tween> tween) { TweenManager::Get().Add(std::move(tween)); }

std::uint32_t Tweens::NextShakeSeed() { return ClientStatic<ShakeSeed>().next++; }

std::shared_ptr<Tween> Tweens::Move(Transform& t, Vector3 to, float duration) {
  return Linked(t, std::make_shared<ValueTween<Vector3>>([&t] { return t.position(); },
                                                         [&t](Vector3 v) { t.set_position(v); }, to, duration));
}

std::shared_ptr<Tween> Tweens::MoveY(Transform& t, float to, float duration) {
  // Only y is tweened. x and z are read again at each step, so whatever else moves the transform
  // on those axes is kept.
  return Linked(t, std::make_shared<ValueTween<float>>(
                       [&t] { return t.position().y; },
                       [&t](float y) { t.set_position(Vector3(t.position().x, y, t.position().z)); }, to, duration));
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
  return Linked(t, std::make_shared<ValueTween<Vector3>>([&t] { return t.localPosition(); },
                                                         [&t](Vector3 v) { t.set_localPosition(v); }, to, duration));
}

std::shared_ptr<Tween> Tweens::Scale(Transform& t, Vector3 to, float duration) {
  return Linked(t, std::make_shared<ValueTween<Vector3>>([&t] { return t.localScale(); },
                                                         [&t](Vector3 v) { t.set_localScale(v); }, to, duration));
}

std::shared_ptr<Tween> Tweens::Scale(Transform& t, float to, float duration) {
  return Scale(t, Vector3(to, to, to), duration);
}

std::shared_ptr<Tween> Tweens::ScaleX(Transform& t, float to, float duration) {
  // As in MoveY, the other two axes are read fresh at each step.
  return Linked(t, std::make_shared<ValueTween<float>>(
                       [&t] { return t.localScale().x; },
                       [&t](float x) { t.set_localScale(Vector3(x, t.localScale().y, t.localScale().z)); }, to,
                       duration));
}

std::shared_ptr<Tween> Tweens::LocalRotate(Transform& t, Vector3 eulerDegrees, float duration) {
  // glm builds the quaternion from radians. Only the final orientation counts: from no rotation,
  // 270 degrees about one axis turns 90 degrees the other way.
  const Quaternion to = Quaternion(glm::radians(eulerDegrees));
  return Linked(t, std::make_shared<ValueTween<Quaternion>>([&t] { return t.localRotation(); },
                                                            [&t](Quaternion q) { t.set_localRotation(q); }, to,
                                                            duration));
}

std::shared_ptr<Tween> Tweens::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                                          bool fadeOut) {
  // Offsets are added to the scale, not multiplied: strength 0.2 on a scale of 1 keeps each axis
  // between 0.8 and 1.2.
  return Linked(t, std::make_shared<ShakeTween>([&t] { return t.localScale(); },
                                                [&t](Vector3 v) { t.set_localScale(v); }, duration,
                                                Vector3(strength), vibrato, randomness, fadeOut, NextShakeSeed()));
}

std::shared_ptr<Tween> Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                                             float randomness, bool fadeOut) {
  // Each step writes the captured local position plus an offset, so other changes to the local
  // position are overwritten while the shake plays.
  return Linked(t, std::make_shared<ShakeTween>([&t] { return t.localPosition(); },
                                                [&t](Vector3 v) { t.set_localPosition(v); }, duration,
                                                Vector3(strength), vibrato, randomness, fadeOut, NextShakeSeed()));
}

}  // namespace engine

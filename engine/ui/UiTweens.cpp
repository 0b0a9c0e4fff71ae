/*
 * Turns single UI properties into tweens by pairing a getter with a setter on the component.
 * Except for RotateZ, the methods go through Linked, which has Tweens::To make the tween and then
 * ties it to the component. The lambdas hold a plain reference to that component, so the link must
 * stay in place for as long as the tween can run.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Linked to the target, so the captured reference is used only while it lives.
template <class T>
std::shared_ptr<Tween> Linked(Object& target, std::function<T()> get, std::function<void(T)> set, T to,
                              float duration) {
  auto tween = Tweens::To<T>(std::move(get), std::move(set), to, duration);
  tween->SetLink(target);
  return tween;
}

}  // namespace

std::shared_ptr<Tween> UiTweens::AnchorPos(RectTransform& r, Vector2 to, float duration) {
  return Linked<Vector2>(r, [&r] { return r.anchoredPosition(); }, [&r](Vector2 v) { r.set_anchoredPosition(v); }, to,
                         duration);
}

// The setter reads y afresh at each step, so this can run beside AnchorPosY on the same rectangle
// without either undoing the other.
std::shared_ptr<Tween> UiTweens::AnchorPosX(RectTransform& r, float to, float duration) {
  return Linked<float>(
      r, [&r] { return r.anchoredPosition().x; },
      [&r](float x) { r.set_anchoredPosition({x, r.anchoredPosition().y}); }, to, duration);
}

std::shared_ptr<Tween> UiTweens::AnchorPosY(RectTransform& r, float to, float duration) {
  return Linked<float>(
      r, [&r] { return r.anchoredPosition().y; },
      [&r](float y) { r.set_anchoredPosition({r.anchoredPosition().x, y}); }, to, duration);
}

std::shared_ptr<Tween> UiTweens::SizeDelta(RectTransform& r, Vector2 to, float duration) {
  return Linked<Vector2>(r, [&r] { return r.sizeDelta(); }, [&r](Vector2 v) { r.set_sizeDelta(v); }, to, duration);
}

// The width is read again at each step, so a change made to it meanwhile is kept.
std::shared_ptr<Tween> UiTweens::Height(RectTransform& r, float to, float duration) {
  return Linked<float>(
      r, [&r] { return r.sizeDelta().y; }, [&r](float h) { r.set_sizeDelta({r.sizeDelta().x, h}); }, to, duration);
}

std::shared_ptr<Tween> UiTweens::Fade(CanvasGroup& g, float to, float duration) {
  return Linked<float>(g, [&g] { return g.alpha(); }, [&g](float a) { g.set_alpha(a); }, to, duration);
}

std::shared_ptr<Tween> UiTweens::Fade(Graphic& g, float to, float duration) {
  return Linked<float>(
      g, [&g] { return g.color().a; },
      [&g](float a) {
        // The colour is read anew and only its alpha replaced, so a tint changed during the fade
        // survives.
        Color c = g.color();
        c.a = a;
        g.set_color(c);
      },
      to, duration);
}

// The target is a whole rotation with x and y at 0, so a tilt about those axes is turned back as
// well.
std::shared_ptr<Tween> UiTweens::RotateZ(RectTransform& r, float degrees, float duration) {
  return Tweens::LocalRotate(r, Vector3(0, 0, degrees), duration);
}

}  // namespace engine

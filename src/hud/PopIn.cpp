/*
 * Builds one linked tween sequence that fades a group in while a part overshoots its size and
 * settles back.
 */
#include "src/hud/PopIn.h"

#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace hud {

std::shared_ptr<engine::Sequence> PopIn(engine::CanvasGroup& group, engine::Transform& part, const PopInLook& look,
                                        float restScale) {
  group.set_alpha(0);
  part.set_localScale(engine::Vector3(look.minScale));
  std::shared_ptr<engine::Sequence> sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(part, look.maxScale, look.time * 0.5f));
  sequence->Append(engine::Tweens::Scale(part, restScale, look.time * 0.5f));
  // Inserted at time 0, the fade runs beside both scale steps: by default 0.1 s against two of
  // 0.05 s.
  sequence->Insert(0, engine::UiTweens::Fade(group, 1, look.time));
  sequence->SetLink(part);
  return sequence;
}

}  // namespace hud

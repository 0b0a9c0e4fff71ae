/*
 * Makes a grid scroll vertically: the fitter grows the content to the height its rows ask for,
 * which gives the scroll its range, and the clip goes on the scroll view. If either part is null,
 * neither is touched.
 */
#include "src/devtools/cheats/CheatGrid.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/widgets/ScrollClip.h"

namespace devtools {

void SetUpCheatGridScroll(engine::ScrollRect* scroll, engine::RectTransform* content) {
  if (!scroll || !content) return;
  scroll->set_content(content);
  scroll->set_horizontal(false);
  content->gameObject().AddComponent<engine::ContentSizeFitter>().set_verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->gameObject().AddComponent<ui::ScrollClip>();
}

}  // namespace devtools

/*
 * Counts a showing at once and posts its answer, copied so that a later set_answer affects only
 * later showings.
 */
#include "services/ConsentDialog.h"

#include "engine/Context.h"

namespace services {

ConsentDialog& ConsentDialog::Get() { return engine::ClientStatic<ConsentDialog>(); }

void ConsentDialog::Show(std::function<void(bool granted)> answer) {
  ++shownCount_;
  engine::Current().PostToMainThread([answer = std::move(answer), granted = granted_] { answer(granted); });
}

}  // namespace services

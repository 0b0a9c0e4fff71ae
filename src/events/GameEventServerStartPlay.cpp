/*
 * Sends the common parameters alone and logs a line on success before the caller's callback runs.
 */
#include "src/events/GameEventServerStartPlay.h"

#include <utility>

namespace events {
namespace {

// Shape M adds the server's reply to the code and closes the colour tag.
constexpr GameEventServerTexts kStartPlayTexts{"startPlayEvent",
                                               "<color=#E72424FF>START PLAY EVENT ERROR: Code: ", ErrorReplyShape::M,
                                               "Something went wrong in StartPlayEventError, code: "};

}  // namespace

void GameEventServerStartPlay::Send() {
  SendVoid(kStartPlayTexts, std::move(onSuccess_), "<color=#00FF00FF>StartPlayEventSuccess</color>");
}

}  // namespace events

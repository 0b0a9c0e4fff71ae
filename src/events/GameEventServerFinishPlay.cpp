/*
 * Sends a run's result under one of two method names chosen by the event's name; the log texts are
 * the same for both.
 */
#include "src/events/GameEventServerFinishPlay.h"

#include <utility>

namespace events {
namespace {

constexpr const char* kFinishPlayErrorReply = "<color=#E72424FF>FINISH PLAY EVENT ERROR: Code: ";
constexpr const char* kFinishPlayCodeError = "Something went wrong in FinishPlayEvent, code: ";
constexpr GameEventServerTexts kFinishPlayTexts{"finishPlayEvent", kFinishPlayErrorReply, ErrorReplyShape::M,
                                                kFinishPlayCodeError};
constexpr GameEventServerTexts kFinishPlayWinStreakTexts{"finishPlayWinStreakEvent", kFinishPlayErrorReply,
                                                         ErrorReplyShape::M, kFinishPlayCodeError};

}  // namespace

void GameEventServerFinishPlay::Set() {
  // The comparison is by content and exact. For event number 7 and result 120 the parameters end
  // with "7", 120: the first a string, the second a number.
  SendVoid(eventName() == kWinStreakEventName ? kFinishPlayWinStreakTexts : kFinishPlayTexts, std::move(onSuccess_),
           "<color=#00FF00FF>FinishPlayEventSuccess</color>", engine::Json(result_));
}

}  // namespace events

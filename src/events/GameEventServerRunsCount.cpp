/*
 * Asks for one integer and stays silent on a nonzero code, though onFail still runs.
 */
#include "src/events/GameEventServerRunsCount.h"

#include <utility>

namespace events {
namespace {

// None silences only that case; error replies are still logged.
constexpr GameEventServerTexts kRunsCountTexts{"getEventRunsCount",
                                               "<color=#E72424FF>GET MY RUNS COUNT ERROR: Code: ", ErrorReplyShape::M,
                                               "", CodeErrorLog::None};

}  // namespace

void GameEventServerRunsCount::Get() { SendInt(kRunsCountTexts, std::move(onSuccess_)); }

}  // namespace events

#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game_rules/ports/IBlockLineClear.h"

#include <memory>

namespace Velmora::scripts::GameLogic {

// The tail of both modes' clear step: the presentation has been started (its Execute task is
// running); the step waits its fixed 300 ms, then for the presentation to end. The presentation
// is kept alive until then. Throws TaskCanceled when the game was shut down meanwhile.
engine::Task<void> AwaitClearPresentation(std::unique_ptr<GameEffect::IBlockLineClear> presentation,
                                          engine::Task<void> execution,
                                          engine::CancellationToken token);

}  // namespace Velmora::scripts::GameLogic

#include "game_rules/modes/ClearPresentation.h"

#include "engine/async/Delay.h"

#include <chrono>

namespace Velmora::scripts::GameLogic {

engine::Task<void> AwaitClearPresentation(std::unique_ptr<GameEffect::IBlockLineClear> presentation,
                                          engine::Task<void> execution,
                                          engine::CancellationToken token) {
    co_await engine::Delay(std::chrono::milliseconds(300), token);
    co_await execution;
    // The presentation's own waits do not know the game; a shutdown meanwhile still ends here.
    token.ThrowIfCancellationRequested();
    presentation.reset();
}

}  // namespace Velmora::scripts::GameLogic

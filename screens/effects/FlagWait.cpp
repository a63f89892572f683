/*
 * Suspends a coroutine frame by frame until a caller's bool turns true; one already true costs no
 * frame.
 */
#include "screens/effects/FlagWait.h"

#include "engine/async/Delay.h"

namespace Velmora::scripts::GameEffect {

engine::Task<void> WaitForFlag(const bool* flag, engine::CancellationToken token) {
    while (!*flag)
        co_await engine::NextFrame(token);
}

}  // namespace Velmora::scripts::GameEffect

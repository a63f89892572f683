#pragma once

#include "app_shell/application/Application.h"

#include <chrono>
#include <functional>

namespace test_support {

// Frames of the application, each followed by `eachFrame` (a per-frame step the program's
// own loop would run), until `done` holds; false when the app ends or `limit` passes first.
inline bool FramesUntil(Velmora::scripts::AppShell::Application& app,
                        const std::function<void()>& eachFrame, const std::function<bool()>& done,
                        std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!app.Frame()) return false;
        if (eachFrame) eachFrame();
        if (done()) return true;
    }
    return false;
}

}  // namespace test_support

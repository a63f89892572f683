#pragma once

#include <string_view>

namespace engine {

// Puts text on the desktop's clipboard through the window system. False (logged) when there
// is no window system (headless runs) or it refuses.
bool SetClipboardText(std::string_view text);

}  // namespace engine

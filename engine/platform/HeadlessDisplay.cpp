/*
 * Moves injected events into the caller's list, resizing the null renderer only for those this
 * poll appended.
 */
#include "engine/platform/HeadlessDisplay.h"

namespace engine {

void HeadlessDisplay::Source::Poll(std::vector<InputEvent>& out) {
    const std::size_t first = out.size();
    queue_.Poll(out);
    for (std::size_t i = first; i < out.size(); ++i)
        if (out[i].type == InputEvent::Type::ScreenResized) renderer_.SetOutputSize(out[i].size);
}

}  // namespace engine

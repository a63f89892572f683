/*
 * Counts up one process-wide atomic, so concurrent first uses get different ids.
 */
#include "framework/events/EventId.h"

#include <atomic>

namespace GameFramework {

int NextEventId() {
    static std::atomic<int> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace GameFramework

/*
 * Answers existence queries from a bounded map and runs the check on a miss. The map and the queue
 * hold the same paths, so insertion, eviction and clearing change both together.
 */
#include "app_shell/utility/StreamingAssetsHelper2.h"

#include "framework/resource/ResourceManager.h"

#include <stdexcept>
#include <utility>

namespace Velmora::scripts {

StreamingAssetsHelper2::StreamingAssetsHelper2(ExistenceCheck check, std::size_t capacity)
    : check_(std::move(check)), capacity_(capacity) {
    if (!check_) throw std::invalid_argument("StreamingAssetsHelper2 - no existence check");
}

StreamingAssetsHelper2::StreamingAssetsHelper2(const GameFramework::ResourceManager& resources,
                                               std::size_t capacity)
    : StreamingAssetsHelper2(
          [&resources](std::string_view path) {
              return resources.ResolveAssetPath(path).has_value();
          },
          capacity) {}

bool StreamingAssetsHelper2::FileExists(std::string_view filePath) {
    // A hit does not touch the queue, so eviction goes by first insertion, not by last use.
    if (const auto found = cache_.find(filePath); found != cache_.end()) return found->second;
    const bool exists = check_(filePath);
    // Capacity 0 turns caching off: each call runs the check.
    if (capacity_ == 0) return exists;
    while (cache_.size() >= capacity_ && !order_.empty()) {
        // Erased before the pop, which destroys the string that front() refers to.
        cache_.erase(order_.front());
        order_.pop_front();
    }
    cache_.emplace(std::string(filePath), exists);
    order_.emplace_back(filePath);
    return exists;
}

void StreamingAssetsHelper2::ClearCache() {
    cache_.clear();
    order_.clear();
}

}  // namespace Velmora::scripts

#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace GameFramework {
class ResourceManager;
}  // namespace GameFramework

namespace Velmora::scripts {

// Whether an asset is packaged with the app, asked once per path: the answer does not change
// while the app runs, and the adventure content asks for the same files again and again.
// The cache keeps the most recent answers (1000 by default); the oldest goes first.
class StreamingAssetsHelper2 {
  public:
    using ExistenceCheck = std::function<bool(std::string_view path)>;
    static constexpr std::size_t DefaultCapacity = 1000;

    explicit StreamingAssetsHelper2(ExistenceCheck check, std::size_t capacity = DefaultCapacity);
    // Asks the resource manager whether the asset resolves to a file; it must outlive this.
    explicit StreamingAssetsHelper2(const GameFramework::ResourceManager& resources,
                                    std::size_t capacity = DefaultCapacity);

    bool FileExists(std::string_view filePath);

    std::size_t CachedCount() const { return cache_.size(); }
    void ClearCache();

  private:
    ExistenceCheck check_;
    std::size_t capacity_;
    std::map<std::string, bool, std::less<>> cache_;
    std::deque<std::string> order_;  // oldest first
};

}  // namespace Velmora::scripts

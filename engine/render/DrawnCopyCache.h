#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine {

// Which texels of which texture, at which drawn size in whole pixels, and whether they are
// copied without blending (kept in the window's own pixel format then).
struct DrawnCopyKey {
    std::uint64_t texture = 0;  // the texture's serial, never reused while the renderer lives
    int x = 0, y = 0, w = 0, h = 0;
    int width = 0, height = 0;
    bool unblended = false;
    bool operator==(const DrawnCopyKey&) const = default;
};

struct DrawnCopyKeyHash {
    std::size_t operator()(const DrawnCopyKey& k) const {
        std::size_t h = std::hash<std::uint64_t>{}(k.texture);
        for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.unblended ? 1 : 0})
            h = h * 1000003u ^ std::hash<int>{}(v);
        return h;
    }
};

// Pictures kept as they are drawn: at the size they are drawn, so a sprite shown smaller or
// larger than its texels is resampled once rather than every frame (resampling was most of a
// software-drawn frame when the window is smaller than the art), and an opaque one in the
// window's pixel format, so that copying it is a plain copy. Only what is asked for in two
// frames running is kept: a size that changes every frame (a picture growing in a tween) is
// not worth making. Entries unused for `keepFrames` drawn frames go; past the byte budget the
// least recently used go.
template <class Value>
class DrawnCopyCache {
  public:
    DrawnCopyCache(std::size_t byteBudget, std::uint64_t keepFrames)
        : byteBudget_(byteBudget), keepFrames_(keepFrames) {}

    // The next frame starts: entries and asks that are too old go.
    void BeginFrame() {
        ++frame_;
        std::erase_if(entries_, [this](const auto& e) {
            if (frame_ - e.second.lastUsed <= keepFrames_) return false;
            bytes_ -= e.second.bytes;
            return true;
        });
        std::erase_if(asked_, [this](const auto& a) { return a.second + 1 < frame_; });
    }

    // The kept value for `key`, marked used this frame; when there is none and the key was
    // asked for in the previous frame as well, or `now` is set (the caller knows the copy is
    // not a passing size), `make` is called for one (it returns the value and its size in
    // bytes, or nothing when it cannot be made). Null when nothing is kept.
    template <class Make>
    Value* Get(const DrawnCopyKey& key, Make&& make, bool now = false) {
        if (auto found = entries_.find(key); found != entries_.end()) {
            found->second.lastUsed = frame_;
            return &found->second.value;
        }
        if (!now) {
            auto [ask, fresh] = asked_.try_emplace(key, frame_);
            if (fresh || ask->second == frame_) return nullptr;
            asked_.erase(ask);
        }
        std::optional<std::pair<Value, std::size_t>> made = make();
        if (!made) return nullptr;
        if (made->second > byteBudget_) return nullptr;
        MakeRoom(made->second);
        bytes_ += made->second;
        auto& entry = entries_[key];
        entry = Entry{std::move(made->first), made->second, frame_};
        return &entry.value;
    }

    std::size_t Count() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }
    void Clear() {
        entries_.clear();
        asked_.clear();
        bytes_ = 0;
    }

  private:
    struct Entry {
        Value value;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    void MakeRoom(std::size_t bytes) {
        while (!entries_.empty() && bytes_ + bytes > byteBudget_) {
            auto oldest = entries_.begin();
            for (auto it = entries_.begin(); it != entries_.end(); ++it)
                if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
            bytes_ -= oldest->second.bytes;
            entries_.erase(oldest);
        }
    }

    std::size_t byteBudget_;
    std::uint64_t keepFrames_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::unordered_map<DrawnCopyKey, Entry, DrawnCopyKeyHash> entries_;
    std::unordered_map<DrawnCopyKey, std::uint64_t, DrawnCopyKeyHash> asked_;
};

}  // namespace engine

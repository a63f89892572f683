#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/IUpdatable.h"
#include "engine/core/Registration.h"

namespace engine {

class UpdateList;

// Keeps an updatable registered; removes it when destroyed or reset. Holds the list weakly,
// so a component may outlive the loop. Move-only.
using UpdateRegistration = Registration<UpdateList>;

// The per-frame updatables, called in registration order. Registering or removing during
// an update is safe: one registered during a frame is first called in the next frame; one
// removed during a frame is not called again, not even later in that frame.
//
// An exception from an updatable is logged and the others are still called. The same
// failure on consecutive frames is logged once, so a step that retries every frame does
// not flood the log.
class UpdateList : public std::enable_shared_from_this<UpdateList> {
  public:
    [[nodiscard]] UpdateRegistration Add(IUpdatable& updatable);
    void Remove(std::uint64_t id);
    bool Contains(std::uint64_t id) const;

    void UpdateAll(const Time& time);
    std::size_t Count() const;

  private:
    struct Entry {
        std::uint64_t id;
        IUpdatable* target;  // null once removed
        std::optional<std::string> lastError;
    };

    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool updating_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// Keeps an entry registered in a list (callbacks, updatables); removes it when destroyed or
// reset. Holds the list weakly, so the holder may outlive the list. Move-only.
// Registry needs Remove(id) and, for IsRegistered, Contains(id).
template <class Registry>
class Registration {
  public:
    Registration() = default;
    Registration(std::weak_ptr<Registry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id) {}
    ~Registration() { Reset(); }
    Registration(Registration&& other) noexcept
        : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}
    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            Reset();
            registry_ = std::move(other.registry_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    void Reset() {
        if (auto registry = registry_.lock()) registry->Remove(id_);
        registry_.reset();
        id_ = 0;
    }

    bool IsRegistered() const {
        auto registry = registry_.lock();
        return registry && registry->Contains(id_);
    }

  private:
    std::weak_ptr<Registry> registry_;
    std::uint64_t id_ = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace GameFramework {

// The scene's service components, found by their type name. Entries are borrowed: whoever
// builds the application owns every component and keeps it alive for the whole run. A name
// holds a pointer and, for components that take part in start-up, the call that initialises
// them; lookups by a type that is only forward-declared work, so a caller can reach a
// component without depending on its header.
class ComponentRegistry {
  public:
    // A second registration under one name replaces the first.
    template <class T>
    void Add(std::string name, T& component, std::function<void()> init = {}) {
        entries_.insert_or_assign(std::move(name),
                                  Entry{static_cast<void*>(&component), std::move(init)});
    }

    template <class T>
    T* Find(std::string_view name) const {
        auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : static_cast<T*>(found->second.component);
    }

    bool Has(std::string_view name) const { return entries_.contains(name); }

    // The component's start-up call; empty when it has none or the name is unknown.
    const std::function<void()>* InitOf(std::string_view name) const {
        auto found = entries_.find(name);
        if (found == entries_.end() || !found->second.init) return nullptr;
        return &found->second.init;
    }

  private:
    struct Entry {
        void* component;
        std::function<void()> init;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace GameFramework

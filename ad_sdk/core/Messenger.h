#pragma once

#include "ad_sdk/core/TypeName.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace ZQ {

// Callback signatures of the bus, zero to three arguments.
template <typename... Args>
using Callback = std::function<void(Args...)>;

// The SDK's process-wide message bus: callbacks are kept per message name, and every callback of
// one name has the same signature. Main thread only (provider callbacks from other threads are
// queued to the main thread before they get here).
//
//   auto id = Messenger::AddListener<int>("score", [](int s) { ... });
//   Messenger::Broadcast<int>("score", 10);
//   Messenger::RemoveListener<int>("score", id);
//
// The argument types are always spelled out, so a broadcast can never pick a signature by accident
// (a string literal would otherwise be a const char*, not a std::string).
class Messenger {
  public:
    class ListenerException : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // Identifies one added callback for its removal (callbacks themselves cannot be compared).
    using ListenerId = std::uint64_t;

    template <typename... Args>
    static ListenerId AddListener(std::string_view name,
                                  std::type_identity_t<Callback<Args...>> callback);

    // Removing under a name without listeners does nothing; a name whose last callback goes is
    // dropped.
    template <typename... Args>
    static void RemoveListener(std::string_view name, ListenerId id);

    // Calls every callback of the name in the order they were added. Callbacks added or removed
    // by a callback take effect from the next broadcast.
    template <typename... Args>
    static void Broadcast(std::string_view name, std::type_identity_t<Args>... args);

    static void MarkAsPermanent(std::string_view name);
    // Removes every name that is not permanent.
    static void Cleanup();
    // Forgets every name, the permanent ones too.
    static void Reset();
    static void PrintEventTable();

    static bool HasListeners(std::string_view name);

  private:
    template <typename... Args>
    using Chain = std::vector<std::pair<ListenerId, Callback<Args...>>>;

    struct Entry {
        std::type_index signature;
        std::string signatureName;
        std::any chain;  // Chain<Args...> of the signature
        std::size_t count = 0;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    static Table& Events();
    static ListenerId NextId();

    template <typename... Args>
    static std::string SignatureName() {
        std::string name = "Callback";
        if constexpr (sizeof...(Args) > 0) {
            name += '<';
            bool first = true;
            ((name += (first ? "" : ", ") + ReadableTypeName<Args>(), first = false), ...);
            name += '>';
        }
        return name;
    }
};

template <typename... Args>
Messenger::ListenerId Messenger::AddListener(std::string_view name,
                                             std::type_identity_t<Callback<Args...>> callback) {
    Table& events = Events();
    auto it = events.find(name);
    if (it != events.end() && it->second.signature != typeid(Callback<Args...>)) {
        throw ListenerException(
            "Attempting to add listener with inconsistent signature for event type " +
            std::string(name) + ". Current listeners have type " + it->second.signatureName +
            " and listener being added has type " + SignatureName<Args...>());
    }
    if (it == events.end()) {
        it = events
                 .emplace(std::string(name), Entry{typeid(Callback<Args...>),
                                                   SignatureName<Args...>(), Chain<Args...>{}, 0})
                 .first;
    }
    const ListenerId id = NextId();
    std::any_cast<Chain<Args...>&>(it->second.chain).emplace_back(id, std::move(callback));
    ++it->second.count;
    return id;
}

template <typename... Args>
void Messenger::RemoveListener(std::string_view name, ListenerId id) {
    Table& events = Events();
    auto it = events.find(name);
    if (it == events.end()) return;
    if (it->second.signature != typeid(Callback<Args...>)) {
        throw ListenerException(
            "Attempting to remove listener with inconsistent signature for event type " +
            std::string(name) + ". Current listeners have type " + it->second.signatureName +
            " and listener being removed has type " + SignatureName<Args...>());
    }
    auto& chain = std::any_cast<Chain<Args...>&>(it->second.chain);
    std::erase_if(chain, [id](const auto& item) { return item.first == id; });
    it->second.count = chain.size();
    if (chain.empty()) events.erase(it);
}

template <typename... Args>
void Messenger::Broadcast(std::string_view name, std::type_identity_t<Args>... args) {
    Table& events = Events();
    auto it = events.find(name);
    if (it == events.end()) return;
    if (it->second.signature != typeid(Callback<Args...>)) {
        throw BroadcastException("Broadcasting message \"" + std::string(name) +
                                 "\" but listeners have a different signature than the "
                                 "broadcaster.");
    }
    // A copy: a callback may add or remove listeners of this very name.
    const Chain<Args...> chain = std::any_cast<const Chain<Args...>&>(it->second.chain);
    for (const auto& [id, callback] : chain)
        callback(args...);
}

}  // namespace ZQ

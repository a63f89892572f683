/*
 * Keeps the bus's shared state, the event table and the list of permanent names, with the
 * operations that need no callback signature.
 */
#include "ad_sdk/core/Messenger.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ZQ {

namespace {

std::vector<std::string>& PermanentNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

Messenger::Table& Messenger::Events() {
    static Table table;
    return table;
}

// Ids start at 1 and Reset() does not restart them, so an id from before it does not match a later
// callback.
Messenger::ListenerId Messenger::NextId() {
    static ListenerId next = 0;
    return ++next;
}

void Messenger::MarkAsPermanent(std::string_view name) {
    auto& names = PermanentNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

void Messenger::Cleanup() {
    const auto& permanent = PermanentNames();
    std::erase_if(Events(), [&](const auto& item) {
        return std::find(permanent.begin(), permanent.end(), item.first) == permanent.end();
    });
}

void Messenger::Reset() {
    Events().clear();
    PermanentNames().clear();
}

bool Messenger::HasListeners(std::string_view name) {
    // RemoveListener() drops a name with its last callback, so a name found here has at least one.
    return Events().contains(name);
}

void Messenger::PrintEventTable() {
    engine::Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, entry] : Events())
        engine::Log::Info("\t\t\t{0}\t\t{1} x{2}", name, entry.signatureName, entry.count);
}

}  // namespace ZQ

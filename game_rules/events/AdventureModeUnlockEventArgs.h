#pragma once

#include "framework/events/EventArgs.h"
#include "framework/pool/ReferencePool.h"

#include <memory>

namespace Velmora::scripts::Events {

// Adventure mode became unlocked (raised only when the stored flag changes).
class AdventureModeUnlockEventArgs final
    : public GameFramework::EventArgsOf<AdventureModeUnlockEventArgs> {
  public:
    void Clear() override {}

    static std::unique_ptr<AdventureModeUnlockEventArgs> Create(
        GameFramework::ReferencePool& pool = GameFramework::ReferencePool::Shared()) {
        return pool.Acquire<AdventureModeUnlockEventArgs>();
    }
};

}  // namespace Velmora::scripts::Events

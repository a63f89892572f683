#pragma once

#include "framework/events/EventArgs.h"
#include "framework/pool/ReferencePool.h"

#include <memory>

namespace Velmora::scripts::Events {

// The music was switched on or off; raised on every set, also when nothing changed.
class MusicSwitchEventArgs final : public GameFramework::EventArgsOf<MusicSwitchEventArgs> {
  public:
    bool IsOn = false;

    void Clear() override { IsOn = false; }

    static std::unique_ptr<MusicSwitchEventArgs> Create(
        bool isOn, GameFramework::ReferencePool& pool = GameFramework::ReferencePool::Shared()) {
        std::unique_ptr<MusicSwitchEventArgs> args = pool.Acquire<MusicSwitchEventArgs>();
        args->IsOn = isOn;
        return args;
    }
};

}  // namespace Velmora::scripts::Events

#include "engine/core/FrameLoop.h"

#include <stdexcept>

namespace engine {

FrameLoop::FrameLoop(const IClock& clock) : clock_(clock), lastReading_(clock.Now()) {}

FrameLoop::~FrameLoop() {
    queue_->Close();
}

void FrameLoop::Tick() {
    if (ticking_) throw std::logic_error("FrameLoop - Tick called inside a frame");
    ticking_ = true;
    struct EndFrame {
        bool& ticking;
        ~EndFrame() { ticking = false; }
    } endFrame{ticking_};

    const Duration reading = clock_.Now();
    time_.Advance(reading - lastReading_);
    lastReading_ = reading;
    scheduler_.AdvanceTo(time_.FrameCount(), time_.UnscaledElapsed().count(),
                         time_.Elapsed().count());

    queue_->RunPending();
    scheduler_.RunDue();
    for (const auto& phase : updatables_)
        phase->UpdateAll(time_);
}

}  // namespace engine

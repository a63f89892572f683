#include "tools/engine_demo/DemoScript.h"

#include "engine/scene/RectTransform.h"
#include "tools/engine_demo/DemoBoard.h"

namespace demo {

namespace {
constexpr int kLeadIn = 6;
constexpr int kMoves = 20;
// Let go a little off the cell's centre, as a hand would: the snap does the rest.
constexpr engine::Vector2 kReleaseOffset{14, -10};
}  // namespace

DemoScript::DemoScript(const DemoBoard& board) : board_(board) {}

std::vector<engine::InputEvent> DemoScript::EventsFor(int frame) {
    const int index = (frame - kLeadIn) / kFramesPerDrag;
    const int local = (frame - kLeadIn) % kFramesPerDrag;
    if (frame < kLeadIn || index >= static_cast<int>(steps_.size())) return {};
    const Step& step = steps_[index];
    const engine::Vector2 to = board_.CellScreenPosition(step.cell) + kReleaseOffset;
    // Down on the face, moves easing towards the cell, up over it; then the drop plays out.
    if (local == 0) {
        pressAt_ = board_.Face(step.face).Transform().Position().XY();
        return {engine::InputEvent::Down(pressAt_)};
    }
    if (local <= kMoves) {
        const float t = static_cast<float>(local) / kMoves;
        return {engine::InputEvent::Move(engine::Vector2::Lerp(pressAt_, to, t * (2 - t)))};
    }
    if (local == kMoves + 1) return {engine::InputEvent::Up(to)};
    return {};
}

int DemoScript::LastFrame() const {
    // The last release, then the snap and a few frames of its sparks.
    return kLeadIn + kFramesPerDrag * (static_cast<int>(steps_.size()) - 1) + kMoves + 1 +
           kSettleFrames;
}

bool DemoScript::AllLanded() const {
    for (const Step& step : steps_) {
        if (board_.CellOf(step.face) != step.cell) return false;
        if (board_.Face(step.face).Transform().Position().XY() !=
            board_.CellScreenPosition(step.cell))
            return false;
    }
    return true;
}

}  // namespace demo

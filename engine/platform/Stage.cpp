/*
 * Runs a frame in a fixed order: input is handed out first, so the tick already sees its effects,
 * and the scene is built after the tick, so the picture shows what the updates changed.
 */
#include "engine/platform/Stage.h"

namespace engine {

Stage::Stage(IDisplay& display, FrameLoop& loop)
    : display_(display), loop_(loop), scene_(loop), renderer_(display.Renderer()) {
    scene_.SetScreenSize(display_.ScreenSize());
}

bool Stage::Frame() {
    input_.clear();
    display_.Input().Poll(input_);
    for (const InputEvent& event : input_) {
        switch (event.type) {
            case InputEvent::Type::Quit:
                quit_ = true;
                break;
            case InputEvent::Type::Background:
            case InputEvent::Type::Foreground:
                if (pauseHandler_) pauseHandler_(event.type == InputEvent::Type::Background);
                break;
            case InputEvent::Type::ScreenResized:
                scene_.SetScreenSize(display_.ScreenSize());
                break;
            default:
                events_.Dispatch(event);
                break;
        }
    }
    loop_.Tick();
    scene_.SetScreenSize(display_.ScreenSize());
    renderer_.Build(scene_);
    // Unsure means draw: any input, any window change, or any difference in what is drawn.
    const bool redraw = display_.TakeRedrawRequest();
    const bool draw =
        !skipUnchanged_ || redraw || !input_.empty() || !renderer_.BuiltSameAsSubmitted();
    if (draw) {
        renderer_.Submit();
        display_.Renderer().Present();
    }
    // A busy loop keeps the stage from being idle even when this frame was not drawn.
    idle_ = skipUnchanged_ && !draw && !loop_.LastFrameBusy();
    return !quit_;
}

}  // namespace engine

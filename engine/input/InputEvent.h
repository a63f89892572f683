#pragma once

#include <deque>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One thing that happened at the window, in a form that does not depend on SDL. Pointer
// positions are screen pixels from the window's bottom-left corner, y up. A touch is the
// left button.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Back,           // Escape, Backspace, or the phone's back key
        ScreenResized,  // size holds the new drawable size in pixels
        Quit,           // the window was closed
        Background,     // the app went out of sight (minimised, sent to the background)
        Foreground,     // and came back
    };

    Type type = Type::PointerMove;
    Vector2 position;
    PointerButton button = PointerButton::Left;
    Vector2 size;

    static InputEvent Down(Vector2 p, PointerButton b = PointerButton::Left) {
        return {Type::PointerDown, p, b, {}};
    }
    static InputEvent Move(Vector2 p) { return {Type::PointerMove, p, PointerButton::Left, {}}; }
    static InputEvent Up(Vector2 p, PointerButton b = PointerButton::Left) {
        return {Type::PointerUp, p, b, {}};
    }
    static InputEvent BackKey() { return {Type::Back, {}, PointerButton::Left, {}}; }
    static InputEvent Resized(Vector2 s) {
        return {Type::ScreenResized, {}, PointerButton::Left, s};
    }
    static InputEvent QuitRequest() { return {Type::Quit, {}, PointerButton::Left, {}}; }
    static InputEvent WentToBackground() { return {Type::Background, {}, PointerButton::Left, {}}; }
    static InputEvent CameToForeground() { return {Type::Foreground, {}, PointerButton::Left, {}}; }
};

// Where a frame's input comes from: the SDL event pump in a window, a queue that tests and
// headless runs fill.
class IInputSource {
  public:
    virtual ~IInputSource() = default;
    // Appends what arrived since the last call, in arrival order.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

// Events pushed by hand and handed out in order on the next Poll.
class QueuedInputSource final : public IInputSource {
  public:
    void Push(const InputEvent& event) { pending_.push_back(event); }
    void Poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    bool Empty() const { return pending_.empty(); }

  private:
    std::deque<InputEvent> pending_;
};

}  // namespace engine

/*
 * Maps one SDL event to at most one engine event; nullopt means the event has no meaning for the
 * game and is dropped. Positions from the mouse and from fingers reach the same pixel space by two
 * different conversions. The only state kept between calls is finger_, so finger events have to go
 * through the same translator in the order they arrived.
 */
#include "engine/platform/SdlEventTranslator.h"

namespace engine {

namespace {

// Buttons other than these three, such as the side buttons, give nullopt, and Translate then drops
// their press and release alike.
std::optional<PointerButton> ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

// Scales window coordinates to drawable pixels and flips y, as SDL counts y from the top. With an
// 800x600 window and a 1600x1200 drawable, (100, 50) scales by 2 and becomes (200, 1100). A window
// size of zero scales by 1 instead of dividing by zero.
Vector2 FromWindow(int x, int y, Vector2 windowSize, Vector2 drawableSize) {
    const float kx = windowSize.x > 0 ? drawableSize.x / windowSize.x : 1;
    const float ky = windowSize.y > 0 ? drawableSize.y / windowSize.y : 1;
    return {static_cast<float>(x) * kx, drawableSize.y - static_cast<float>(y) * ky};
}

}  // namespace

std::optional<InputEvent> SdlEventTranslator::Translate(const SDL_Event& event, Vector2 windowSize,
                                                        Vector2 drawableSize) {
    switch (event.type) {
        case SDL_QUIT:
            return InputEvent::QuitRequest();
        case SDL_WINDOWEVENT:
            // The one window closing ends the game, whether or not SDL follows it with
            // SDL_QUIT (it does not when told to keep going after the last window).
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return InputEvent::QuitRequest();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                return InputEvent::Resized(drawableSize);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                return InputEvent::WentToBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                return InputEvent::CameToForeground();
            return std::nullopt;
        case SDL_APP_WILLENTERBACKGROUND:
            return InputEvent::WentToBackground();
        case SDL_APP_DIDENTERFOREGROUND:
            return InputEvent::CameToForeground();
        case SDL_KEYDOWN:
            // Repeats from a held key are dropped, so one press gives one Back.
            if (event.key.repeat) return std::nullopt;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    return InputEvent::BackKey();
                default:
                    return std::nullopt;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            const auto button = ButtonOf(event.button.button);
            if (!button) return std::nullopt;
            const Vector2 p = FromWindow(event.button.x, event.button.y, windowSize, drawableSize);
            return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(p, *button)
                                                     : InputEvent::Up(p, *button);
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent::Move(
                FromWindow(event.motion.x, event.motion.y, windowSize, drawableSize));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // SDL gives finger positions as fractions of the window, so only the drawable size is
            // needed: (0.25, 0.1) on 1600x1200 becomes (400, 1080).
            const Vector2 p{f.x * drawableSize.x, (1 - f.y) * drawableSize.y};
            if (event.type == SDL_FINGERDOWN) {
                // A second finger is not remembered, so its later motion and lift fail the id test
                // below and cannot move or release the pointer.
                if (finger_) return std::nullopt;
                finger_ = f.fingerId;
                return InputEvent::Down(p);
            }
            if (!finger_ || *finger_ != f.fingerId) return std::nullopt;
            if (event.type == SDL_FINGERMOTION) return InputEvent::Move(p);
            // Forgetting the finger lets the next one that touches down take over the pointer.
            finger_.reset();
            return InputEvent::Up(p);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace engine

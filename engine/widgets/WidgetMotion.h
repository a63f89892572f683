#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

// The one short motion a widget runs at a time (a button's squeeze, a knob's slide, a page
// move): a tween on the game's tween manager, on unscaled time so a paused game does not
// freeze its buttons, eased with the tweens' default. Starting a motion stops the one before
// where it stands, and the next one goes on from there. The motion dies with its widget, so
// a tween never writes into a widget that is gone.
//
// Without a tween manager on this thread the value jumps to its end at once (and `done`
// runs): the widget still works, only without the motion.
template <class T>
class WidgetMotion {
  public:
    WidgetMotion() = default;
    ~WidgetMotion() { Stop(); }
    WidgetMotion(const WidgetMotion&) = delete;
    WidgetMotion& operator=(const WidgetMotion&) = delete;

    void Start(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds,
               std::function<void()> done = {}) {
        Stop();
        tween::TweenManager* manager = tween::TweenManager::TryCurrent();
        if (!manager || seconds <= 0) {
            setter(end);
            if (done) done();
            return;
        }
        handle_ = manager->To<T>(std::move(getter), std::move(setter), end, seconds);
        handle_.SetUnscaled();
        if (done) handle_.OnComplete(std::move(done));
    }
    // Leaves the value where it is.
    void Stop() {
        handle_.Kill();
        handle_ = {};
    }
    // Plays it to its end at once (its `done` runs).
    void Finish() {
        auto handle = std::exchange(handle_, {});
        handle.Complete();
    }
    bool Running() const { return handle_.IsActive(); }

  private:
    tween::ValueTweenHandle<T> handle_;
};

}  // namespace engine

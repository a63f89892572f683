#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/DurationConversion.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

// What a caller keeps of a tween, to set it up, kill it or wait for it; copies share the
// tween. Setting up returns the handle, so calls chain. A default handle refers to no tween:
// it is not active, Kill does nothing, and setting up or waiting through it throws
// std::logic_error. Keeping a handle keeps the tween's record (and so IsCompleted), not its
// accessors and callbacks, which are dropped once it has ended.
template <class Self>
class BasicTweenHandle {
  public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool IsValid() const { return tween_ != nullptr; }
    bool IsActive() const { return tween_ && tween_->IsActive(); }
    bool IsCompleted() const { return tween_ && tween_->IsCompleted(); }
    // One loop, in seconds.
    double LoopSeconds() const { return ToSeconds(Checked().LoopDuration()); }

    Self& SetDelay(double seconds) {
        Checked().SetDelay(FromSeconds(seconds));
        return Me();
    }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Checked().SetLoops(loops, type);
        return Me();
    }
    Self& SetUnscaled(bool unscaled = true) {
        Checked().SetUnscaled(unscaled);
        return Me();
    }
    Self& SetTarget(const void* target) {
        Checked().SetTarget(target);
        return Me();
    }
    Self& SetLink(const CancellationToken& token) {
        Checked().SetLink(token);
        return Me();
    }
    Self& OnComplete(Tween::Callback callback) {
        Checked().SetOnComplete(std::move(callback));
        return Me();
    }
    Self& OnKill(Tween::Callback callback) {
        Checked().SetOnKill(std::move(callback));
        return Me();
    }

    void Kill(bool complete = false) const {
        if (tween_) tween_->Kill(complete);
    }
    void Complete() const { Kill(true); }
    Task<void> Wait(CancellationToken token = {}) const { return Checked().Wait(std::move(token)); }

    const std::shared_ptr<Tween>& Get() const { return tween_; }

  protected:
    Tween& Checked() const {
        if (!tween_) throw std::logic_error("Tween - the handle refers to no tween");
        return *tween_;
    }
    Self& Me() { return static_cast<Self&>(*this); }

    std::shared_ptr<Tween> tween_;
};

// Any tween or sequence, for keeping and killing.
class TweenHandle : public BasicTweenHandle<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : BasicTweenHandle(std::move(tween)) {}
    template <class Other>
    // Implicit: every kind of handle can be kept as a TweenHandle.
    TweenHandle(const BasicTweenHandle<Other>& other) : BasicTweenHandle(other.Get()) {}
};

// A shake or a path.
class MotionHandle : public BasicTweenHandle<MotionHandle> {
  public:
    MotionHandle() = default;
    explicit MotionHandle(std::shared_ptr<Tween> tween) : BasicTweenHandle(std::move(tween)) {}

    MotionHandle& SetEase(Ease ease) {
        Checked().SetEase(ease);
        return *this;
    }
};

template <class T>
class ValueTweenHandle : public BasicTweenHandle<ValueTweenHandle<T>> {
    using Base = BasicTweenHandle<ValueTweenHandle<T>>;

  public:
    ValueTweenHandle() = default;
    explicit ValueTweenHandle(std::shared_ptr<ValueTween<T>> tween) : Base(std::move(tween)) {}

    ValueTweenHandle& SetEase(Ease ease) {
        Value().SetEase(ease);
        return *this;
    }
    ValueTweenHandle& SetFrom(T from) {
        Value().SetFrom(from);
        return *this;
    }
    ValueTweenHandle& SetRelative(bool relative = true) {
        Value().SetRelative(relative);
        return *this;
    }
    ValueTweenHandle& SetSnapping(bool snapping = true) {
        Value().SetSnapping(snapping);
        return *this;
    }

  private:
    ValueTween<T>& Value() const { return static_cast<ValueTween<T>&>(this->Checked()); }
};

class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<Sequence> sequence)
        : BasicTweenHandle(std::move(sequence)) {}

    template <class H>
    SequenceHandle& Append(const BasicTweenHandle<H>& tween) {
        Seq().Append(tween.Get());
        return *this;
    }
    template <class H>
    SequenceHandle& Join(const BasicTweenHandle<H>& tween) {
        Seq().Join(tween.Get());
        return *this;
    }
    template <class H>
    SequenceHandle& Insert(double seconds, const BasicTweenHandle<H>& tween) {
        Seq().Insert(FromSeconds(seconds), tween.Get());
        return *this;
    }
    SequenceHandle& AppendInterval(double seconds) {
        Seq().AppendInterval(FromSeconds(seconds));
        return *this;
    }
    SequenceHandle& AppendCallback(Tween::Callback callback) {
        Seq().AppendCallback(std::move(callback));
        return *this;
    }
    SequenceHandle& InsertCallback(double seconds, Tween::Callback callback) {
        Seq().InsertCallback(FromSeconds(seconds), std::move(callback));
        return *this;
    }

  private:
    Sequence& Seq() const { return static_cast<Sequence&>(Checked()); }
};

}  // namespace engine::tween

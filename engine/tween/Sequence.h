#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

// Tweens laid out on one timeline and played as one: appended one after another, joined to
// start with the previous one, or inserted at a time; with pauses and callbacks between them.
// Pieces are added before the sequence starts; a piece must be fresh (not started, not in
// another sequence) and finite. The sequence drives its pieces, whatever their own clocks.
//
// When one frame passes several things at once, they happen in time order: at each moment a
// piece starts or ends, every piece is brought to that moment before the next one. Callbacks
// run when the playhead passes them going forwards, once per loop; a yoyo pass backwards only
// sets the values. Where pieces overlap on one property, the one that started last wins.
class Sequence final : public Tween {
  public:
    Sequence();

    // At the sequence's current end.
    void Append(const std::shared_ptr<Tween>& tween);
    // At the start of the piece added last (time 0 when there is none).
    void Join(const std::shared_ptr<Tween>& tween);
    // At a time of its own; lengthens the sequence when it ends later.
    void Insert(Duration at, const std::shared_ptr<Tween>& tween);
    void AppendInterval(Duration interval);
    void AppendCallback(Callback callback);
    void InsertCallback(Duration at, Callback callback);

    std::size_t PieceCount() const { return pieces_.size(); }

    bool Targets(const void* target) const override;
    void ReleaseCaptures() override;

  protected:
    void RenderAt(Duration played) override;
    void PlayBetween(Duration from, Duration to) override;
    void RenderStart() override;
    bool CrossingsMatter() const override { return true; }
    void OnFinished() override;

  private:
    struct Piece {
        Duration start;
        Duration span;
        std::shared_ptr<Tween> tween;
        Duration End() const { return start + span; }
    };

    void Place(Duration at, const std::shared_ptr<Tween>& tween);

    // Sorted by start; pieces with the same start stay in the order they were added.
    std::vector<Piece> pieces_;
    Duration lastStart_{};
    std::vector<Duration> moments_;
};

}  // namespace engine::tween

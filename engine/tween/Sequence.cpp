/*
 * Plays tweens as pieces of one timeline. The adding methods end in Place, which checks the tween,
 * stores it in start order and lengthens the timeline; AppendInterval only lengthens it. The base
 * class then calls PlayBetween for forward steps and RenderAt or RenderStart for going back, and
 * these move each piece to its local time. The sequence must be owned by a shared_ptr before a
 * piece is added, and pieces cannot be added once it has begun or is nested itself.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace engine::tween {

namespace {

// The piece behind AppendCallback: takes no time and runs its callback as it completes.
class CallbackPiece final : public Tween {
  public:
    explicit CallbackPiece(Callback callback) : Tween(Duration::zero(), Ease::Linear) {
        SetOnComplete(std::move(callback));
    }
};

}  // namespace

// Starts with no length and grows as pieces arrive. The overridden RenderAt works in time, not in
// eased progress.
Sequence::Sequence() : Tween(Duration::zero(), Ease::Linear) {}

void Sequence::Append(const std::shared_ptr<Tween>& tween) {
    Place(LoopDuration(), tween);
}

void Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(lastStart_, tween);
}

void Sequence::Insert(Duration at, const std::shared_ptr<Tween>& tween) {
    Place(std::max(at, Duration::zero()), tween);
}

void Sequence::AppendInterval(Duration interval) {
    RequireConfigurable("AppendInterval");
    // lastStart_ stays: after a 2 s piece at 0 and a 1 s interval, Append starts at 3 s but Join
    // still at 0.
    if (interval > Duration::zero()) SetLoopDuration(LoopDuration() + interval);
}

void Sequence::AppendCallback(Callback callback) {
    Place(LoopDuration(), std::make_shared<CallbackPiece>(std::move(callback)));
}

void Sequence::InsertCallback(Duration at, Callback callback) {
    Insert(at, std::make_shared<CallbackPiece>(std::move(callback)));
}

// All checks come before the first change, so a refused tween and the sequence both stay as they
// were.
void Sequence::Place(Duration at, const std::shared_ptr<Tween>& tween) {
    if (!tween) throw std::invalid_argument("Sequence - adding an empty tween");
    RequireConfigurable("adding to a sequence");
    if (tween->IsNested()) throw std::logic_error("Sequence - the tween is in a sequence already");
    if (tween->IsAncestorOrSelf(*this))
        throw std::logic_error("Sequence - a sequence cannot contain itself");
    if (tween->HasBegun() || !tween->IsActive())
        throw std::logic_error("Sequence - the tween has already started or ended");
    if (tween->IsInfinite())
        throw std::logic_error("Sequence - a tween that loops forever never lets it go on");
    // The span is taken once, delay and loops included: a 2 s tween with a 1 s delay and 3 loops
    // takes 7 s. Nesting it on the next line blocks later changes to its timing.
    const Piece piece{at, tween->Span(), tween};
    tween->BecomePieceOf(shared_from_this());
    // Searching for the first later start puts the new piece behind those with an equal one, which
    // keeps the order of adding.
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), at,
                                        [](Duration t, const Piece& p) { return t < p.start; });
    pieces_.insert(after, piece);
    lastStart_ = at;
    SetLoopDuration(std::max(LoopDuration(), piece.End()));
}

bool Sequence::Targets(const void* target) const {
    if (Tween::Targets(target)) return true;
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [target](const Piece& p) { return p.tween->Targets(target); });
}

void Sequence::RenderAt(Duration played) {
    // Pieces still ahead go back to their start first, latest first, so that where several
    // touch one property the earliest start shows; then the others in start order, so that
    // of those the latest start shows.
    for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
        if (it->start <= played) continue;
        it->tween->Rewind();
        // Moving a piece can run a setter or callback that ends this sequence; no further piece
        // may be moved then.
        if (!IsActive()) return;
    }
    for (const auto& piece : pieces_) {
        if (piece.start > played) break;
        piece.tween->GotoPosition(played - piece.start);
        if (!IsActive()) return;
    }
}

void Sequence::PlayBetween(Duration from, Duration to) {
    if (to < from) {
        RenderAt(to);
        return;
    }
    // Every moment in between where a piece starts or ends, then the destination.
    moments_.clear();
    // Pieces at 0..2 s and 2..3 s, played from 1 s to 4 s, give the moments 2, 3 and 4. On a first
    // pass from lies just before 0, so a start at 0 counts too.
    for (const auto& piece : pieces_) {
        if (piece.start > from && piece.start < to) moments_.push_back(piece.start);
        if (piece.End() > from && piece.End() < to) moments_.push_back(piece.End());
    }
    std::sort(moments_.begin(), moments_.end());
    moments_.erase(std::unique(moments_.begin(), moments_.end()), moments_.end());
    moments_.push_back(to);

    Duration previous = from;
    for (std::size_t m = 0; m < moments_.size(); ++m) {
        const Duration moment = moments_[m];
        for (const auto& piece : pieces_) {
            if (piece.start > moment) break;
            // Such a piece was brought to its end at an earlier moment.
            if (piece.End() < previous) continue;
            piece.tween->GotoPosition(moment - piece.start);
            if (!IsActive()) return;
        }
        previous = moment;
    }
}

// Takes every piece back before its start, so that its callbacks can run again in the next loop.
// The latest goes first, leaving the earliest piece's start value showing.
void Sequence::RenderStart() {
    for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
        it->tween->Rewind();
        if (!IsActive()) return;
    }
}

// Pieces do not finish by themselves when they reach their end, so the sequence ends them along
// with itself.
void Sequence::OnFinished() {
    for (const auto& piece : pieces_)
        piece.tween->FinishAsPiece();
}

void Sequence::ReleaseCaptures() {
    Tween::ReleaseCaptures();
    for (const auto& piece : pieces_)
        piece.tween->ReleaseCaptures();
}

}  // namespace engine::tween

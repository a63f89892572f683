/*
 * Counts a total down by the frame times passed in, with one callback for progress and one for the
 * end.
 */
#include "screens/popup/CountDownTimer.h"

#include <utility>

namespace Velmora::scripts::UI {

CountDownTimer::CountDownTimer(float total, UpdateCallback onUpdate, FinishCallback onFinish)
    : total_(total),
      current_(total),
      onUpdate_(std::move(onUpdate)),
      onFinish_(std::move(onFinish)) {}

void CountDownTimer::Update(float deltaTime) {
    if (isFinish_ || isPause_ || current_ <= 0.0F) return;
    current_ -= deltaTime;
    if (current_ <= 0.0F) {
        // The last step skips onUpdate_: with 0.1 left and a step of 0.25, the time is set to 0
        // and only finish runs.
        current_ = 0.0F;
        // Taken first: the callback may drop this timer.
        FinishCallback finish = onFinish_;
        isFinish_ = true;
        if (finish) finish();
        return;
    }
    if (onUpdate_) onUpdate_(current_, total_ > 0.0F ? current_ / total_ : 0.0F);
}

}  // namespace Velmora::scripts::UI

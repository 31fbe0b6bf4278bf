#pragma once
// What an image effect tells while it works, so that its caller can show
// progress without the effect knowing about status bars. Both parts may be empty.

#include <functional>

namespace tamblor {

struct EffectSteps {
    // After each step: done of total (the effect's own unit: columns, rows, strokes...).
    std::function<void(long long done, long long total)> step;
    // After each pass over the image; "Авто" makes two passes, the others one.
    std::function<void()> passEnd;

    void stepDone(long long done, long long total) const
    {
        if (step)
            step(done, total);
    }
    void passDone() const
    {
        if (passEnd)
            passEnd();
    }
};

} // namespace tamblor

/*
 * Decides which records the recorder appends on each tick. Between ticks it keeps a copy of each
 * watched edit's text and the last recorded point, so only changes produce records.
 */
#include "core/demo/DemoRecorder.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tamblor {

namespace {

QPoint clampToRecord(QPoint p)
{
    // Record coordinates are 16-bit, so a pointer at x = 40000 is stored as 32767.
    constexpr int lo = std::numeric_limits<qint16>::min();
    constexpr int hi = std::numeric_limits<qint16>::max();
    return {std::clamp(p.x(), lo, hi), std::clamp(p.y(), lo, hi)};
}

} // namespace

std::vector<DemoRecord> DemoRecorder::tick(const RecorderInput &input)
{
    std::optional<std::pair<QChar, int>> pending;
    for (int i = 0; i < kWatchedEditCount; ++i) {
        const WatchedEdit &edit = input.edits[static_cast<std::size_t>(i)];
        QString &copy = demoWatchText[static_cast<std::size_t>(i)];
        // Later edits overwrite pending, so the highest edit number wins. The copy is updated even
        // when typed is false or the text was emptied, so the next comparison starts from the
        // current text.
        if (edit.typed && edit.text != copy && !edit.text.isEmpty())
            pending = std::make_pair(edit.text.back(), i + 1);
        copy = edit.text;
    }

    const QPoint pointer = clampToRecord(input.pointer);
    std::vector<DemoRecord> records;
    if (pending) {
        if (auto typed = DemoRecord::typed(pointer.x(), pointer.y(), pending->first, pending->second))
            records.push_back(*typed);
    }
    // A move is written only when neither a character nor a click is.
    if (records.empty() && input.clicks.empty() && pointer != demoLast)
        records.push_back(DemoRecord::move(pointer.x(), pointer.y()));
    for (const QPoint &c : input.clicks) {
        const QPoint at = clampToRecord(c);
        records.push_back(DemoRecord::click(at.x(), at.y()));
    }
    // demoLast follows the last record written, so after a click the next move is compared with
    // the click point.
    if (!records.empty())
        demoLast = QPoint(records.back().x, records.back().y);
    return records;
}

} // namespace tamblor

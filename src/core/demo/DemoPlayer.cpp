/*
 * Turns a recording into window actions, one record per tick. tick asks the DemoReader for the
 * next record, and actionsOf maps it to a pointer move followed by a typed character or a click.
 * stop releases the reader and the device together. The reader is built from device_.get(), which
 * is valid because device_ is declared, and so initialised, before reader_. After stop, every tick
 * returns nothing.
 */
#include "core/demo/DemoPlayer.h"

#include "core/util/Error.h"

#include <QFileDevice>

namespace tamblor {

DemoPlayer::DemoPlayer(std::unique_ptr<QIODevice> device)
    : device_(std::move(device)), reader_(std::make_unique<DemoReader>(device_.get())), playing_(true)
{
}

void DemoPlayer::stop()
{
    playing_ = false;
    // The reader is released before the device it reads from is closed and freed.
    reader_.reset();
    if (device_)
        device_->close();
    device_.reset();
}

std::vector<DemoAction> actionsOf(const DemoRecord &record)
{
    const QPoint at(record.x, record.y);
    std::vector<DemoAction> actions{DemoAction::movePointer(at)};
    if (record.carriesCharacter()) {
        // A character for an edit number that watchedEditName does not know (an empty name) yields
        // only the move.
        if (!watchedEditName(record.editNumber).isEmpty())
            actions.push_back(DemoAction::type(record.character(), record.editNumber));
    } else if (record.isClick()) {
        actions.push_back(DemoAction::click(at));
    }
    return actions;
}

std::vector<DemoAction> DemoPlayer::tick()
{
    if (!playing_)
        return {};
    DemoRecord record;
    DemoReader::Status status;
    try {
        status = reader_->next(&record);
    } catch (const TamblorError &) {
        stop();
        throw;
    }
    // A record cut short throws with the byte where that record began, and with the file name when
    // the device is a file.
    if (status == DemoReader::Status::Truncated) {
        TamblorError error(QStringLiteral("Read beyond end of file"));
        error.atByte(reader_->recordStart());
        if (auto *file = qobject_cast<QFileDevice *>(device_.get()))
            error.inFile(file->fileName());
        stop();
        throw error;
    }
    if (status == DemoReader::Status::End) {
        stop();
        return {};
    }
    std::vector<DemoAction> actions = actionsOf(record);
    // Stopping right after the last full record makes playing() false on this tick rather than on
    // the next.
    if (reader_->atEnd())
        stop();
    return actions;
}

} // namespace tamblor

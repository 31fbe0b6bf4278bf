/*
 * Runs the two demonstration modes behind one timer: playback through a DemoPlayer, and recording
 * through a DemoRecorder feeding a DemoWriter on a device the session owns. tick handles Escape,
 * then recording, then playback, so both modes can act in the same tick.
 */
#include "core/demo/DemoSession.h"

#include "core/util/Error.h"

#include <QFile>

namespace tamblor {

void DemoSession::openPlayback(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    startPlayback(std::move(file));
}

void DemoSession::startPlayback(std::unique_ptr<QIODevice> device)
{
    // Assigning a new player replaces any earlier playback.
    player_ = DemoPlayer(std::move(device));
}

void DemoSession::createRecording(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(path));
    startRecording(std::move(file), path);
}

void DemoSession::startRecording(std::unique_ptr<QIODevice> device, const QString &name)
{
    // Any earlier recording is closed first. The recorder is reset so its text copies and last
    // point start fresh for the new file.
    finishRecording();
    recordDevice_ = std::move(device);
    writer_.emplace(recordDevice_.get(), name);
    recorder_ = DemoRecorder();
}

void DemoSession::finishRecording()
{
    // The writer goes before the device it writes to is closed.
    writer_.reset();
    if (recordDevice_)
        recordDevice_->close();
    recordDevice_.reset();
}

DemoTickResult DemoSession::tick(const DemoTickInput &input)
{
    DemoTickResult result;
    if (input.escapeDown) {
        player_.stop();
        // While recording, Escape only stops playback and the timer keeps running.
        result.stopTimer = !recording();
    }
    if (recording()) {
        result.written = recorder_.tick(input.recorder);
        try {
            for (const DemoRecord &record : result.written)
                writer_->write(record);
        } catch (const TamblorError &) {
            // Closing the recording makes recording() false, so a write failure is thrown once and
            // later ticks record nothing.
            finishRecording();
            throw;
        }
    }
    if (playing())
        result.actions = player_.tick();
    return result;
}

} // namespace tamblor

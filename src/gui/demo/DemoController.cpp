/*
 * Drives the demonstration from the main window. openRecording starts playback or recording once,
 * and each tick collects Escape (and, while recording, the pointer, clicks and watched-edit
 * texts), hands them to the DemoSession and performs the actions it returns through the
 * InputInjector. The "Play" and "Record" state lives in the window's check boxes when they exist,
 * else in play_ and record_, and syncCheckBoxes brings it back in line with the session after
 * every tick. typed_ is set by the textEdited connections made in watchTyping and cleared each
 * time recorderInput reads it.
 */
#include "gui/demo/DemoController.h"

#include "gui/ControlNames.h"
#include "gui/MessageReport.h"
#include "core/util/Error.h"

#include <QAbstractButton>
#include <QCursor>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace tamblor {

DemoController::DemoController(QWidget *mainWindow, std::unique_ptr<InputInjector> injector)
    : QObject(mainWindow), window_(mainWindow), injector_(std::move(injector)), watcher_(this)
{
}

QAbstractButton *DemoController::button(QLatin1String name) const
{
    // window_ is a QPointer, so after the window is destroyed lookups yield null instead of a
    // dangling pointer.
    return window_ ? window_->findChild<QAbstractButton *>(name) : nullptr;
}

bool DemoController::playChecked() const
{
    const QAbstractButton *box = button(control::kPlayBox);
    // Falls back to the flag so the state is still kept in a window built without the hidden check
    // box.
    return box ? box->isChecked() : play_;
}

void DemoController::setPlayChecked(bool on)
{
    play_ = on;
    if (QAbstractButton *box = button(control::kPlayBox))
        box->setChecked(on);
}

bool DemoController::recordChecked() const
{
    const QAbstractButton *box = button(control::kRecordBox);
    return box ? box->isChecked() : record_;
}

void DemoController::setRecordChecked(bool on)
{
    record_ = on;
    if (QAbstractButton *box = button(control::kRecordBox))
        box->setChecked(on);
}

QWidget *DemoController::watchedEdit(int number) const
{
    return window_ ? window_->findChild<QWidget *>(watchedEditName(number)) : nullptr;
}

bool DemoController::openRecording(const QString &recordingPath)
{
    try {
        if (playChecked()) {
            window_->move(0, 0);
            // Unchecking "Record" first makes the next branch skip, so a window with both boxes
            // checked only plays back.
            setRecordChecked(false);
            session_.openPlayback(recordingPath);
        }
        if (recordChecked()) {
            window_->move(0, 0);
            session_.createRecording(recordingPath);
            watchTyping();
        }
    } catch (const TamblorError &) {
        setPlayChecked(false);
        setRecordChecked(false);
        throw;
    }
    return playChecked() || recordChecked();
}

// Typing reaches a QLineEdit's textEdited signal, a text set by the program does
// not: only typed changes become records.
void DemoController::watchTyping()
{
    for (int n = 1; n <= kWatchedEditCount; ++n) {
        auto *edit = qobject_cast<QLineEdit *>(watchedEdit(n));
        if (!edit)
            continue;
        // Edit numbers 1 to kWatchedEditCount map to typed_ indexes 0 to count-1; n is captured by
        // value so each lambda flags its own edit.
        connect(edit, &QLineEdit::textEdited, this, [this, n] { typed_[static_cast<std::size_t>(n - 1)] = true; });
    }
}

RecorderInput DemoController::recorderInput()
{
    RecorderInput input;
    input.pointer = QCursor::pos();
    input.clicks = watcher_.takeClicks();
    for (int n = 1; n <= kWatchedEditCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        QWidget *edit = watchedEdit(n);
        if (!edit)
            continue;
        input.edits[i].text = edit->property("text").toString();
        // A watched widget that is not a QLineEdit has no textEdited to tell typing apart, so any
        // text it holds counts as typed; for a line edit the flag is cleared after reading, so
        // each tick reports only typing since the previous tick.
        input.edits[i].typed = !qobject_cast<QLineEdit *>(edit) || typed_[i];
        typed_[i] = false;
    }
    return input;
}

void DemoController::tick()
{
    // Unchecking "Play" by hand ends playback before this tick runs.
    if (session_.playing() && !playChecked())
        session_.stopPlayback();
    DemoTickInput input;
    input.escapeDown = watcher_.takeEscape() || injector_->escapeDown();
    if (session_.recording())
        input.recorder = recorderInput();
    else
        watcher_.takeClicks();

    DemoTickResult result;
    try {
        result = session_.tick(input);
    } catch (const TamblorError &e) {
        // On failure the boxes still follow the session, and returning skips the actions and the
        // timer stop.
        syncCheckBoxes();
        reportMessage(window_, e.oneLine());
        return;
    }
    // The timer stops only while the window exists and has a QTimer child of that name.
    if (result.stopTimer && window_)
        if (auto *timer = window_->findChild<QTimer *>(control::kDemoTimer))
            timer->stop();
    perform(result.actions);
    syncCheckBoxes();
}

void DemoController::perform(const std::vector<DemoAction> &actions)
{
    for (const DemoAction &action : actions) {
        switch (action.kind) {
        case DemoAction::Kind::MovePointer: injector_->movePointer(action.position); break;
        case DemoAction::Kind::Click: injector_->click(); break;
        // watchedEdit may return null, which typeCharacter ignores.
        case DemoAction::Kind::Type: typeCharacter(watchedEdit(action.editNumber), action.character); break;
        }
    }
}

void DemoController::syncCheckBoxes()
{
    if (playChecked() != session_.playing())
        setPlayChecked(session_.playing());
    if (recordChecked() != session_.recording())
        setRecordChecked(session_.recording());
}

void DemoController::finishRecording()
{
    session_.finishRecording();
}

} // namespace tamblor

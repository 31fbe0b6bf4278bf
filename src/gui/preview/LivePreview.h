#pragma once
// Builds the seal again after every edit, off the GUI thread: a short pause in
// the input (kPauseMs) after the last edit, the document is copied and
// "Create" runs on the copy in a worker thread (core/session/CreateSeal.h,
// renderOnCopy). One build runs at a time; edits made meanwhile start one more
// build from the newest document when it ends. A result older than the one
// shown is dropped. The GUI thread never waits for a build, and the document,
// its working image, Undo, the status bar and the session stay untouched.

#include "core/editor/EditorPages.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>

namespace tamblor {

struct SealDocument;
struct SealRender;

class LivePreview : public QObject {
    Q_OBJECT
public:
    // The pause after the last edit before a build starts.
    static constexpr int kPauseMs = 60;

    // shownPage tells which page of the window is shown when a build is taken.
    LivePreview(const SealDocument &doc, std::function<EditorPage()> shownPage, QObject *parent = nullptr);
    // Waits for a build still running (at most one), so that none outlives the window.
    ~LivePreview() override;

    // On: every edit builds again, starting with one build now. Off: nothing is
    // built and a result still on its way is dropped.
    void setFollowing(bool on);
    bool following() const { return following_; }
    // Whether a build is waiting for the pause, running, or queued behind the running one.
    bool busy() const { return pause_.isActive() || running_ || queued_; }

public slots:
    // The document changed: a build follows after the pause.
    void documentEdited();

signals:
    // A build started from the document as it is now.
    void buildStarted(quint64 generation);
    // A build ended: the seal drawn (null when the build was refused before
    // drawing) and what to tell about it (a failure or what could not be laid;
    // empty when all went well). generation counts the builds started.
    void built(const QImage &image, const QString &message, quint64 generation);

private:
    void startBuild();
    void finished(quint64 generation, const SealRender &render);

    const SealDocument &doc_;
    std::function<EditorPage()> shownPage_;
    QTimer pause_;
    QThreadPool worker_;
    bool following_ = false;
    bool running_ = false;
    bool queued_ = false;
    quint64 started_ = 0; // generation of the last build started
    quint64 shown_ = 0;   // generation of the last result passed on (or dropped on purpose)
};

} // namespace tamblor

#pragma once
// Reads the stamp dialog's pages off the GUI thread: each read runs Poppler in the
// page viewer program beside the window's (core/pdf/PdfPageView.h), so neither a slow page nor a document
// that crashes the library stops or ends the window. One read runs at a time;
// asking for another stops the one under way and replaces any still waiting, so
// that only the newest request is answered.

#include "core/pdf/PdfPageView.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <optional>

namespace tamblor {

class StampPageReader : public QObject {
    Q_OBJECT
public:
    // A page is given up after this long without an answer.
    static constexpr int kSilenceMs = 20000;

    explicit StampPageReader(QObject *parent = nullptr);
    // Stops the read under way and waits for its thread (a few ms).
    ~StampPageReader() override;

    void read(const PageViewRequest &request);
    // Whether a read is under way or waiting: an answer is still to come.
    bool busy() const { return running_ || waiting_.has_value(); }
    // Reads with another module and limits from now on (a stand-in in tests).
    void useModule(const pdfview::Functions &module, int silenceMs);

signals:
    void pageRead(const PageViewRequest &request, const PageView &view);
    void failed(const PageViewRequest &request, const QString &message);

private:
    void start(const PageViewRequest &request);
    void finished(quint64 generation, const PageViewRequest &request, const PageView &view, const QString &error);

    QThreadPool worker_;
    std::atomic<bool> stop_ = false;
    const pdfview::Functions *module_ = nullptr; // none: the page viewer program
    int silenceMs_ = kSilenceMs;
    bool running_ = false;
    std::optional<PageViewRequest> waiting_;
    quint64 asked_ = 0; // the generation of the newest request
};

} // namespace tamblor

// tamblor-pageview: reads one page of a PDF document for the stamp dialog, in a
// process of its own. Arguments: FILE PAGE DPI first|last [ANCHOR...] (the page
// 0-based; DPI 0 for no picture). The answer goes to standard output as the
// dialog's messages (core/pdf/PdfPageView.h); nothing else is ever written there.
#include "core/pdf/PdfModuleLoader.h"
#include "core/pdf/PdfPageView.h"
#include "core/util/Error.h"

#include <QStringList>
#include <QtGlobal>
#include <csignal>
#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The answer's own descriptor; standard output then goes to standard error, so
    // that a note a library prints can never break into the answer.
    const int answer = ::dup(STDOUT_FILENO);
    if (answer < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 2;
    // A dialog that stops reading ends this program through a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    // Poppler's notes on a damaged document reach the dialog as its failure message.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const auto request = tamblor::pageViewRequest(arguments);
    if (!request) {
        std::fprintf(stderr, "usage: tamblor-pageview FILE PAGE DPI first|last [ANCHOR...]\n");
        return 2;
    }
    return tamblor::serveAsChild(answer, [&](tamblor::ChildChannel &channel) {
        tamblor::answerPageView(channel, *request, tamblor::pdfViewModule());
    });
}

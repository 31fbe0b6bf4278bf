// tamblor-pageview: reads one page of a PDF document for the stamp dialog, in a
// process of its own. Arguments: FILE PAGE DPI first|last [ANCHOR...] (the page
// 0-based; DPI 0 for no picture). The answer goes to standard output as the
// dialog's messages (core/pdf/PdfPageView.h); nothing else is ever written there.
#include "core/pdf/PdfModuleLoader.h"
#include "core/pdf/PdfPageView.h"
#include "core/util/Error.h"
#include "core/util/IsolatedRun.h"

#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    const int answer = tamblor::takeAnswerChannel();
    if (answer < 0)
        return 2;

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

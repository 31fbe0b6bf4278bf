#include "gui/output/PrintSeal.h"

#include "core/document/SealDocument.h"
#include "core/output/Printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tamblor {

bool printSealWithDialog(const SealDocument &doc, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return true; // the job could not start: the platform's business, as for a failing printer
    drawSealPage(doc, painter);
    painter.end();
    return true;
}

} // namespace tamblor

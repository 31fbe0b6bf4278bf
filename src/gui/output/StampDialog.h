#pragma once
// "Поставить печать на PDF...": the small dialog that asks which document, which
// page and where on it (millimetres from the page's top-left corner). The place
// can be the signature place of the page or the place marked on the "Лист A4"
// panel. Reading the chosen document shows its page count at once, or why it
// cannot be stamped.

#include "core/pdf/PdfStamp.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tamblor {

struct SealDocument;

class StampDialog : public QDialog {
    Q_OBJECT
public:
    StampDialog(const SealDocument &doc, QWidget *parent = nullptr);

    // Reads the document named path and offers its pages; the last page and its
    // signature place are chosen.
    void choosePdf(const QString &path);
    // What was chosen (output left empty): the file, the page and the place.
    StampRequest request() const;

private:
    void browse();
    bool showPageSize();
    void useSignaturePlace();
    void useSheetPlace();
    void setPlace(QPointF placeMm);

    const SealDocument &doc_;
    PdfSummary summary_;
    QString summaryPath_; // the document summary_ describes
    QLineEdit *file_;
    QSpinBox *page_;
    QLabel *pageCount_;
    QSpinBox *placeX_;
    QSpinBox *placeY_;
    QLabel *info_;
    QDialogButtonBox *buttons_;
};

} // namespace tamblor

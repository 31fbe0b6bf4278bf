#pragma once
// "Поставить печать на PDF...": the dialog that asks which document, which
// page and where on it (millimetres from the page's top-left corner). The place
// can be the signature place of the page or the place marked on the "Лист A4"
// panel. Reading the chosen document shows its page count at once, or why it
// cannot be stamped. Beside the boxes the chosen page is shown with the seal on
// it (gui/output/StampPreview.h): dragging the seal sets the boxes and the boxes
// move it. Below them: the seal centred on an anchor text such as "М.П.", a list
// of pages, the seal across the joint of pages, and a hand-stamped look.

#include "core/pdf/PdfStamp.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;

namespace tamblor {

struct SealDocument;
struct PageView;
struct PageViewRequest;
class StampPageReader;
class StampPreview;

class StampDialog : public QDialog {
    Q_OBJECT
public:
    StampDialog(const SealDocument &doc, QWidget *parent = nullptr);
    ~StampDialog() override;

    // Reads the document named path and offers its pages; the last page and its
    // signature place are chosen.
    void choosePdf(const QString &path);
    // What was chosen (output left empty): the file, the page and the place.
    StampRequest request() const;

    StampPreview *preview() const { return preview_; }
    // Reads the shown page in a child process, off the GUI thread.
    StampPageReader *pageReader() const { return reader_; }

private:
    QWidget *makeOfficeControls();
    QWidget *makeLookControls();
    void browse();
    bool showPageSize();
    void useSignaturePlace();
    void useSheetPlace();
    void setPlace(QPointF placeMm);
    void placeFromBoxes();
    void showPage();
    void pageRead(const PageViewRequest &request, const PageView &view);
    void pageFailed(const PageViewRequest &request, const QString &message);
    void checkPageList();
    void enableStamp();
    void showImpression();
    void zoomBy(int steps);
    void stepPage(int steps);
    void moveToAnchor();
    QStringList anchorTexts() const;
    HandLook look() const;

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

    QPointF placeMm_;                 // the place, finer than the boxes show it
    std::optional<QPointF> anchorMm_; // the anchor's centre on the shown page
    StampPageReader *reader_;
    QImage shownPicture_;       // the picture of the page shown, kept while the page is read at another zoom
    int shownIndex_ = -1;       // the page shownPicture_ is of
    bool snapToAnchor_ = false; // the next page read puts the seal on its anchor
    QString pageListError_;     // why the page list cannot be stamped; empty when it can
    StampPreview *preview_;
    QScrollArea *previewArea_;
    QSpinBox *turn_;
    QLineEdit *pageList_;
    QLabel *pageListMessage_;
    QCheckBox *onAnchor_;
    QLineEdit *anchors_;
    QCheckBox *anchorLast_;
    QCheckBox *across_;
    QDoubleSpinBox *handTurn_;
    QDoubleSpinBox *handShift_;
    QSpinBox *handInk_;
    QCheckBox *handPressure_;
    QSpinBox *seed_;
};

} // namespace tamblor

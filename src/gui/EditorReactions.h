#pragma once
// What the window does after a control of the editor pages changes: keeps each
// number box and its up-down in step, shows the chosen star, converts quotes,
// previews fonts in the text boxes, numbers the rows shown, and runs the arrow
// and clear buttons. Every rule itself lives in the core (editor/EditorPages.h).

#include <QObject>
#include <QString>
#include <vector>

class QAbstractButton;
class QWidget;

namespace tamblor {

struct SealDocument;
class CentrePage;
class ControlBinder;
class LinesPage;
class ParamsPage;

// The three pages of rows and lines.
struct RowPages {
    LinesPage *lines;
    ParamsPage *params;
    CentrePage *centre;
};

class EditorReactions : public QObject {
    Q_OBJECT
public:
    // Messages of a failed rule go to owner, the window.
    EditorReactions(SealDocument &doc, ControlBinder &binder, RowPages pages, QWidget *owner);

    // After the document changed under the pages (paging, loading a file): row
    // numbers and font previews follow the slots.
    void refreshDerived();

signals:
    // An arrow or clear button changed the rows shown or the records.
    void slotsChanged();

private:
    struct NumberPair {
        QString box;
        QString upDown;
        int minimum;
        int maximum;
        bool wholeNumber; // the box holds whole degrees, not tenths of a millimetre
    };

    void onChanged(const QString &name);
    void boxChanged(const NumberPair &pair);
    void upDownChanged(const NumberPair &pair);
    void starChanged(int k);
    void showStar(int k);
    void convertQuotes();
    void previewFonts();
    void numberRows();
    void connectButton(QAbstractButton *button, void (*action)(SealDocument &));
    int fieldInt(const QString &name) const;

    SealDocument &doc_;
    ControlBinder &binder_;
    RowPages pages_;
    QWidget *owner_;
    std::vector<NumberPair> pairs_;
};

} // namespace tamblor

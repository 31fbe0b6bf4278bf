#pragma once
// What the window does after a control of the editor pages changes: keeps each
// number box and its up-down in step, takes the chosen star, converts quotes,
// and runs the arrow and clear buttons. The views derived from the rows (row
// numbers, font previews, star glyphs) follow the rows and centre lines
// announced. Every rule itself lives in the core (editor/EditorPages.h).

#include <QObject>
#include <QString>
#include <vector>

class QAbstractButton;
class QWidget;

namespace tamblor {

struct SealDocument;
class CentrePage;
class ControlBinder;
class DocumentChanges;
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
    EditorReactions(SealDocument &doc, ControlBinder &binder, DocumentChanges &changes, RowPages pages, QWidget *owner);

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
    // The ring rows' numbers, font previews and star glyphs follow the row slots.
    void showRows();
    // The centre lines' numbers and font previews follow the centre slots.
    void showCentreLines();
    void boxChanged(const NumberPair &pair);
    void upDownChanged(const NumberPair &pair);
    void starChanged(int k);
    void showStar(int k);
    void convertQuotes();
    void connectButton(QAbstractButton *button, void (*action)(SealDocument &));
    int fieldInt(const QString &name) const;

    SealDocument &doc_;
    ControlBinder &binder_;
    RowPages pages_;
    QWidget *owner_;
    std::vector<NumberPair> pairs_;
};

} // namespace tamblor

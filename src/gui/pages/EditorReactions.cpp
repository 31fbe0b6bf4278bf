#include "gui/pages/EditorReactions.h"

#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/DocumentChanges.h"
#include "gui/MessageReport.h"
#include "gui/pages/CentrePage.h"
#include "gui/pages/LinesPage.h"
#include "gui/pages/ParamsPage.h"
#include "core/text/Fonts.h"
#include "core/util/Numbers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace tamblor {

namespace {

using control::kCentreLines;
using control::kRingLines;

// The nine text boxes whose quotes follow the quote style.
const QStringList kQuoteBoxes = {kRingLines[0][0].text, kRingLines[0][1].text, kRingLines[0][2].text,
                                 kRingLines[1][0].text, kRingLines[1][1].text, kRingLines[1][2].text,
                                 kCentreLines[2].text,  kCentreLines[1].text,  kCentreLines[0].text};

// The box shows its text in the face the seal will draw the line with (the
// list's name resolved to an installed face), with the bold and italic flags
// of its boxes; the other style flags and the size stay.
void setBoxFont(QWidget *box, const QString &name, bool bold, bool italic)
{
    if (!box)
        return;
    QFont font = box->font();
    font.setFamily(resolveFamily(name));
    font.setBold(bold);
    font.setItalic(italic);
    box->setFont(font);
}

void setRowNumber(QLabel *label, int row)
{
    label->setText(QStringLiteral("%1:").arg(row));
}

} // namespace

EditorReactions::EditorReactions(SealDocument &doc, ControlBinder &binder, DocumentChanges &changes, RowPages pages,
                                 QWidget *owner)
    : QObject(owner), doc_(doc), binder_(binder), pages_(pages), owner_(owner)
{
    changes.subscribe(Aspect::Rows, this, [this] { showRows(); });
    changes.subscribe(Aspect::CentreLines, this, [this] { showCentreLines(); });
    for (const NumberBox &b : numberBoxes()) {
        const ControlSlot &counter = controlSlot(b.upDown);
        pairs_.push_back({b.box, b.upDown, counter.minimum, counter.maximum, b.wholeNumber});
    }

    connect(&binder_, &ControlBinder::changed, this, &EditorReactions::onChanged);

    connectButton(pages_.lines->back, [](SealDocument &d) { pageLines(d, -1); });
    connectButton(pages_.lines->forward, [](SealDocument &d) { pageLines(d, +1); });
    connectButton(pages_.params->back, [](SealDocument &d) { pageParams(d, -1); });
    connectButton(pages_.params->forward, [](SealDocument &d) { pageParams(d, +1); });
    connectButton(pages_.centre->back, [](SealDocument &d) { pageCentre(d, -1); });
    connectButton(pages_.centre->forward, [](SealDocument &d) { pageCentre(d, +1); });
    connectButton(pages_.lines->clear, clearRingTexts);
    connectButton(pages_.centre->clear, clearCentreTexts);
}

void EditorReactions::connectButton(QAbstractButton *button, void (*action)(SealDocument &))
{
    connect(button, &QAbstractButton::clicked, this, [this, action] {
        runReported(owner_, [&] { action(doc_); });
        // A failed store may have changed nothing on screen, but paging or
        // clearing changes the slots: show them either way.
        binder_.refreshAll();
        emit slotsChanged();
    });
}

void EditorReactions::onChanged(const QString &name)
{
    for (const NumberPair &pair : pairs_) {
        if (name == pair.box)
            boxChanged(pair);
        else if (name == pair.upDown)
            upDownChanged(pair);
    }
    for (int k = 0; k < 3; ++k)
        if (name == control::kRowSettings[k].star.stepper)
            starChanged(k);
    if (kQuoteBoxes.contains(name) || name == control::kAngleQuotesBox)
        convertQuotes();
}

int EditorReactions::fieldInt(const QString &name) const
{
    const ControlSlot *slot = findControlSlot(name);
    return *std::get<int *>(controlField(doc_, *slot));
}

// The box's text moved: its counter follows (an empty box is skipped; a text
// that is not a number is reported and leaves the counter).
void EditorReactions::boxChanged(const NumberPair &pair)
{
    const QString text = *std::get<QString *>(controlField(doc_, *findControlSlot(pair.box)));
    int &counter = *std::get<int *>(controlField(doc_, *findControlSlot(pair.upDown)));
    runReported(owner_, [&] {
        if (pair.wholeNumber) {
            if (!text.isEmpty())
                counter = std::clamp(parseIntText(text), pair.minimum, pair.maximum);
        } else {
            tenthsFromText(text, counter, pair.minimum, pair.maximum);
        }
    });
    binder_.refresh(pair.upDown);
}

// The counter was clicked: the box shows its position.
void EditorReactions::upDownChanged(const NumberPair &pair)
{
    const int position = fieldInt(pair.upDown);
    QString &text = *std::get<QString *>(controlField(doc_, *findControlSlot(pair.box)));
    text = pair.wholeNumber ? QString::number(position) : textFromTenths(position);
    binder_.refresh(pair.box);
}

// A star chosen: its character (the box shows it in the star's face with the rows announced).
void EditorReactions::starChanged(int k)
{
    RowSlotControls &slot = doc_.editor.rowSlots.at(static_cast<std::size_t>(k));
    slot.starText = starGlyphText(slot.starPosition);
}

void EditorReactions::showStar(int k)
{
    QLineEdit *box = pages_.params->rows.at(static_cast<std::size_t>(k)).star;
    QFont font = box->font();
    font.setFamily(starFamily(doc_.editor.rowSlots.at(static_cast<std::size_t>(k)).starPosition - 1));
    box->setFont(font);
    binder_.refresh(control::kRowSettings[k].star.box);
}

void EditorReactions::convertQuotes()
{
    convertQuotesInBoxes(doc_);
    binder_.refresh(kQuoteBoxes);
}

// The text boxes show their text in the font and style their row will get, the
// labels the numbers of the rows shown.
void EditorReactions::showRows()
{
    for (std::size_t k = 0; k < 3; ++k) {
        const RowSlotControls &slot = doc_.editor.rowSlots.at(k);
        const int number = doc_.editor.linesPageRow + static_cast<int>(k);
        for (std::size_t line = 0; line < 2; ++line) {
            const LinesPage::Line &shown = pages_.lines->lines.at(line).at(k);
            setBoxFont(shown.text, slot.font.at(line), slot.bold.at(line), slot.italic.at(line));
            setRowNumber(shown.number, number);
        }
        setRowNumber(pages_.params->rows.at(k).number, doc_.editor.paramsPageRow + static_cast<int>(k));
        showStar(static_cast<int>(k));
    }
}

void EditorReactions::showCentreLines()
{
    for (std::size_t k = 0; k < 3; ++k) {
        const CentreSlotControls &slot = doc_.editor.centreSlots.at(k);
        const CentrePage::Line &shown = pages_.centre->lines.at(k);
        setBoxFont(shown.text, slot.font, slot.bold, slot.italic);
        setRowNumber(shown.number, doc_.editor.centreRow + static_cast<int>(k));
    }
}

} // namespace tamblor

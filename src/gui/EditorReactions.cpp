#include "gui/EditorReactions.h"

#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/MessageReport.h"
#include "core/text/Fonts.h"
#include "core/util/Numbers.h"

#include <QAbstractButton>
#include <QLabel>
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

bool isLinesFontControl(const QString &name)
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto &line : kRingLines)
            for (const control::RingLineControls &slot : line)
                list << slot.font << slot.bold << slot.italic;
        for (const control::CentreLineControls &line : kCentreLines)
            list << line.font << line.bold << line.italic;
        return list;
    }();
    return names.contains(name);
}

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

void setLabel(QWidget *root, const QString &label, int row)
{
    if (auto *l = root->findChild<QLabel *>(label))
        l->setText(QStringLiteral("%1:").arg(row));
}

} // namespace

EditorReactions::EditorReactions(SealDocument &doc, ControlBinder &binder, QWidget *root, QObject *parent)
    : QObject(parent), doc_(doc), binder_(binder), root_(root)
{
    for (const NumberBox &b : numberBoxes()) {
        const ControlSlot &counter = controlSlot(b.upDown);
        pairs_.push_back({b.box, b.upDown, counter.minimum, counter.maximum, b.wholeNumber});
    }

    connect(&binder_, &ControlBinder::changed, this, &EditorReactions::onChanged);

    connectButton(control::kLinesPageBack, [](SealDocument &d) { pageLines(d, -1); });
    connectButton(control::kLinesPageForward, [](SealDocument &d) { pageLines(d, +1); });
    connectButton(control::kParamsPageBack, [](SealDocument &d) { pageParams(d, -1); });
    connectButton(control::kParamsPageForward, [](SealDocument &d) { pageParams(d, +1); });
    connectButton(control::kCentrePageBack, [](SealDocument &d) { pageCentre(d, -1); });
    connectButton(control::kCentrePageForward, [](SealDocument &d) { pageCentre(d, +1); });
    connectButton(control::kClearRingTextsButton, clearRingTexts);
    connectButton(control::kClearCentreTextsButton, clearCentreTexts);
}

void EditorReactions::connectButton(const QString &name, void (*action)(SealDocument &))
{
    auto *button = root_->findChild<QAbstractButton *>(name);
    if (!button)
        return;
    connect(button, &QAbstractButton::clicked, this, [this, action] {
        runReported(root_, [&] { action(doc_); });
        // A failed store may have changed nothing on screen, but paging or
        // clearing changes the slots: show them either way.
        binder_.refreshAll();
        refreshDerived();
        emit slotsChanged();
    });
}

void EditorReactions::refreshDerived()
{
    numberRows();
    previewFonts();
    for (int k = 0; k < 3; ++k)
        showStar(k);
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
    if (isLinesFontControl(name))
        previewFonts();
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
    runReported(root_, [&] {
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

// A star chosen: the star box takes the star's face, then its character.
void EditorReactions::starChanged(int k)
{
    RowSlotControls &slot = doc_.editor.rowSlots.at(static_cast<std::size_t>(k));
    slot.starText = starGlyphText(slot.starPosition);
    showStar(k);
}

void EditorReactions::showStar(int k)
{
    const QString name = control::kRowSettings[k].star.box;
    if (QWidget *box = binder_.widget(name)) {
        QFont font = box->font();
        font.setFamily(starFamily(doc_.editor.rowSlots.at(static_cast<std::size_t>(k)).starPosition - 1));
        box->setFont(font);
    }
    binder_.refresh(name);
}

void EditorReactions::convertQuotes()
{
    convertQuotesInBoxes(doc_);
    binder_.refresh(kQuoteBoxes);
}

// The text boxes show their text in the font and style their row will get.
void EditorReactions::previewFonts()
{
    for (int k = 0; k < 3; ++k) {
        const RowSlotControls &slot = doc_.editor.rowSlots.at(static_cast<std::size_t>(k));
        for (int line = 0; line < 2; ++line)
            setBoxFont(binder_.widget(kRingLines[line][k].text), slot.font.at(line),
                       slot.bold.at(line), slot.italic.at(line));
        const CentreSlotControls &centre = doc_.editor.centreSlots.at(static_cast<std::size_t>(k));
        setBoxFont(binder_.widget(kCentreLines[k].text), centre.font, centre.bold, centre.italic);
    }
}

void EditorReactions::numberRows()
{
    for (int k = 0; k < 3; ++k) {
        setLabel(root_, kRingLines[0][k].number, doc_.editor.linesPageRow + k);
        setLabel(root_, kRingLines[1][k].number, doc_.editor.linesPageRow + k);
        setLabel(root_, control::kRowSettings[k].number, doc_.editor.paramsPageRow + k);
        setLabel(root_, kCentreLines[k].number, doc_.editor.centreRow + k);
    }
}

} // namespace tamblor

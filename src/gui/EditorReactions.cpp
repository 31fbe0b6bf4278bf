#include "gui/EditorReactions.h"

#include "core/document/EditorPages.h"
#include "core/document/SealDocument.h"
#include "gui/ControlBinder.h"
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

const QStringList kQuoteBoxes = {QStringLiteral("Edit1"),  QStringLiteral("Edit2"),  QStringLiteral("Edit3"),
                                 QStringLiteral("Edit4"),  QStringLiteral("Edit5"),  QStringLiteral("Edit6"),
                                 QStringLiteral("Edit28"), QStringLiteral("Edit27"), QStringLiteral("Edit26")};

bool isLinesFontControl(const QString &name)
{
    static const QStringList names = [] {
        QStringList list;
        for (int n = 1; n <= 6; ++n)
            list << QStringLiteral("ComboBox%1").arg(n);
        for (int n = 2; n <= 13; ++n)
            list << QStringLiteral("CheckBox%1").arg(n);
        for (int n = 8; n <= 10; ++n)
            list << QStringLiteral("ComboBox%1").arg(n);
        for (int n = 22; n <= 27; ++n)
            list << QStringLiteral("CheckBox%1").arg(n);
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

void setLabel(QWidget *root, int label, int row)
{
    if (auto *l = root->findChild<QLabel *>(QStringLiteral("Label%1").arg(label)))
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

    connectButton(QStringLiteral("SpeedButton8"), [](SealDocument &d) { pageLines(d, -1); });
    connectButton(QStringLiteral("SpeedButton9"), [](SealDocument &d) { pageLines(d, +1); });
    connectButton(QStringLiteral("SpeedButton11"), [](SealDocument &d) { pageParams(d, -1); });
    connectButton(QStringLiteral("SpeedButton10"), [](SealDocument &d) { pageParams(d, +1); });
    connectButton(QStringLiteral("SpeedButton13"), [](SealDocument &d) { pageCentre(d, -1); });
    connectButton(QStringLiteral("SpeedButton12"), [](SealDocument &d) { pageCentre(d, +1); });
    connectButton(QStringLiteral("SpeedButton34"), clearRingTexts);
    connectButton(QStringLiteral("SpeedButton35"), clearCentreTexts);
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
        if (name == QStringLiteral("UpDown%1").arg(14 + k))
            starChanged(k);
    if (kQuoteBoxes.contains(name) || name == QLatin1String("CheckBox31"))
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

// changestar: the star box takes the star's face, then its character.
void EditorReactions::starChanged(int k)
{
    RowSlotControls &slot = doc_.editor.rowSlots.at(static_cast<std::size_t>(k));
    slot.starText = starGlyphText(slot.starPosition);
    showStar(k);
}

void EditorReactions::showStar(int k)
{
    const QString name = QStringLiteral("Edit%1").arg(22 + k);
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
            setBoxFont(binder_.widget(QStringLiteral("Edit%1").arg(1 + 3 * line + k)), slot.font.at(line),
                       slot.bold.at(line), slot.italic.at(line));
        const CentreSlotControls &centre = doc_.editor.centreSlots.at(static_cast<std::size_t>(k));
        setBoxFont(binder_.widget(QStringLiteral("Edit%1").arg(26 + k)), centre.font, centre.bold, centre.italic);
    }
}

void EditorReactions::numberRows()
{
    static constexpr int kCentreLabels[3] = {36, 37, 39};
    for (int k = 0; k < 3; ++k) {
        setLabel(root_, 1 + k, doc_.editor.linesPageRow + k);
        setLabel(root_, 11 + k, doc_.editor.linesPageRow + k);
        setLabel(root_, 25 + k, doc_.editor.paramsPageRow + k);
        setLabel(root_, kCentreLabels[k], doc_.editor.centreRow + k);
    }
}

} // namespace tamblor

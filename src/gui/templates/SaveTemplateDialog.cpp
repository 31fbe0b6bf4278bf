/*
 * Builds the dialog that saves a seal design as a template. The constructor collects every
 * non-blank row line and centre line into lines_, and shows each as a row in a table with a tick
 * box and an editable key. The key is first suggested by suggestedField. A 9-to-15-digit number of
 * a known length becomes the field, with a placeholder left in the line's pattern; any other line
 * is a plain text field. chosenFields reruns that suggestion for each ticked row and applies the
 * key the user typed.
 */
#include "gui/templates/SaveTemplateDialog.h"

#include "core/document/SealDocument.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tamblor {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("SaveTemplateDialog", source);
}

// Maps a digit count to the field's key, kind and label.
struct NumberForm {
    int digits;
    const char *key;
    FieldKind kind;
    const char *label;
};
// 10 and 12 digits both give the inn key; lengths not in the table, such as 11 or 14, fall through
// to a text field.
constexpr NumberForm kNumberForms[] = {
    {15, "ogrnip", FieldKind::Ogrnip, "ОГРНИП"}, {13, "ogrn", FieldKind::Ogrn, "ОГРН"},
    {12, "inn", FieldKind::Inn, "ИНН"},          {10, "inn", FieldKind::Inn, "ИНН"},
    {9, "kpp", FieldKind::Kpp, "КПП"},
};

} // namespace

ChosenField suggestedField(const FieldPlace &place, const QString &lineText, int serial)
{
    ChosenField chosen;
    chosen.place = place;
    // Matches a run of 9 to 15 digits with no digit on either side; only the first such run in the
    // line is examined.
    static const QRegularExpression number(QStringLiteral("(?<![0-9])[0-9]{9,15}(?![0-9])"));
    const QRegularExpressionMatch m = number.match(lineText);
    for (const NumberForm &form : kNumberForms) {
        if (m.hasMatch() && m.capturedLength() == form.digits) {
            chosen.field = {QLatin1String(form.key), QString::fromUtf8(form.label), QString::fromUtf8(form.label),
                            form.kind, m.captured()};
            // For example, a 10-digit number in the line ИНН 1234567890 gives the key inn and the
            // pattern ИНН {inn}.
            chosen.pattern = lineText.left(m.capturedStart()) + QStringLiteral("{%1}").arg(chosen.field.key) +
                             lineText.mid(m.capturedEnd());
            return chosen;
        }
    }
    // The first line gets the key name, and later ones get text2, text3 and so on; the label is
    // the line's first 40 characters.
    const QString key = serial == 1 ? QStringLiteral("name") : QStringLiteral("text%1").arg(serial);
    chosen.field = {key, lineText.left(40), lineText.left(40), FieldKind::Text, lineText};
    return chosen;
}

SaveTemplateDialog::SaveTemplateDialog(const SealDesign &design, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SaveTemplateDialog"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("SaveTemplateDialog", "Сохранить как образец")));
    // Rows and centre lines are numbered from 1. A row line is stored with its row and line index,
    // and a centre line with row 0 and its own number.
    for (int r = 1; r <= kRowCount; ++r)
        for (int line = 0; line < 2; ++line)
            if (const QString &t = design.lines[static_cast<std::size_t>(r)].text[static_cast<std::size_t>(line)];
                !t.trimmed().isEmpty())
                lines_.append({FieldPlace{r, line, 0}, t});
    for (int c = 1; c <= kCentreLineCount; ++c)
        if (const QString &t = design.centreLines[static_cast<std::size_t>(c)].text; !t.trimmed().isEmpty())
            lines_.append({FieldPlace{0, 0, c}, t});

    title_ = new QLineEdit;
    title_->setObjectName(QStringLiteral("TemplateTitle"));
    table_ = new QTableWidget(static_cast<int>(lines_.size()), 2);
    table_->setObjectName(QStringLiteral("TemplateFields"));
    table_->setHorizontalHeaderLabels({text(QT_TRANSLATE_NOOP("SaveTemplateDialog", "Текст (отметьте поля)")),
                                       text(QT_TRANSLATE_NOOP("SaveTemplateDialog", "Ключ поля"))});
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // serial equals i + 1 for each row, the same serial chosenFields passes, so the suggestion
    // shown matches the one recomputed later.
    int serial = 0;
    for (int i = 0; i < lines_.size(); ++i) {
        const ChosenField suggestion = suggestedField(lines_[i].place, lines_[i].text, ++serial);
        auto *item = new QTableWidgetItem(lines_[i].text);
        // Without ItemIsEditable the line's text can only be ticked, while the key column keeps
        // the default flags and can be edited.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        table_->setItem(i, 0, item);
        table_->setItem(i, 1, new QTableWidgetItem(suggestion.field.key));
    }
    auto *form = new QFormLayout;
    form->addRow(text(QT_TRANSLATE_NOOP("SaveTemplateDialog", "Название образца:")), title_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(620, 420);
}

QString SaveTemplateDialog::title() const
{
    return title_->text().trimmed();
}

void SaveTemplateDialog::choose(const FieldPlace &place, const QString &key)
{
    for (int i = 0; i < lines_.size(); ++i) {
        const FieldPlace &p = lines_[i].place;
        // A place is matched on all three coordinates; every matching line is ticked and given the
        // key.
        if (p.row == place.row && p.line == place.line && p.centreLine == place.centreLine) {
            table_->item(i, 0)->setCheckState(Qt::Checked);
            table_->item(i, 1)->setText(key);
        }
    }
}

QList<ChosenField> SaveTemplateDialog::chosenFields() const
{
    QList<ChosenField> chosen;
    for (int i = 0; i < lines_.size(); ++i) {
        if (table_->item(i, 0)->checkState() != Qt::Checked)
            continue;
        // The suggestion is rebuilt from the stored text instead of being kept from the
        // constructor.
        ChosenField field = suggestedField(lines_[i].place, lines_[i].text, i + 1);
        const QString key = table_->item(i, 1)->text().trimmed();
        // The key is compared after trimming, so a key differing from the suggestion only by
        // surrounding spaces keeps the suggestion.
        if (key != field.field.key) {
            // A key of the person's own: the whole line is the field.
            field.pattern.replace(QStringLiteral("{%1}").arg(field.field.key), QStringLiteral("{%1}").arg(key));
            field.field.key = key;
        }
        chosen << field;
    }
    return chosen;
}

} // namespace tamblor

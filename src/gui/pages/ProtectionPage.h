#pragma once
// Page "Защита": the design's protective elements (microtext rings, guilloche,
// hairline screens and rings) listed, added, removed and reordered, the chosen
// element's parameters, a small live preview of the seal and the check of an
// emblem seal against GOST R 51511-2001. Every edit changes the design and is
// announced as Aspect::Protection, so the previews follow it.

#include "core/document/ProtectiveElement.h"
#include "gui/DocumentChanges.h"

#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QThread;

namespace tamblor {

class LivePreview;
class WindowServices;

class ProtectionPage : public QWidget {
    Q_OBJECT
public:
    explicit ProtectionPage(WindowServices &window, QWidget *parent = nullptr);
    ~ProtectionPage() override;

    QListWidget *elements = nullptr; // kind and a short summary, one a row
    QComboBox *kindChoice = nullptr; // the kind "Добавить" adds
    QPushButton *add = nullptr;
    QPushButton *remove = nullptr;
    QPushButton *up = nullptr;
    QPushButton *down = nullptr;

    // The chosen element's parameters, within the limits the JSON reader keeps.
    QDoubleSpinBox *inset = nullptr;
    QDoubleSpinBox *width = nullptr;
    QLineEdit *text = nullptr;
    QDoubleSpinBox *letter = nullptr;
    QDoubleSpinBox *gap = nullptr;
    QCheckBox *negative = nullptr;
    QSpinBox *petals = nullptr;
    QSpinBox *curves = nullptr;
    QDoubleSpinBox *amplitude = nullptr;
    QDoubleSpinBox *phase = nullptr;
    QCheckBox *concentric = nullptr;
    QDoubleSpinBox *linesPerCm = nullptr;
    QDoubleSpinBox *angle = nullptr;
    QCheckBox *centreArea = nullptr;
    QDoubleSpinBox *line = nullptr;
    QCheckBox *accepted = nullptr;

    QLabel *preview = nullptr;        // the seal as "Создать" would draw it, scaled down
    QPushButton *checkGost = nullptr; // "Проверить по ГОСТ Р 51511-2001"
    QPlainTextEdit *gostResult = nullptr;

    // The check's result: one line a rule, met or not, with the figure. Runs off
    // the GUI thread; gostChecked follows with the text shown.
    void startGostCheck();

signals:
    void gostChecked(const QString &result);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // One parameter: its caption and control, and how it reads and writes the element.
    struct Field {
        QLabel *caption;
        QWidget *control;
        bool (*shownFor)(const ProtectiveElement &);
    };

    void buildList();
    void buildParameters();
    void buildPreviewAndCheck();
    void addField(const char *caption, QWidget *control, bool (*shownFor)(const ProtectiveElement &));

    ProtectiveElements &design() const;
    int chosen() const;
    void fillList(int select);
    void showChosen();
    void layOutFields(const ProtectiveElement *element);
    void edited(const std::function<void(ProtectiveElement &)> &change);
    void announce();
    void speakLanguage();

    WindowServices &window_;
    LivePreview *live_ = nullptr;
    std::vector<Field> fields_;
    bool showing_ = false; // controls being filled from the design: their signals are no edits
    bool announcing_ = false;
    QThread *gostThread_ = nullptr;
};

} // namespace tamblor

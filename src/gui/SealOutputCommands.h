#pragma once
// The commands that take the seal to other programs at its true size:
// "Экспорт..." (a PNG whose paper is transparent), "Копировать" (the same picture
// on the clipboard; Ctrl+C while the page "Создание и редактирование" shows) and
// "Поставить печать на PDF..." (the stamp dialog, a save dialog, then the
// stamped copy of the document, with progress in the status bar).
// Their dialogs are named objects holding their filter, as FileCommands' are:
// ExportDialog (PNG) and StampSaveDialog (PDF).

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;

namespace tamblor {

struct SealDocument;
class WindowServices;

class SealOutputCommands : public QObject {
    Q_OBJECT
public:
    explicit SealOutputCommands(WindowServices &window);

    void exportPng();
    void copyToClipboard();
    void stampPdf();
    // "Для изготовления...": the dialog of the file for the stamp maker.
    void makeProductionFile();

private:
    // Ctrl+C copies the seal only on the page "Создание и редактирование"; a text
    // box with the focus keeps copying its text.
    void followPage(int index);
    QString askSaveName(QLatin1String dialogName, const QString &suffix);
    bool run(const std::function<void()> &command);

    SealDocument &doc_;
    WindowServices &window_;
    QAction *copy_;
    QHash<QString, QObject *> dialogs_; // by their names
};

} // namespace tamblor

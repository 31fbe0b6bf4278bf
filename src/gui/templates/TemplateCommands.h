#pragma once
// The window's template commands, after every specified item of "Файл":
// "Новая по образцу..." (TemplateDialog; OK opens the made document as opening a
// JSON document does), "Сохранить как образец..." (the design as a template of
// the user's own, its fields chosen from the rows) and "Подобрать размер" (the
// rows or centre lines of the page shown at the largest size that fits).

#include "core/templates/SealTemplate.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace tamblor {

struct SealDocument;
class WindowServices;

class TemplateCommands : public QObject {
    Q_OBJECT
public:
    explicit TemplateCommands(WindowServices &window);

    void newFromTemplate();
    void saveAsTemplate();
    void fitSizes();

    // Where the supplied templates and pictures are read from.
    QString dataDir() const;
    // Opens a document the template dialog made, as opening a JSON document
    // does; returns whether it was opened.
    bool openMadeDocument(const QJsonObject &json);
    // Saves the design as the user's template; returns its path (empty when not saved).
    QString saveChosen(const QString &title, const QList<ChosenField> &fields);

private:
    SealDocument &doc_;
    WindowServices &window_;
};

} // namespace tamblor

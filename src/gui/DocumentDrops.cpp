/*
 * Watches the window and its drop-accepting children for drag and drop events, and answers those
 * that carry a document or seal file, handing the path of a drop to the open function. A
 * recognised file is consumed by the filter, so the control under the pointer never sees it.
 * Anything else passes on unchanged.
 */
#include "gui/DocumentDrops.h"

#include "core/io/DocumentKind.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace tamblor {

namespace {

// The local file a drag carries, when its name says it is a document or seal.
QString droppedDocument(const QMimeData *data)
{
    // Only the first of several dragged URLs is considered.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !hasDocumentExtension(url.toLocalFile()))
        return QString();
    return url.toLocalFile();
}

} // namespace

DocumentDrops::DocumentDrops(QWidget &window, std::function<void(const QString &)> open, QObject *parent)
    : QObject(parent), open_(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // Children are collected once, here; each child that accepts drops at this moment is watched.
    for (QWidget *child : window.findChildren<QWidget *>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
}

bool DocumentDrops::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)
        return take(static_cast<QDropEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool DocumentDrops::take(QDropEvent *event)
{
    const QString path = droppedDocument(event->mimeData());
    if (path.isEmpty())
        return false;
    // Accepting enter and move as well as the drop keeps the pointer showing that a drop is
    // allowed; only the drop itself opens the file.
    event->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        open_(path);
    return true;
}

} // namespace tamblor

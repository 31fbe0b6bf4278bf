/*
 * Keeps the recent-files list in memory, writes it to the program settings on each change through
 * save, and rebuilds the menu from it each time. The constructor reads the stored list once, drops
 * empty and repeated entries, and keeps at most kMaxFiles.
 */
#include "gui/RecentFiles.h"

#include "gui/ProgramSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace tamblor {

namespace {

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

RecentFiles::RecentFiles(QMenu *menu, std::function<void(const QString &)> open, QObject *parent)
    : QObject(parent), menu_(menu), open_(std::move(open))
{
    const QStringList stored = programSettings().value(QLatin1String(kSettingsKey)).toStringList();
    for (const QString &path : stored) {
        if (!path.isEmpty() && !files_.contains(path) && files_.size() < kMaxFiles)
            files_ << path;
    }
    rebuildMenu();
}

void RecentFiles::add(const QString &path)
{
    const QString file = absolute(path);
    // Removing first and then prepending moves a file that is already listed to the top instead of
    // listing it twice.
    files_.removeAll(file);
    files_.prepend(file);
    while (files_.size() > kMaxFiles)
        files_.removeLast();
    save();
}

void RecentFiles::remove(const QString &path)
{
    // Both forms are removed because a path read from the settings is kept as it was stored rather
    // than made absolute; save runs only when some entry actually went.
    if (files_.removeAll(path) + files_.removeAll(absolute(path)) > 0)
        save();
}

void RecentFiles::save()
{
    programSettings().setValue(QLatin1String(kSettingsKey), files_);
    rebuildMenu();
}

void RecentFiles::rebuildMenu()
{
    menu_->clear();
    for (int i = 0; i < files_.size(); ++i) {
        const QString path = files_.at(i);
        QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path));
        // Doubling every '&' and then dropping the first character restores the single mnemonic
        // '&' before the number: "&1 C:\a&b" becomes "&&1 C:\a&&b", then "&1 C:\a&&b".
        caption.replace(QLatin1Char('&'), QLatin1String("&&")).remove(0, 1); // a name's own "&" stays visible
        QAction *action = menu_->addAction(caption);
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { open_(path); });
    }
    menu_->setEnabled(!files_.isEmpty());
}

} // namespace tamblor

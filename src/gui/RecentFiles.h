#pragma once
// "Недавние" ("Recent") in the file menu: the last documents and seals opened or
// saved, newest first, kept in the user's settings so they outlive the program.

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

namespace tamblor {

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 8;
    static constexpr const char *kSettingsKey = "recentFiles";

    // menu is filled with one item per file; choosing one calls open with its path.
    RecentFiles(QMenu *menu, std::function<void(const QString &)> open, QObject *parent);

    // Puts path (made absolute) first, drops the oldest beyond kMaxFiles, and saves.
    void add(const QString &path);
    void remove(const QString &path);
    QStringList files() const { return files_; }

private:
    void save();
    void rebuildMenu();

    QMenu *menu_;
    std::function<void(const QString &)> open_;
    QStringList files_;
};

} // namespace tamblor

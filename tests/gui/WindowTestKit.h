#pragma once
// Helpers shared by the window tests: a shown main window, controls found by
// their names, a test program that can also save screenshots, and reading a
// recording.

#include "gui/MainWindow.h"
#include "core/io/DemoRecording.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace tamblor::windowtest {

// A main window shown and exposed (the test program stops if it cannot be shown).
inline std::unique_ptr<MainWindow> shownWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not shown");
    return window;
}

// The child of root named name (the test program stops if there is none).
template <typename T = QWidget> T *control(const QObject *root, const QString &name)
{
    T *child = root->findChild<T *>(name);
    if (!child)
        qFatal("no control %s", qPrintable(name));
    return child;
}

// main() of a window test: "--shots DIR" saves screenshots with saveShots
// (for looking at the window), anything else runs the test cases.
inline int runWindowTest(QObject &test, int argc, char **argv, const std::function<int(const QString &)> &saveShots)
{
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--shots"))
        return saveShots(QString::fromLocal8Bit(argv[2]));
    return QTest::qExec(&test, argc, argv);
}

// Every whole record of a recording file (none when it cannot be opened).
inline std::vector<DemoRecord> readRecording(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    DemoReader reader(&f);
    std::vector<DemoRecord> records;
    DemoRecord r;
    while (reader.next(&r) == DemoReader::Status::Record)
        records.push_back(r);
    return records;
}

} // namespace tamblor::windowtest

// A monkey in the window: a seeded run of random clicks, drags, keys and typing
// over every page. Dialogs are answered by the window's own replaceable hooks
// and a timer closes any other window that opens. The run fails on a crash, an
// event loop that does not come back within 5 s, or a sanitizer report; it then
// prints the seed and the last events, so that the same run can be repeated:
//   TAMBLOR_MONKEY_SEED=N TAMBLOR_MONKEY_EVENTS=M gui_WindowMonkeyTest

#include "WindowTestKit.h"
#include "gui/Dialogs.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/ProgramSettings.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace tamblor;
using namespace tamblor::windowtest;

namespace {

constexpr int kDefaultSeed = 19;
constexpr int kDefaultEvents = 3000;
constexpr int kHangSeconds = 5;

// The last events, kept as plain text so that a signal handler can print them.
class EventLog {
public:
    void add(unsigned seed, int n, const QString &text)
    {
        std::lock_guard lock(mutex_);
        Line &line = lines_[static_cast<std::size_t>(next_++ % lines_.size())];
        std::snprintf(line.data(), line.size(), "  event %d: %s\n", n, text.toUtf8().constData());
        seed_ = seed;
    }
    // Writes the seed and the last events to standard error; async-signal-safe
    // apart from the lock, which a crashing thread never holds while writing.
    void dump() const
    {
        char head[96];
        const int n = std::snprintf(head, sizeof head, "monkey: seed %u, last events:\n", seed_);
        ::write(2, head, static_cast<std::size_t>(n));
        const std::size_t count = std::min<std::size_t>(next_, lines_.size());
        for (std::size_t i = next_ - count; i < next_; ++i) {
            const Line &line = lines_[i % lines_.size()];
            ::write(2, line.data(), std::strlen(line.data()));
        }
    }

private:
    using Line = std::array<char, 160>;
    std::array<Line, 30> lines_{};
    std::size_t next_ = 0;
    unsigned seed_ = 0;
    std::mutex mutex_;
};

EventLog g_log;

void dumpAndDie(int sig)
{
    g_log.dump();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

unsigned envNumber(const char *name, unsigned fallback)
{
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

// Fails the run when the window's thread stops coming back to the monkey.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    void beat() { last_ = now(); }

private:
    static long long now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void watch()
    {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (now() - last_ > kHangSeconds * 1000) {
                const char text[] = "monkey: the event loop did not come back within 5 s\n";
                ::write(2, text, sizeof text - 1);
                g_log.dump();
                std::_Exit(3);
            }
        }
    }

    std::atomic<long long> last_{now()};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

const QStringList kTextBoxes = {QStringLiteral("Edit1"),  QStringLiteral("Edit2"),  QStringLiteral("Edit3"),
                                QStringLiteral("Edit4"),  QStringLiteral("Edit5"),  QStringLiteral("Edit6"),
                                QStringLiteral("Edit26"), QStringLiteral("Edit27"), QStringLiteral("Edit28")};

const QString kTypedCharacters = QStringLiteral("0123456789,.-+ eE ПечатьООО«»\"'*абвгд xyz;\t");

class WindowMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
            std::signal(sig, dumpAndDie);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] { g_log.dump(); });
#endif
        // Every dialog of the window is answered: messages are counted, file
        // names come from a scratch folder (or the dialog is cancelled), the
        // colour dialog picks at random, printing is cancelled.
        setMessageReporter([this](QWidget *, const QString &) { ++messages_; });
        setFileNameAsker([this](QWidget *, const FileQuestion &q) {
            const int pick = int(rng_() % 3);
            if (pick == 0)
                return QString();
            const QString ext = q.filter.contains(QLatin1String("t73")) ? QStringLiteral("t73") : QStringLiteral("bmp");
            return scratch_.filePath(QStringLiteral("monkey%1.%2").arg(pick).arg(ext));
        });
        setColourAsker([this](QWidget *, const QColor &) -> std::optional<QColor> {
            if (rng_() % 2)
                return std::nullopt;
            return QColor::fromRgb(rng_() & 0xFFFFFFu);
        });
        setSealPrinter([](const SealDocument &, QWidget *) { return false; });
        // Settings of its own, empty at every run: the user's recent files (a large
        // document among them) would change what the monkey opens and how long it takes.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }

    void usesSettingsOfItsOwn()
    {
        QVERIFY(programSettings().fileName().startsWith(settings_.path()));
        QVERIFY(programSettings().allKeys().isEmpty());
    }

    void cleanupTestCase()
    {
        setMessageReporter({});
        setFileNameAsker({});
        setColourAsker({});
        setSealPrinter({});
    }

    void randomEventsOverEveryPage()
    {
        const unsigned seed = envNumber("TAMBLOR_MONKEY_SEED", kDefaultSeed);
        const int events = static_cast<int>(envNumber("TAMBLOR_MONKEY_EVENTS", kDefaultEvents));
        std::printf("monkey: seed %u, %d events (TAMBLOR_MONKEY_SEED, TAMBLOR_MONKEY_EVENTS)\n", seed, events);
        rng_.seed(seed);

        window_ = shownWindow();
        // "Выход" would end the test program: it is the one command left out.
        control<QAction>(window_.get(), QStringLiteral("N7"))->setEnabled(false);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this] { closeOtherWindows(); });
        closer.start(50);

        Watchdog watchdog;
        std::array<int, 5> pagesSeen{};
        for (int n = 0; n < events; ++n) {
            watchdog.beat();
            if (n % 150 == 0 || rng_() % 20 == 0)
                choosePage(seed, n);
            act(seed, n);
            QCoreApplication::processEvents();
            ++pagesSeen[static_cast<std::size_t>(std::clamp(window_->pages()->currentIndex(), 0, 4))];
        }
        watchdog.beat();
        closer.stop();
        closeOtherWindows();
        for (int page = 0; page < 5; ++page)
            QVERIFY2(pagesSeen[static_cast<std::size_t>(page)] > 0,
                     qPrintable(QStringLiteral("page %1 never shown").arg(page)));
        QVERIFY(window_->isVisible());
        std::printf("monkey: %d events, %d messages, pages seen %d/%d/%d/%d/%d\n", events, messages_, pagesSeen[0],
                    pagesSeen[1], pagesSeen[2], pagesSeen[3], pagesSeen[4]);
        window_.reset();
    }

private:
    int below(int n)
    {
        return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n));
    }

    void log(unsigned seed, int n, const QString &text)
    {
        g_log.add(seed, n, text);
    }

    // Any window other than the main one (the about window, the full-screen
    // view, a menu, a message box) is closed, and the main window enabled.
    void closeOtherWindows()
    {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != window_.get())
            modal->close();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window_.get() && w->isVisible())
                w->close();
        if (window_)
            window_->setEnabled(true);
    }

    void choosePage(unsigned seed, int n)
    {
        const int page = below(5);
        log(seed, n, QStringLiteral("page %1").arg(page));
        if (rng_() % 2) {
            window_->pages()->requestPage(page);
        } else {
            QTabBar *bar = window_->pages()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        }
        // A box holding no number keeps the editors from being left, as it
        // should; now and then the monkey mends the boxes, as a user would.
        if (window_->pages()->currentIndex() != page && rng_() % 2) {
            log(seed, n, QStringLiteral("mend the number boxes"));
            for (QLineEdit *edit : window_->pages()->currentWidget()->findChildren<QLineEdit *>())
                if (!edit->isReadOnly() && !kTextBoxes.contains(edit->objectName()) &&
                    edit->objectName().startsWith(QLatin1String("Edit")))
                    edit->setText(QStringLiteral("1"));
            window_->pages()->requestPage(page);
        }
    }

    // The visible, enabled widgets of the page shown (and the window's own).
    QList<QWidget *> targets() const
    {
        QList<QWidget *> list;
        QWidget *page = window_->pages()->currentWidget();
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0)
                list << w;
        list << window_->pages()->tabBar();
        return list;
    }

    // Typing character by character, Cyrillic and quotes included.
    static void typeText(QWidget *w, const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(w, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    QPoint somewhere(const QWidget *w)
    {
        return {below(w->width()), below(w->height())};
    }

    QString describe(const QWidget *w) const
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    void act(unsigned seed, int n)
    {
        const QList<QWidget *> list = targets();
        if (list.isEmpty())
            return;
        QWidget *w = list.at(below(int(list.size())));
        const QString name = describe(w);
        const QPoint p = somewhere(w);
        switch (below(10)) {
        case 0:
        case 1:
        case 2: {
            const Qt::MouseButton button = below(5) == 0 ? Qt::RightButton : Qt::LeftButton;
            log(seed, n,
                QStringLiteral("click %1 at %2,%3%4")
                    .arg(name)
                    .arg(p.x())
                    .arg(p.y())
                    .arg(button == Qt::RightButton ? QStringLiteral(" (right)") : QString()));
            QTest::mouseClick(w, button, {}, p);
            break;
        }
        case 3: {
            const QPoint to = somewhere(w);
            log(seed, n,
                QStringLiteral("drag %1 from %2,%3 to %4,%5").arg(name).arg(p.x()).arg(p.y()).arg(to.x()).arg(to.y()));
            QTest::mousePress(w, Qt::LeftButton, {}, p);
            QTest::mouseMove(w, (p + to) / 2);
            QTest::mouseMove(w, to);
            QTest::mouseRelease(w, Qt::LeftButton, {}, to);
            break;
        }
        case 4:
        case 5: {
            static const Qt::Key keys[] = {Qt::Key_Up,        Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                           Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                           Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_Tab,  Qt::Key_Return,
                                           Qt::Key_Space,     Qt::Key_Minus};
            const Qt::Key key = keys[below(int(std::size(keys)))];
            log(seed, n, QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), name));
            QTest::keyClick(w, key);
            break;
        }
        case 6:
        case 7: {
            QString text;
            for (int i = below(6) + 1; i > 0; --i)
                text += kTypedCharacters.at(below(int(kTypedCharacters.size())));
            log(seed, n, QStringLiteral("type \"%1\" into %2").arg(text, name));
            typeText(w, text);
            break;
        }
        case 8: {
            // Select all and clear a box, as a user emptying it.
            log(seed, n, QStringLiteral("clear %1").arg(name));
            if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->isReadOnly()) {
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
            }
            break;
        }
        default: {
            // A menu command other than "Выход".
            const QList<QAction *> actions = window_->findChildren<QAction *>();
            QList<QAction *> usable;
            for (QAction *a : actions)
                if (a->isEnabled() && !a->menu() && !a->isSeparator() && a->objectName() != QLatin1String("N7") &&
                    !a->objectName().isEmpty())
                    usable << a;
            if (usable.isEmpty())
                return;
            QAction *a = usable.at(below(int(usable.size())));
            log(seed, n, QStringLiteral("menu %1").arg(a->objectName()));
            a->trigger();
            break;
        }
        }
    }

    std::mt19937 rng_;
    std::unique_ptr<MainWindow> window_;
    QTemporaryDir scratch_;
    QTemporaryDir settings_;
    int messages_ = 0;
};

} // namespace

QTEST_MAIN(WindowMonkeyTest)
#include "WindowMonkeyTest.moc"

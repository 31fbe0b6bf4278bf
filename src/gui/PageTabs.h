#pragma once
// The notebook of the main window: a tab widget that asks before it changes
// page. The question runs before the new page shows; a "no" keeps the old page.

#include <QTabWidget>
#include <functional>

namespace tamblor {

class PageTabs : public QTabWidget {
    Q_OBJECT
public:
    // Returns false to refuse the change to newIndex.
    using Guard = std::function<bool(int newIndex)>;

    explicit PageTabs(QWidget *parent = nullptr);
    void setGuard(Guard guard) { guard_ = std::move(guard); }

    // Asks the guard, then shows the page. Returns whether the page is shown.
    bool requestPage(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pageChanged(int index);
    int neighbour(int step) const;

    Guard guard_;
    int shown_ = 0;
    bool switching_ = false;
};

} // namespace tamblor

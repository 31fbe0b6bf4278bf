#pragma once
// The main window: menu, the five pages, the status bar. A view of the seal
// document: controls write their fields through the binder, commands call the core.

#include "gui/WindowServices.h"

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QTimer;

namespace tamblor {

struct SealDocument;
class AboutWindow;
class ControlBinder;
class CreatePageReactions;
class DemoController;
class DocumentChanges;
class EditorReactions;
class FileCommands;
class PictureReactions;
class FullScreenView;
class ShapeEditorReactions;
class CentrePage;
class CreatePage;
class LinesPage;
class PageTabs;
class ParamsPage;
class ProtectionPage;
class ShapePage;
class PreviewWindow;
class Progress;

class MainWindow : public QMainWindow, public WindowServices {
    Q_OBJECT
public:
    // startDir: where pictures named without a folder (and the recording) are
    // looked up; the current directory when empty.
    explicit MainWindow(QWidget *parent = nullptr, const QString &startDir = QString());
    ~MainWindow() override;

    SealDocument &document() override { return *doc_; }
    DocumentChanges *changes() const override { return changes_; }
    QWidget *dialogOwner() override { return this; }
    PageTabs *pages() const override { return pages_; }
    const FileMenuItems &fileMenu() const override { return fileMenu_; }
    AboutWindow *aboutWindow() const { return about_.get(); }
    FullScreenView *fullScreenView() const override { return fullScreen_.get(); }
    CreatePageReactions *createPageReactions() const { return createReactions_; }
    FileCommands *fileCommands() const { return files_; }
    QTimer *timer() const override { return timer_; }
    QString dialogFilter(QLatin1String dialogName) const override;
    PictureReload pictureReload() override;
    // The demonstration player and recorder (the hidden boxes "Play" and "Record").
    DemoController *demo() const { return demo_; }

    // Puts the English texts into the controls, menu, page titles and dialog
    // filters (through the English translation). The first showing calls it
    // when the document's `english` is set.
    void translate();

    // Sets every control from the document (start-up, after opening a parameter
    // file): every aspect but the working image is announced.
    void refreshFromDocument() override;
    // Shows page index after the page-change write-back; false when the write-back failed.
    bool changePage(int index);
    // The working image changed: announced, the preview shows it.
    void showImage() override;
    // Status bar text; an empty text clears it. Repainted at once so progress shows.
    void setStatus(const QString &text) override;
    // Progress of long operations into the status bar, in the document's language.
    Progress progress() override;
    // The commands that need a seal or Undo may have changed: announced, the
    // controls that follow them (the commands, "Undo", the preview's scroll bars) follow.
    void syncSealControls() override;
    // A document or seal to open once the window has first been shown (a file
    // named on the command line), as a drop of it would.
    void openWhenShown(const QString &path);

    // "Просмотр" (F5): the preview window, made the first time it is opened.
    void openPreview();
    PreviewWindow *previewWindow() const { return previewWindow_; }

signals:
    // The program is to end with this exit code ("Выход" gives 1, closing the window 0).
    void exitRequested(int code);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void buildViewMenu();
    void buildPages();
    void addProtectionPage();
    void buildStatusAndTimer();
    void connectCommands();
    // The window's own views subscribe to the aspects they show.
    void subscribeViews();
    void showSealControls();
    void fillFontLists();
    // Installs the translation of the document's language (`english`): the
    // texts the core and the commands produce follow it from then on.
    void followDocumentLanguage();
    // The first showing: centres the window, opens the demonstration recording
    // when "Play" or "Record" is checked, translates, starts the demonstration timer.
    void showFirstTime();
    // The window closes: a recording in progress is finished.
    void closeDown();

    bool beforePageShows(int index);
    void createCommand();
    void toggleZoom();
    void scrollPreview();
    void rotateCommand();
    void undoCommand();
    void showAbout();
    void syncScrollBars();
    // Runs a command; a core error is reported in a message box. Returns whether it succeeded.
    bool run(const std::function<void()> &command);

    std::unique_ptr<SealDocument> doc_;
    DocumentChanges *changes_ = nullptr;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<FullScreenView> fullScreen_;
    PageTabs *pages_ = nullptr;
    ControlBinder *binder_ = nullptr;
    EditorReactions *reactions_ = nullptr;
    ShapeEditorReactions *shapeReactions_ = nullptr;
    CreatePageReactions *createReactions_ = nullptr;
    FileCommands *files_ = nullptr;
    PictureReactions *pictures_ = nullptr;
    LinesPage *linesPage_ = nullptr;
    ParamsPage *paramsPage_ = nullptr;
    CentrePage *centrePage_ = nullptr;
    ShapePage *shapePage_ = nullptr;
    CreatePage *createPage_ = nullptr;
    ProtectionPage *protectionPage_ = nullptr;
    FileMenuItems fileMenu_;
    QList<QAction *> sealMenuItems_; // shown with the seal commands
    QCheckBox *playBox_ = nullptr;   // "Play", hidden
    QTimer *timer_ = nullptr;
    QElapsedTimer statusPainted_; // since the status bar was last painted at once
    DemoController *demo_ = nullptr;
    PreviewWindow *previewWindow_ = nullptr;
    bool firstShow_ = true;
    QString openOnShow_;
};

} // namespace tamblor

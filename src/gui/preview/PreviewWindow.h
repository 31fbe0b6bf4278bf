#pragma once
// "Просмотр": a separate, resizable window showing the seal large. With
// "Следить за изменениями" checked (the default) it shows the seal built again
// after every edit (LivePreview); unchecked, it shows the working image as
// "Create" and the effects leave it. The zoom: fitted to the window, "100%"
// (one image pixel per screen pixel), "Натуральный размер" (the seal at its
// size in millimetres on this screen), or any factor from the wheel and + / -.
// The geometry, the zoom and the check box are kept in the user's settings.

#include "core/editor/EditorPages.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;

namespace tamblor {

struct SealDocument;
class LivePreview;
class ZoomView;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    // The zoom the window comes back to: kept in the settings by these names.
    enum class ZoomChoice { Fit, Actual, TrueSize, Factor };

    PreviewWindow(const SealDocument &doc, std::function<EditorPage()> shownPage, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Shows the window (where it was last time) and brings it forward.
    void open();

    // The document changed: a live build follows.
    void documentEdited();
    // The working image changed: shown when not following the edits.
    void workImageChanged();

    ZoomView *view() const { return view_; }
    LivePreview *live() const { return live_; }
    bool followingEdits() const;
    void setFollowingEdits(bool on);
    void choose(ZoomChoice choice);
    ZoomChoice zoomChoice() const { return choice_; }
    // While the demonstration plays, clicks go through the window to the
    // pages under it, as the recording expects.
    void letInputThrough(bool on);
    // Device pixels per image pixel that show the seal at its size in millimetres.
    double trueSizeZoom() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildBar();
    void followChanged();
    void showBuilt(const QImage &image, const QString &message);
    void viewZoomed();
    void showZoom();
    void restoreSettings();
    void saveSettings() const;
    void placeBesideParent();

    const SealDocument &doc_;
    LivePreview *live_;
    ZoomView *view_;
    QCheckBox *follow_ = nullptr;
    QLabel *zoomLabel_ = nullptr;
    QLabel *message_ = nullptr;
    ZoomChoice choice_ = ZoomChoice::Fit;
    bool choosing_ = false; // choose() is setting the view's zoom
    bool placed_ = false;
};

} // namespace tamblor

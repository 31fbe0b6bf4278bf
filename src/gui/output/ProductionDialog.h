#pragma once
// "Для изготовления...": the seal as a file for the stamp maker. Format,
// mirror, negative, resolution, margin and cut contour, a large preview of
// exactly what will be written, and the preflight check with its breaches
// marked on the preview, following the options (checked in the background).

#include "core/production/Preflight.h"
#include "core/production/ProductionSheet.h"
#include "core/production/VectorForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace tamblor {

class PreflightRunner;
struct SealDocument;

class ProductionDialog : public QDialog {
    Q_OBJECT
public:
    ProductionDialog(const SealDocument &doc, QWidget *parent = nullptr);

    ProductionSettings settings() const;
    // Draws the preview again from the current settings.
    void updatePreview();
    // Runs the preflight now, in this thread, and lists its breaches.
    void check();
    // Whether the check that follows the options is still to come.
    bool checking() const;
    const std::vector<PreflightBreach> &breaches() const { return breaches_; }

private:
    void optionsChanged();
    void showBreaches(const std::vector<PreflightBreach> &breaches);
    void save();

    VectorForm form_;
    std::vector<PreflightBreach> breaches_;
    QComboBox *format_;
    QCheckBox *mirror_;
    QCheckBox *negative_;
    QCheckBox *black_;
    QSpinBox *dpi_;
    QDoubleSpinBox *margin_;
    QCheckBox *cut_;
    QDoubleSpinBox *cutMm_;
    QLabel *preview_;
    QListWidget *preflight_;
    PreflightRunner *runner_;
};

} // namespace tamblor

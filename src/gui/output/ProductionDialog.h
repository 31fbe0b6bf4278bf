#pragma once
// "Для изготовления...": the seal as a file for the stamp maker. Format,
// mirror, negative, resolution, margin and cut contour, a large preview of
// exactly what will be written, and the preflight check with its breaches
// marked on the preview.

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

struct SealDocument;

class ProductionDialog : public QDialog {
    Q_OBJECT
public:
    ProductionDialog(const SealDocument &doc, QWidget *parent = nullptr);

    ProductionSettings settings() const;
    // Draws the preview again from the current settings.
    void updatePreview();
    // Runs the preflight and lists its breaches.
    void check();
    const std::vector<PreflightBreach> &breaches() const { return breaches_; }

private:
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
};

} // namespace tamblor

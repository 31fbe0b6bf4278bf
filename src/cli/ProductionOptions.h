#pragma once
// tamblor-render options for the stamp maker: --production OUT and its settings,
// and the preflight check.

#include "core/production/Preflight.h"
#include "core/production/ProductionSheet.h"
#include "core/util/Error.h"

#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

namespace tamblor {

struct SealDocument;

struct ProductionRequest {
    QString output;              // --production OUT.pdf|.svg|.eps|.tif
    ProductionSettings settings; // --mirror, --negative, --cut, --margin, --a4, --black
    std::optional<int> dpi;      // --dpi, the TIFF's resolution when given
    bool preflight = false;      // --preflight
    PreflightLimits limits;      // --min-line, --min-gap, --min-letter, --min-edge
    bool checkGost = false;      // --check-gost
};

// A preflight that found breaches: one line for each; the run's status is 1.
class PreflightBreaches : public TamblorError {
public:
    explicit PreflightBreaches(QStringList lines);
    const QStringList &lines() const { return lines_; }

private:
    QStringList lines_;
};

// When args[i] is an option of the stamp maker's file, takes it (and its value,
// moving i on) into request and returns true. --negative and --dpi are noted
// and left for the other options too (false). Throws TamblorError on a bad value.
bool parseProductionOption(const QStringList &args, int &i, ProductionRequest &request);

// Checks the request once all options are read (format, resolution); throws TamblorError.
void checkProductionRequest(ProductionRequest &request);

// Writes the file the request asks for to path from doc's design (a finished
// seal opened as a bitmap, openedBitmap, is traced from its working image).
void writeProduction(const SealDocument &doc, bool openedBitmap, const ProductionRequest &request, QIODevice &out);

// Runs the preflight the request asks for on doc; throws PreflightBreaches when
// a limit is broken.
void runPreflight(const SealDocument &doc, bool openedBitmap, const ProductionRequest &request);

// The check against GOST R 51511-2001 when asked for: one line a rule on
// standard output; throws TamblorError when a rule is not met.
void runGostCheck(const SealDocument &doc, const ProductionRequest &request);

QString productionUsage();

} // namespace tamblor

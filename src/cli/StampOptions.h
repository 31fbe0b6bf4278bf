#pragma once
// tamblor-render options that say how a document is stamped beyond one page and
// one place: the pages, the anchor text the seal is centred on, the seal across
// the joint of pages, and the look of a hand-stamped impression.

#include "core/output/StampPlan.h"

#include <QPointF>
#include <QString>
#include <QStringList>

namespace tamblor {

struct RenderOptions;
struct StampRequest;

struct StampOptions {
    PageList pages;          // --pages LIST
    PageList acrossPages;    // --across-pages LIST
    bool onAnchor = false;   // any --anchor option given
    QStringList anchors;     // --anchor TEXT, repeatable; none: the default list
    QPointF anchorOffsetMm;  // --anchor-offset DX,DY
    bool anchorLast = false; // --anchor-last
    HandLook look;           // --hand-turn, --hand-shift, --hand-ink, --hand-pressure
    bool any = false;        // any of these options given
};

// When args[i] is one of these options, takes it (and its value, moving i on)
// into options.stamping and returns true. Throws TamblorError on a bad value.
bool parseStampOption(const QStringList &args, int &i, RenderOptions &options);

// Throws TamblorError when the options cannot go together.
void checkStampOptions(const RenderOptions &options);

// Fills request's pages, anchor, joint and look from options.
void applyStampOptions(const RenderOptions &options, StampRequest &request);

QString stampUsage();

} // namespace tamblor

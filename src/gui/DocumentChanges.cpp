/*
 * Builds, once, a table from each control name to the document aspects that a change of it
 * touches, and carries announced changes to subscribers filtered by aspect. controlAspects() walks
 * the name tables of ControlNames.h page by page, and aspectsOfControl() looks names up in the
 * result. announce() drops an empty set, so an unknown control's lookup can be announced as it is.
 */
#include "gui/DocumentChanges.h"

#include "gui/ControlNames.h"

#include <QHash>

namespace tamblor {

namespace {

using namespace control;

// QHash::operator[] starts a new name at no aspects, and |= lets a name listed under two groups
// carry both.
void add(QHash<QString, Aspects> &map, Aspects aspects, std::initializer_list<Name> names)
{
    for (Name name : names)
        map[name] |= aspects;
}

void add(QHash<QString, Aspects> &map, Aspects aspects, const NumberPairControls &pair)
{
    add(map, aspects, {pair.box, pair.stepper});
}

QHash<QString, Aspects> controlAspects()
{
    QHash<QString, Aspects> map;
    for (const auto &line : kRingLines)
        for (const RingLineControls &slot : line)
            add(map, Aspect::Rows, {slot.text, slot.font, slot.size, slot.bold, slot.italic});
    for (const RowSettingsControls &row : kRowSettings) {
        for (const NumberPairControls &pair : {row.underline, row.topIndent, row.bottomIndent, row.star, row.angle})
            add(map, Aspect::Rows, pair);
        add(map, Aspect::Rows, {row.inverse});
    }
    add(map, Aspect::Rows, {kAutoSpreadBox, kMinimumIndentBox, kSplitBySidesBox, kCornerStarsBox});
    add(map, Aspect::Rows, kLetterGap);
    // The quote style converts the texts of both pages.
    add(map, Aspect::Rows | Aspect::CentreLines, {kAngleQuotesBox});

    for (const CentreLineControls &line : kCentreLines) {
        add(map, Aspect::CentreLines, {line.text, line.font, line.size, line.bold, line.italic});
        add(map, Aspect::CentreLines, line.indent);
    }

    add(map, Aspect::Pictures,
        {kCentrePictureBox, kBrightnessSlider, kPictureWidthBox, kPictureHeightBox, kPictureAutoSizeBox,
         kFramePictureChooser, kFramePictureCountBox, kFrameOutsideBox, kFrameEvenBox, kFrameBySideBox});
    for (const NumberPairControls &pair : {kPictureOffsetX, kPictureOffsetY, kOutline, kFrameThickness})
        add(map, Aspect::Pictures, pair);

    add(map, Aspect::Contour,
        {kBrokenLineTool, kPolygonTool, kEllipseTool, kCircleTool, kRectangleTool, kSealSizeBox, kImageSizeBox,
         kPolygonSidesBox, kRadiusXBox, kRadiusYBox});
    add(map, Aspect::Ink, {kRedSlider, kGreenSlider, kBlueSlider});
    add(map, Aspect::Editing, {kRotationAngleBox, kAgeingLinesBox, kAgeingToleranceBox});
    return map;
}

} // namespace

Aspects aspectsOfControl(const QString &name)
{
    // The table is built on the first call and kept. A name absent from every group gets the
    // default, empty Aspects.
    static const QHash<QString, Aspects> map = controlAspects();
    return map.value(name);
}

void DocumentChanges::announce(Aspects aspects)
{
    if (aspects)
        emit changed(aspects);
}

QMetaObject::Connection DocumentChanges::subscribe(Aspects aspects, QObject *receiver,
                                                   std::function<void(Aspects)> reaction)
{
    // receiver is the connection's context, so the reaction stops once receiver is destroyed. The
    // lambda tests for overlap and passes on the whole announced set. For example, a subscriber to
    // Ink hears Rows | Ink in full, but hears nothing for Rows alone.
    return connect(this, &DocumentChanges::changed, receiver,
                   [aspects, reaction = std::move(reaction)](Aspects changed) {
                       if (changed & aspects)
                           reaction(changed);
                   });
}

QMetaObject::Connection DocumentChanges::subscribe(Aspects aspects, QObject *receiver, std::function<void()> reaction)
{
    // Wraps the reaction so that it ignores which aspects were announced; the overlap test of the
    // other overload still applies.
    return subscribe(aspects, receiver, [reaction = std::move(reaction)](Aspects) { reaction(); });
}

} // namespace tamblor

// A build from a copy of the document draws what "Create" would draw after the
// page change that leads to its button, and leaves the document alone.
#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "core/progress/Progress.h"
#include "core/raster/Canvas.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tamblor;

namespace {

// What pressing "Create" gives: the page change to its page (when another page
// is shown), then "Create" on the document itself.
QImage createdFrom(SealDocument doc, EditorPage shown)
{
    // Every page but Create first goes through beforePageChange to the Create page, as pressing
    // the button would. doc is taken by value, so the caller's document is not touched and can
    // still be compared afterwards.
    if (shown != EditorPage::Create)
        beforePageChange(doc, static_cast<int>(EditorPage::Create));
    // Builds on the copy and returns its working image, the reference picture for renderOnCopy.
    createSeal(doc, Progress());
    return doc.image.workImage;
}

// One case: a label for SCOPED_TRACE, the page shown when the live build is asked for, and the
// change made to a fresh document before it.
struct Edit {
    const char *what;
    EditorPage shown;
    std::function<void(SealDocument &)> apply;
};

} // namespace

// Each case is checked two ways. The live picture must equal what Create gives from the same page,
// and the source document must keep its design record, vertex count, first-build flag and working
// image.
TEST(RenderOnCopy, DrawsWhatCreateDrawsAfterEachKindOfEdit)
{
    const Edit edits[] = {
        {"ring text typed, not stored", EditorPage::Lines,
         [](SealDocument &d) { d.editor.rowSlots[0].text[0] = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ"); }},
        {"row size and boldness", EditorPage::Lines,
         [](SealDocument &d) {
             d.editor.rowSlots[1].text[1] = QStringLiteral("нижняя");
             d.editor.rowSlots[1].size[1] = 14;
             d.editor.rowSlots[1].bold[1] = true;
         }},
        {"underline typed on the second page", EditorPage::Params,
         [](SealDocument &d) {
             d.editor.rowSlots[0].text[0] = QStringLiteral("ТЕКСТ");
             d.editor.rowSlots[0].underlineText = QStringLiteral("0,5");
         }},
        {"centre line typed", EditorPage::Centre,
         [](SealDocument &d) { d.editor.centreSlots[0].text = QStringLiteral("ДЛЯ ДОКУМЕНТОВ"); }},
        {"first build from a typed radius", EditorPage::Shape,
         [](SealDocument &d) { d.design.settings.radiusXText = QStringLiteral("12"); }},
        {"rows shown but already stored: the Create page adds nothing", EditorPage::Create,
         [](SealDocument &d) { d.editor.rowSlots[0].text[0] = QStringLiteral("НЕ СОХРАНЕНО"); }},
        {"ink colour", EditorPage::Create, [](SealDocument &d) { d.design.inkColour = 0x00C00020; }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        SealDocument doc = freshDocument();
        edit.apply(doc);
        // A full copy taken before the live build, so the checks below can tell whether anything
        // was written back.
        const SealDocument before = doc;

        // renderOnCopy gets the document itself, while createdFrom works on its own copy; equal
        // images mean both draw the same pixels.
        const SealRender live = renderOnCopy(doc, edit.shown);
        ASSERT_FALSE(live.failure.has_value());
        EXPECT_EQ(live.image, createdFrom(doc, edit.shown));

        // The document keeps its records, its first-build state and its image.
        EXPECT_EQ(doc.design.lines[1].text, before.design.lines[1].text);
        EXPECT_EQ(doc.design.vertexCount, before.design.vertexCount);
        // A fresh document has not been built, and the live build must not count as its first
        // build.
        EXPECT_FALSE(doc.session.builtOnce);
        // An equal cacheKey means the very same image data, not only equal pixels: the build
        // neither drew on nor replaced the document's image.
        EXPECT_EQ(doc.image.workImage.cacheKey(), before.image.workImage.cacheKey());
    }
}

// After a real first build, a radius typed into the box but not confirmed must be handled by the
// live build exactly as Create handles it; both pictures must agree.
TEST(RenderOnCopy, SecondBuildKeepsTheContourOfTheFirst)
{
    SealDocument doc = freshDocument();
    createSeal(doc, Progress());
    doc.design.settings.radiusXText = QStringLiteral("8"); // typed, but the box was not left
    doc.editor.rowSlots[0].text[0] = QStringLiteral("ВТОРАЯ");
    EXPECT_EQ(renderOnCopy(doc, EditorPage::Lines).image, createdFrom(doc, EditorPage::Lines));
}

TEST(RenderOnCopy, DrawsOnTheWorkingImageLikeCreate)
{
    SealDocument doc = freshDocument();
    // Two marks at x = 767 and y = 767. The live picture must still show them, so the build draws
    // over the existing working image.
    Canvas(doc.image.workImage).setPixel(767, 10, 0x00112233);
    Canvas(doc.image.workImage).setPixel(10, 767, 0x00112233);
    QImage live = renderOnCopy(doc, EditorPage::Create).image;
    EXPECT_EQ(Canvas(live).pixel(767, 10), 0x00112233u);
    EXPECT_EQ(live, createdFrom(doc, EditorPage::Create));

    // A working image of another size and format, as after opening a seal; the live build must
    // still match Create.
    doc.image.workImage = QImage(100, 50, QImage::Format_Indexed8); // an opened seal of another size
    EXPECT_EQ(renderOnCopy(doc, EditorPage::Create).image, createdFrom(doc, EditorPage::Create));
}

TEST(RenderOnCopy, RefusedWriteBackIsTheFailureWithoutAnImage)
{
    SealDocument doc = freshDocument();
    // Text that is not a number in the underline box makes the write-back fail.
    doc.editor.rowSlots[1].underlineText = QStringLiteral("толсто");
    const SealRender live = renderOnCopy(doc, EditorPage::Params);
    ASSERT_TRUE(live.failure.has_value());
    EXPECT_TRUE(live.failure->oneLine().contains(QStringLiteral("толсто"))) << live.failure->oneLine().toStdString();
    EXPECT_TRUE(live.image.isNull());
    // The failed write-back leaves the design's underline at zero.
    EXPECT_EQ(doc.design.lines[2].underline, 0.0);
}

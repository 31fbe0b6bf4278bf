// The editing commands of the working image: each is one undo step around
// one pure effect, with the effect's progress shown through the status sink.
#include "LanguageScope.h"
#include "TestSeal.h"

#include "core/document/SealDocument.h"
#include "core/effects/AgeingStrokes.h"
#include "core/effects/Hollowing.h"
#include "core/effects/Negative.h"
#include "core/effects/Rotation.h"
#include "core/progress/Progress.h"
#include "core/session/ImageEdits.h"
#include "core/session/FreshDocument.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

using namespace tamblor;

namespace {

// Compares pixels with x and y in 0..766, leaving out row and column 767; the undo checks use it,
// so those checks ignore that last row and column.
bool equalUpTo766(const QImage &a, const QImage &b)
{
    for (int y = 0; y < 767; ++y)
        for (int x = 0; x < 767; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// Each test starts from a fresh document with the generator at a fixed seed and the test seal
// drawn in a fixed colour, so pixels and random draws are reproducible.
struct ImageEdits : ::testing::Test {
    SealDocument doc = freshDocument();
    ImageEdits()
    {
        doc.session.random.seed(20240611);
        testseal::drawTestSeal(doc.image.workImage, 0x00802010);
    }
};

// A command and the pure effect it stands for, given the document's values.
struct CommandAndEffect {
    const char *name;
    std::function<void(SealDocument &)> command;
    std::function<void(QImage &, const SealDocument &, Random &)> effect;
};

// Pairs each command with the pure effect it should equal; the effect reads its inputs from the
// document and takes a generator, which rotate, negative and spoil ignore.
const CommandAndEffect kCommands[] = {
    {"rotate", [](SealDocument &d) { rotateSeal(d, d.design.settings.rotationAngle, Progress()); },
     [](QImage &i, const SealDocument &d, Random &) {
         rotateImage(i, d.design.settings.rotationAngle, d.design.inkColour);
     }},
    {"negative", [](SealDocument &d) { negative(d, Progress()); },
     [](QImage &i, const SealDocument &, Random &) { makeNegative(i); }},
    {"smear", [](SealDocument &d) { smear(d, Progress()); },
     [](QImage &i, const SealDocument &d, Random &r) { smearStrokes(i, strokeRunOf(d), r); }},
    {"inexact", [](SealDocument &d) { inexact(d, Progress()); },
     [](QImage &i, const SealDocument &d, Random &r) { scratchStrokes(i, strokeRunOf(d), r); }},
    {"auto", [](SealDocument &d) { autoAge(d, Progress()); },
     [](QImage &i, const SealDocument &d, Random &r) { ageAutomatically(i, strokeRunOf(d), r); }},
    {"spoil", [](SealDocument &d) { spoil(d, Progress()); },
     [](QImage &i, const SealDocument &d, Random &) { hollowOut(i, d.design.settings.ageingTolerance); }},
};

} // namespace

// ---- The pure effects ----------------------------------------------------------

// The same image and seed give the same pixels and leave the generator in the
// same state; the command gives exactly the effect's pixels and changes nothing
// in the document but the image, its undo copy and the generator.
TEST_F(ImageEdits, CommandsAreTheirEffectAndTouchNothingElse)
{
    // Gives the effects definite inputs, which the checks after each command then expect to find
    // unchanged.
    doc.design.settings.rotationAngle = 37;
    doc.design.settings.ageingLines = 120;
    doc.design.inkColour = 0x00224466;
    setSmudgeDirection(doc, {1, -1});
    const QImage seal = doc.image.workImage.copy();
    for (const auto &c : kCommands) {
        doc.image.workImage = seal.copy();
        const QImage input = seal;
        // Two copies of the generator in the same state; running the effect once on each must give
        // equal images, and one more draw from each must agree, which shows both generators end in
        // the same state.
        Random first = doc.session.random, second = doc.session.random;
        QImage once = input.copy(), twice = input.copy();
        c.effect(once, doc, first);
        c.effect(twice, doc, second);
        EXPECT_EQ(once, twice) << c.name;
        EXPECT_EQ(first.below(1 << 30), second.below(1 << 30)) << c.name;
        // Each effect must alter the seal, so an effect that does nothing cannot pass the equality
        // checks.
        EXPECT_NE(once, input) << c.name << " changed nothing";

        // The expected result is the effect run on a copy of the input with its own copy of the
        // document's generator; the command must leave the document's generator in the same state.
        Random expectedAfter = doc.session.random;
        QImage expected = input.copy();
        c.effect(expected, doc, expectedAfter);
        const std::vector<int> pathX = doc.design.pathX;
        const Settings settings = doc.design.settings;
        // Cleared so that finding it true afterwards shows the command itself saved the undo copy.
        doc.image.undoAvailable = false;
        c.command(doc);
        EXPECT_EQ(doc.image.workImage, expected) << c.name;
        // The undo copy must equal the input, compared over 0..766 only.
        EXPECT_TRUE(equalUpTo766(doc.image.undoImage, input)) << c.name;
        EXPECT_TRUE(doc.image.undoAvailable) << c.name;
        Random docAfter = doc.session.random;
        EXPECT_EQ(docAfter.below(1 << 30), expectedAfter.below(1 << 30)) << c.name;
        EXPECT_EQ(doc.design.smudgeDx, 1) << c.name;
        EXPECT_EQ(doc.design.smudgeDy, -1) << c.name;
        EXPECT_EQ(doc.design.inkColour, 0x00224466u) << c.name;
        EXPECT_EQ(doc.design.pathX, pathX) << c.name;
        EXPECT_EQ(doc.design.settings.ageingLines, settings.ageingLines) << c.name;
        EXPECT_EQ(doc.design.settings.ageingTolerance, settings.ageingTolerance) << c.name;
        EXPECT_EQ(doc.design.settings.rotationAngle, settings.rotationAngle) << c.name;
    }
}

// ---- The wrapper ------------------------------------------------------------------

// Steps become the stage's progress texts, each pass end the given text; the
// image before the edit is the one undo step.
TEST_F(ImageEdits, EditWorkImageIsOneUndoStepWithItsProgress)
{
    QStringList texts;
    const Progress progress([&](const QString &t) { texts << t; });
    const QImage before = doc.image.workImage.copy();
    const auto edit = [&](QImage &image, const EffectSteps &steps) {
        EXPECT_TRUE(doc.image.undoAvailable) << "saved before the edit runs";
        steps.stepDone(1, 4);
        steps.passDone();
        image.fill(Qt::black);
        steps.stepDone(4, 4);
        steps.passDone();
    };
    editWorkImage(doc, ProgressStage::Ageing, progress, edit);
    // stepDone(1, 4) gives the Ageing stage text at 25%, stepDone(4, 4) gives it at 100%, and each
    // passDone with no end text gives an empty string.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Коррекция печати: 25%"), QString(),
                                  QStringLiteral("Коррекция печати: 100%"), QString()}));
    EXPECT_EQ(doc.image.workImage.pixel(10, 10), qRgb(0, 0, 0));
    ASSERT_TRUE(undo(doc));
    EXPECT_TRUE(equalUpTo766(doc.image.workImage, before));
    // Only one undo step is kept, so a second undo fails.
    EXPECT_FALSE(undo(doc)); // one step only

    texts.clear();
    // With an end text given, each passDone emits "done" in place of the empty string.
    editWorkImage(doc, ProgressStage::Negative, progress, edit, QStringLiteral("done"));
    EXPECT_EQ(texts.at(1), QStringLiteral("done"));
    EXPECT_EQ(texts.at(3), QStringLiteral("done"));
}

// "Авто" makes two passes: the status is cleared after each.
TEST_F(ImageEdits, AutoClearsTheStatusAfterEachPass)
{
    QStringList texts;
    // Three lines give the steps 1·100/3 = 33 and 2·100/3 = 66, both rounded down, then 100; each
    // of the two passes ends with an empty text.
    doc.design.settings.ageingLines = 3;
    autoAge(doc, Progress([&](const QString &t) { texts << t; }));
    const QString third = QStringLiteral("Коррекция печати: 33%");
    const QString all = QStringLiteral("Коррекция печати: 100%");
    EXPECT_EQ(texts, (QStringList{third, QStringLiteral("Коррекция печати: 66%"), all, QString(), third,
                                  QStringLiteral("Коррекция печати: 66%"), all, QString()}));
}

// ---- The commands ---------------------------------------------------------------

TEST_F(ImageEdits, AutoKeepsTheDirectionAndIsRepeatable)
{
    setSmudgeDirection(doc, {-1, 1});
    SealDocument twin = freshDocument();
    twin.session.random.seed(20240611);
    testseal::drawTestSeal(twin.image.workImage, 0x00802010);
    // The twin is built the same way: same seed, seal and direction. Both must give the same image
    // and keep the direction as set.
    setSmudgeDirection(twin, {-1, 1});

    autoAge(doc, Progress());
    autoAge(twin, Progress());
    EXPECT_EQ(doc.design.smudgeDx, -1);
    EXPECT_EQ(doc.design.smudgeDy, 1);
    EXPECT_EQ(doc.image.workImage, twin.image.workImage);

    // A document seeded differently must give a different image, so the result depends on the
    // generator.
    SealDocument other = freshDocument();
    other.session.random.seed(1);
    testseal::drawTestSeal(other.image.workImage, 0x00802010);
    autoAge(other, Progress());
    EXPECT_NE(doc.image.workImage, other.image.workImage);
}

TEST_F(ImageEdits, StrokesReportProgressAndClearIt)
{
    QStringList texts;
    // Eight lines give eight step texts, the first 1·100/8 = 12 (rounded down), then one empty
    // text.
    doc.design.settings.ageingLines = 8;
    smear(doc, Progress([&](const QString &t) { texts << t; }));
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts.first(), QStringLiteral("Коррекция печати: 12%"));
    EXPECT_EQ(texts.at(7), QStringLiteral("Коррекция печати: 100%"));
    EXPECT_TRUE(texts.last().isEmpty());
}

TEST_F(ImageEdits, SpoilProgressRunsToOneHundred)
{
    QStringList texts;
    // Switches the texts to English for this scope.
    const LanguageScope english(true);
    spoil(doc, Progress([&](const QString &t) { texts << t; }));
    EXPECT_EQ(texts.first(), QStringLiteral("Correcting the stamp: 0%"));
    // The first pass gives 768 texts, indices 0..767, ending at 50%.
    EXPECT_EQ(texts.at(767), QStringLiteral("Correcting the stamp: 50%"));
    EXPECT_EQ(texts.at(768), QStringLiteral("Correcting the stamp: 50%")); // row y = r: (2r) * 50 div 767 + 50
    EXPECT_EQ(texts.at(texts.size() - 2), QStringLiteral("Correcting the stamp: 100%"));
    EXPECT_TRUE(texts.last().isEmpty());
    // 768 texts for the first pass, 768 − 2·3 = 762 for the second, and one empty text that clears
    // the status: 1531 in all.
    EXPECT_EQ(texts.size(), 768 + (768 - 2 * 3) + 1);
}

// ---- Undo --------------------------------------------------------------------------

TEST_F(ImageEdits, EachEffectIsOneUndoStep)
{
    const struct {
        const char *name;
        std::function<void(SealDocument &)> run;
    } effects[] = {
        {"smear", [](SealDocument &d) { smear(d, Progress()); }},
        {"inexact", [](SealDocument &d) { inexact(d, Progress()); }},
        {"auto", [](SealDocument &d) { autoAge(d, Progress()); }},
        {"spoil", [](SealDocument &d) { spoil(d, Progress()); }},
        {"negative", [](SealDocument &d) { negative(d, Progress()); }},
    };
    for (const auto &e : effects) {
        // Something else first, so the undo buffer holds an older state.
        negative(doc, Progress());
        // Two negatives in a row, so the undo buffer holds an older state than the one the effect
        // starts from.
        negative(doc, Progress());
        const QImage before = doc.image.workImage.copy();
        // Cleared so that finding it true shows this effect saved the undo copy.
        doc.image.undoAvailable = false;
        e.run(doc);
        EXPECT_TRUE(doc.image.undoAvailable) << e.name;
        EXPECT_FALSE(equalUpTo766(doc.image.workImage, before)) << e.name << " changed nothing";
        ASSERT_TRUE(undo(doc));
        EXPECT_TRUE(equalUpTo766(doc.image.workImage, before)) << e.name;
        // After the one undo, no further undo is available.
        EXPECT_FALSE(doc.image.undoAvailable);
    }
}

// Writes aged versions of the test seal as PNG files to look at, when asked:
// TAMBLOR_LOOK_DIR=/tmp/look build/bin/core_tests --gtest_filter='AgeingLook.*'
TEST(AgeingLook, WritesPicturesWhenAsked)
{
    // The test is skipped unless the variable names a directory; mkpath creates that directory if
    // it does not exist.
    const QString dir = qEnvironmentVariable("TAMBLOR_LOOK_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TAMBLOR_LOOK_DIR to write the pictures";
    QDir().mkpath(dir);
    const struct {
        const char *name;
        std::function<void(SealDocument &)> run;
    } looks[] = {
        {"fresh", [](SealDocument &) {}},
        {"smear", [](SealDocument &d) { smear(d, Progress()); }},
        {"inexact", [](SealDocument &d) { inexact(d, Progress()); }},
        {"auto", [](SealDocument &d) { autoAge(d, Progress()); }},
        {"spoil3", [](SealDocument &d) { spoil(d, Progress()); }},
        {"auto_spoil",
         [](SealDocument &d) {
             autoAge(d, Progress());
             spoil(d, Progress());
         }},
        {"negative", [](SealDocument &d) { negative(d, Progress()); }},
    };
    for (const auto &l : looks) {
        // Each look starts from its own fresh document seeded with 42 and the same seal, so the
        // written pictures are reproducible.
        SealDocument doc = freshDocument();
        doc.session.random.seed(42);
        testseal::drawTestSeal(doc.image.workImage, 0x00902818);
        l.run(doc);
        // Writes one PNG named after the look; a failed save stops the test.
        ASSERT_TRUE(doc.image.workImage.save(dir + QStringLiteral("/%1.png").arg(QLatin1String(l.name))));
    }
}

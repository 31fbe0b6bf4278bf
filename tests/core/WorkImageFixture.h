#pragma once
// A fresh document whose working image is a white 768 x 768 sheet, with the
// progress texts it reports kept, for the tests of the image edits and the preview.

#include "core/document/SealDocument.h"
#include "core/progress/Progress.h"
#include "core/raster/Canvas.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>
#include <vector>

namespace tamblor {

struct WorkImageFixture : ::testing::Test {
    SealDocument doc = freshDocument();
    std::vector<QString> messages;
    Progress progress{[this](const QString &t) { messages.push_back(t); }};

    void SetUp() override
    {
        doc.image.workImage = QImage(768, 768, QImage::Format_RGB32);
        doc.image.workImage.fill(Qt::white);
    }
    void ink(int x, int y, WinColour c = kBlack) { Canvas(doc.image.workImage).setPixel(x, y, c); }
    WinColour at(int x, int y) { return Canvas(doc.image.workImage).pixel(x, y); }
};

} // namespace tamblor

#pragma once
// Designs with protective elements for the tests: an example or a JSON object
// opened as "Открыть параметры" opens it and built once (its contour made), and
// the protective shapes of a vector form drawn at 4800 dpi around a point.

#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/files/JsonDocument.h"
#include "core/frame/DefaultPictures.h"
#include "core/production/VectorForm.h"
#include "core/progress/Progress.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>

namespace tamblor::protectiontest {

constexpr double kDotsPerMm = 4800 / 25.4;

inline QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QJsonObject exampleJson(const char *name)
{
    return readJsonFile(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/") + QLatin1String(name));
}

inline SealDocument openJson(const QJsonObject &json)
{
    SealDocument doc = freshDocument();
    doc.session.startDir = chooseStartDir(QDir::currentPath(), QCoreApplication::applicationDirPath());
    loadStartupPictures(doc, Progress());
    applyJson(doc, json);
    reloadDocumentPictures(doc, Progress());
    createSeal(doc, Progress()); // the contour
    return doc;
}

// The protective shapes of form over a square of sideMm around image point
// centre, drawn at 4800 dpi (ink black on white, cut letters white again).
inline QImage protectionRaster(const VectorForm &form, QPointF centre, double sideMm)
{
    const int side = static_cast<int>(sideMm * kDotsPerMm);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    const double scale = kDotsPerMm * form.mmPerPixel();
    p.translate(side / 2.0, side / 2.0);
    p.scale(scale, scale);
    p.translate(-centre);
    for (const VectorShape &shape : form.shapes())
        if (shape.element.kind == ShapeElement::Kind::Protection)
            p.fillPath(shape.area, shape.cut ? Qt::white : Qt::black);
    return image;
}

inline bool isInk(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qRed(image.pixel(x, y)) < 128;
}

// Runs of ink along the pixels from a in steps of step (count of them): each
// run as its first and last step index.
inline std::vector<std::pair<int, int>> inkRuns(const QImage &image, QPointF a, QPointF step, int count)
{
    std::vector<std::pair<int, int>> runs;
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        const QPointF p = a + step * i;
        const bool ink = isInk(image, static_cast<int>(p.x()), static_cast<int>(p.y()));
        if (ink && !inside)
            runs.push_back({i, i});
        if (ink)
            runs.back().second = i;
        inside = ink;
    }
    return runs;
}

} // namespace tamblor::protectiontest

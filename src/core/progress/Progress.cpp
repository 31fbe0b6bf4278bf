#include "core/progress/Progress.h"

namespace tamblor {

QString progressPrefix(ProgressStage stage, bool english)
{
    switch (stage) {
    case ProgressStage::Frame:
        return english ? QStringLiteral("Making of frame: ") : QStringLiteral("Создание рамки: ");
    case ProgressStage::RingText:
        return english ? QStringLiteral("Imposition of lines: ") : QStringLiteral("Наложение строк: ");
    case ProgressStage::CentrePicture:
        return english ? QStringLiteral("Imposition of central picture: ")
                       : QStringLiteral("Наложение центральной картинки: ");
    case ProgressStage::CentreLines:
        return english ? QStringLiteral("Imposition of central lines: ")
                       : QStringLiteral("Наложение центральных строк: ");
    case ProgressStage::LoadCentrePicture:
        return english ? QStringLiteral("Transformation of picture: ") : QStringLiteral("Преобразование картинки: ");
    case ProgressStage::Negative:
        return english ? QStringLiteral("Converting colors: ") : QStringLiteral("Преобразование цветов: ");
    case ProgressStage::Rotation:
        return english ? QStringLiteral("Rotating of stamp: ") : QStringLiteral("Поворот печати: ");
    case ProgressStage::Ageing:
        return english ? QStringLiteral("Correcting the stamp: ") : QStringLiteral("Коррекция печати: ");
    case ProgressStage::StampPdf:
        return english ? QStringLiteral("Stamping the PDF: ") : QStringLiteral("Печать на PDF: ");
    }
    return {};
}

QString progressText(ProgressStage stage, bool english, long long done, long long total)
{
    if (total <= 0)
        total = 1;
    return progressPrefix(stage, english) + QString::number(done * 100 / total) + QLatin1Char('%');
}

void Progress::report(ProgressStage stage, long long done, long long total) const
{
    if (sink_)
        sink_(progressText(stage, english_, done, total));
}

void Progress::clear() const
{
    if (sink_)
        sink_(QString());
}

void Progress::message(const QString &text) const
{
    if (sink_)
        sink_(text);
}

} // namespace tamblor

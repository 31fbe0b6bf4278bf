#include "core/progress/Progress.h"

#include <QCoreApplication>

namespace tamblor {

namespace {

const char *prefixSource(ProgressStage stage)
{
    switch (stage) {
    case ProgressStage::Frame:
        return QT_TRANSLATE_NOOP("Progress", "Создание рамки: ");
    case ProgressStage::RingText:
        return QT_TRANSLATE_NOOP("Progress", "Наложение строк: ");
    case ProgressStage::CentrePicture:
        return QT_TRANSLATE_NOOP("Progress", "Наложение центральной картинки: ");
    case ProgressStage::CentreLines:
        return QT_TRANSLATE_NOOP("Progress", "Наложение центральных строк: ");
    case ProgressStage::LoadCentrePicture:
        return QT_TRANSLATE_NOOP("Progress", "Преобразование картинки: ");
    case ProgressStage::Negative:
        return QT_TRANSLATE_NOOP("Progress", "Преобразование цветов: ");
    case ProgressStage::Rotation:
        return QT_TRANSLATE_NOOP("Progress", "Поворот печати: ");
    case ProgressStage::Ageing:
        return QT_TRANSLATE_NOOP("Progress", "Коррекция печати: ");
    case ProgressStage::StampPdf:
        return QT_TRANSLATE_NOOP("Progress", "Печать на PDF: ");
    }
    return "";
}

} // namespace

QString progressPrefix(ProgressStage stage)
{
    return QCoreApplication::translate("Progress", prefixSource(stage));
}

QString progressText(ProgressStage stage, long long done, long long total)
{
    if (total <= 0)
        total = 1;
    return progressPrefix(stage) + QString::number(done * 100 / total) + QLatin1Char('%');
}

void Progress::report(ProgressStage stage, long long done, long long total) const
{
    if (sink_)
        sink_(progressText(stage, done, total));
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

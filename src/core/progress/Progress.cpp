/*
 * Builds progress texts in the installed language and passes them to an optional status sink. Each
 * stage maps to a source text marked for translation in the "Progress" context and is translated
 * when called, so the prefix follows whichever language is current. A Progress without a sink
 * ignores every call. report caches its text and rebuilds it only when the stage or the whole
 * percentage changes.
 */
#include "core/progress/Progress.h"

#include <QCoreApplication>

namespace tamblor {

namespace {

const char *prefixSource(ProgressStage stage)
{
    switch (stage) {
    case ProgressStage::Frame: return QT_TRANSLATE_NOOP("Progress", "Создание рамки: ");
    case ProgressStage::RingText: return QT_TRANSLATE_NOOP("Progress", "Наложение строк: ");
    case ProgressStage::CentrePicture: return QT_TRANSLATE_NOOP("Progress", "Наложение центральной картинки: ");
    case ProgressStage::CentreLines: return QT_TRANSLATE_NOOP("Progress", "Наложение центральных строк: ");
    case ProgressStage::LoadCentrePicture: return QT_TRANSLATE_NOOP("Progress", "Преобразование картинки: ");
    case ProgressStage::Negative: return QT_TRANSLATE_NOOP("Progress", "Преобразование цветов: ");
    case ProgressStage::Rotation: return QT_TRANSLATE_NOOP("Progress", "Поворот печати: ");
    case ProgressStage::Ageing: return QT_TRANSLATE_NOOP("Progress", "Коррекция печати: ");
    case ProgressStage::StampPdf: return QT_TRANSLATE_NOOP("Progress", "Печать на PDF: ");
    }
    // Reached only for a value outside the enum's listed stages.
    return "";
}

} // namespace

QString progressPrefix(ProgressStage stage)
{
    return QCoreApplication::translate("Progress", prefixSource(stage));
}

namespace {
long long percentage(long long done, long long total)
{
    // Integer division truncates: 1 of 3 gives 33. A total of 0 divides by 1, so 5 done gives 500.
    return done * 100 / (total <= 0 ? 1 : total);
}
} // namespace

QString progressText(ProgressStage stage, long long done, long long total)
{
    return progressPrefix(stage) + QString::number(percentage(done, total)) + QLatin1Char('%');
}

void Progress::report(ProgressStage stage, long long done, long long total) const
{
    if (!sink_)
        return;
    const long long percent = percentage(done, total);
    // Text is rebuilt only when the percentage or stage changes, but the sink still receives the
    // cached text on every call.
    if (percent != lastPercent_ || stage != lastStage_) {
        lastText_ = progressText(stage, done, total);
        lastStage_ = stage;
        lastPercent_ = percent;
    }
    sink_(lastText_);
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

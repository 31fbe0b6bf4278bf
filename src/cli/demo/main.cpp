// tamblor-demo: writes a demonstration recording from a script, and lists the
// records of a recording.
#include "core/demo/DemoScript.h"
#include "core/io/BmpFile.h"
#include "core/io/DemoRecording.h"
#include "core/util/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

using namespace tamblor;

namespace {

const char *const kUsage = "Usage: tamblor-demo compile SCRIPT OUT   write the recording of a script\n"
                           "       tamblor-demo dump RECORDING       list the records, one a line\n"
                           "A script has one command a line: move X Y | glide X Y [TICKS] | click [X Y] |\n"
                           "type N TEXT | wait TICKS. Control names in place of X Y need the window:\n"
                           "use the program's own script option for those.\n";

// Loads the whole file at once and throws when it cannot be opened.
QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    return file.readAll();
}

int compile(const QString &scriptPath, const QString &outPath)
{
    const QString script = QString::fromUtf8(readWhole(scriptPath));
    QByteArray bytes;
    // The records are encoded one after another into a single buffer and written in one call.
    const std::vector<DemoRecord> records = compileDemoScript(script);
    for (const DemoRecord &r : records)
        bytes += encodeDemoRecord(r);
    writeFileAtomically(outPath, bytes);
    // Each record counts as one tick of kDemoTickMs. For example, at 20 ms a tick, 150 records
    // print "150 records, 3.0 s".
    std::printf("%zu records, %.1f s\n", records.size(), static_cast<double>(records.size()) * kDemoTickMs / 1000.0);
    return 0;
}

int dump(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    DemoReader reader(&file);
    DemoRecord record;
    DemoReader::Status status;
    // Records are printed as they are read, so a truncated file still lists its complete records
    // before the error.
    while ((status = reader.next(&record)) == DemoReader::Status::Record)
        std::printf("%s\n", describeDemoRecord(record).toUtf8().constData());
    // Any status other than Record or Truncated ends the listing normally.
    if (status == DemoReader::Status::Truncated)
        throw TamblorError(QStringLiteral("Read beyond end of file"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    try {
        // Each command needs exactly its count of arguments. Anything else gets the usage text: on
        // standard output with status 0 when --help appears, otherwise on standard error with
        // status 2.
        if (args.size() == 3 && args[0] == QLatin1String("compile"))
            return compile(args[1], args[2]);
        if (args.size() == 2 && args[0] == QLatin1String("dump"))
            return dump(args[1]);
        std::fputs(kUsage, args.contains(QStringLiteral("--help")) ? stdout : stderr);
        return args.contains(QStringLiteral("--help")) ? 0 : 2;
    } catch (const TamblorError &e) {
        std::fprintf(stderr, "tamblor-demo: %s\n", e.message().toUtf8().constData());
        return 1;
    }
}

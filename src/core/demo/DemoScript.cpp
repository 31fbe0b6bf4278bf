/*
 * Compiles a demonstration script into DemoRecords line by line. compileDemoScript numbers each
 * line and hands it to ScriptCompiler, which strips the comment, splits off the command word and
 * appends that command's records. The compiler keeps a virtual pointer, starting at (0, 0), that
 * move, glide and click update and that type and wait reuse, so every record carries a position.
 * Any bad word throws through fail, which adds the current line number.
 */
#include "core/demo/DemoScript.h"

#include "core/util/Error.h"

#include <QRegularExpression>
#include <QStringList>

namespace tamblor {

namespace {

constexpr int kDefaultGlideTicks = 8;

class ScriptCompiler {
public:
    explicit ScriptCompiler(const DemoLocator &locate) : locate_(locate) {}

    void compileLine(const QString &line)
    {
        QString text = line;
        if (const int hash = commentStart(text); hash >= 0)
            text.truncate(hash);
        text = text.trimmed();
        if (text.isEmpty())
            return;
        // The text is already trimmed and starts with the command, so mid(command.size()) leaves
        // its arguments: "glide Button1 4" gives "glide" and "Button1 4".
        const QString command = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        const QString rest = text.mid(command.size()).trimmed();
        if (command == QLatin1String("move")) {
            pointer_ = position(rest);
            append(DemoRecord::move(pointer_.x(), pointer_.y()));
        } else if (command == QLatin1String("glide")) {
            glide(rest);
        } else if (command == QLatin1String("click")) {
            if (!rest.isEmpty())
                pointer_ = position(rest);
            append(DemoRecord::click(pointer_.x(), pointer_.y()));
        } else if (command == QLatin1String("type")) {
            type(rest);
        } else if (command == QLatin1String("wait")) {
            // wait N repeats the current point N times, one tick each; wait 0 writes nothing.
            const int ticks = count(rest);
            for (int i = 0; i < ticks; ++i)
                append(DemoRecord::move(pointer_.x(), pointer_.y()));
        } else {
            fail(QStringLiteral("unknown command \"%1\"").arg(command));
        }
    }

    std::vector<DemoRecord> records;
    int lineNumber = 0;

private:
    // A '#' outside double quotes.
    static int commentStart(const QString &text)
    {
        bool quoted = false;
        for (int i = 0; i < text.size(); ++i) {
            // Quotes toggle, so a '#' inside quoted type text stays text: in `type 1 "a#b" # note`
            // the cut falls at the second '#'.
            if (text[i] == QLatin1Char('"'))
                quoted = !quoted;
            else if (text[i] == QLatin1Char('#') && !quoted)
                return i;
        }
        return -1;
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw TamblorError(QStringLiteral("Line %1: %2").arg(lineNumber).arg(what));
    }

    void append(const DemoRecord &record) { records.push_back(record); }

    int count(const QString &text) const
    {
        bool ok = false;
        const int n = text.toInt(&ok);
        // Zero is accepted; negative or non-integer words fail.
        if (!ok || n < 0)
            fail(QStringLiteral("\"%1\" is not a count").arg(text));
        return n;
    }

    QPoint position(const QString &text) const
    {
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Two integers are read as X Y. A single non-numeric word is a control name for the
        // locator. Without a locator every name fails as "not a position".
        if (words.size() == 2) {
            bool okX = false, okY = false;
            const int x = words[0].toInt(&okX), y = words[1].toInt(&okY);
            if (okX && okY)
                return checked(QPoint(x, y), text);
        }
        if (words.size() == 1 && !isNumber(words[0]) && locate_) {
            if (const std::optional<QPoint> p = locate_(words[0]))
                return checked(*p, text);
            fail(QStringLiteral("no control \"%1\"").arg(words[0]));
        }
        fail(QStringLiteral("\"%1\" is not a position").arg(text));
    }

    QPoint checked(QPoint p, const QString &text) const
    {
        // These are the limits of a 16-bit record coordinate: the script rejects values outside
        // them instead of clamping.
        if (p.x() < -32768 || p.x() > 32767 || p.y() < -32768 || p.y() > 32767)
            fail(QStringLiteral("\"%1\" is out of range").arg(text));
        return p;
    }

    void glide(const QString &rest)
    {
        QString target = rest;
        int ticks = kDefaultGlideTicks;
        // "X Y TICKS" or "NAME TICKS"
        const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Three words are X Y TICKS, and a name followed by a word is NAME TICKS. "glide 10 20"
        // stays a position with the default 8 ticks.
        if (words.size() == 3 || (words.size() == 2 && !isNumber(words[0]))) {
            ticks = count(words.back());
            target = words.mid(0, words.size() - 1).join(QLatin1Char(' '));
        }
        const QPoint from = pointer_;
        const QPoint to = position(target);
        // A count of 0 is raised to 1, so a glide always writes at least the target.
        ticks = std::max(ticks, 1);
        for (int i = 1; i <= ticks; ++i) {
            // From (0,0) to (8,4) in 4 ticks this gives (2,1), (4,2), (6,3), (8,4); the last step
            // is always the target itself.
            const QPoint p = from + (to - from) * i / ticks;
            append(DemoRecord::move(p.x(), p.y()));
        }
        // The pointer is set to the exact target, not to a computed step.
        pointer_ = to;
    }

    static bool isNumber(const QString &word)
    {
        bool ok = false;
        word.toInt(&ok);
        return ok;
    }

    void type(const QString &rest)
    {
        const QString numberText = rest.section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        const int edit = numberText.toInt(&ok);
        if (!ok || watchedEditName(edit).isEmpty())
            fail(QStringLiteral("\"%1\" is not a watched edit (1..9)").arg(numberText));
        QString text = rest.mid(numberText.size()).trimmed();
        // Surrounding quotes are stripped only as a pair, which lets the text keep spaces at its
        // ends: `type 3 " A"` types a space, then A.
        if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            text = text.mid(1, text.size() - 2);
        for (const QChar ch : std::as_const(text)) {
            // Each character takes one tick at the current pointer. A character DemoRecord::typed
            // refuses fails the whole script.
            const std::optional<DemoRecord> r = DemoRecord::typed(pointer_.x(), pointer_.y(), ch, edit);
            if (!r)
                fail(QStringLiteral("the character \"%1\" cannot be recorded").arg(ch));
            append(*r);
        }
    }

    const DemoLocator &locate_;
    QPoint pointer_{0, 0};
};

} // namespace

std::vector<DemoRecord> compileDemoScript(const QString &script, const DemoLocator &locate)
{
    ScriptCompiler compiler(locate);
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        ++compiler.lineNumber;
        compiler.compileLine(line);
    }
    return std::move(compiler.records);
}

// Any record that is neither a move nor a click is described as a typed character.
QString describeDemoRecord(const DemoRecord &r)
{
    if (r.isMove())
        return QStringLiteral("move %1 %2").arg(r.x).arg(r.y);
    if (r.isClick())
        return QStringLiteral("click %1 %2").arg(r.x).arg(r.y);
    return QStringLiteral("type %1 '%2' at %3 %4").arg(r.editNumber).arg(r.character()).arg(r.x).arg(r.y);
}

} // namespace tamblor

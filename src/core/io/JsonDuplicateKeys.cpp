#include "core/io/JsonDuplicateKeys.h"

#include "core/util/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QString>

#include <vector>

namespace tamblor {

namespace {

// The end of the string starting at the quote at begin: the index of its closing quote.
qsizetype stringEnd(const QByteArray &text, qsizetype begin)
{
    qsizetype i = begin + 1;
    while (i < text.size() && text.at(i) != '"')
        i += text.at(i) == '\\' ? 2 : 1;
    return i;
}

// A key as its text means it ("\u0041" and "A" are one key).
QString decodedKey(const QByteArray &quoted)
{
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

// One open object (its keys so far, and whether a key comes next) or array.
struct Level {
    bool object = false;
    bool keyNext = false;
    QSet<QString> keys;
};

} // namespace

void checkNoDuplicateKeys(const QByteArray &text)
{
    std::vector<Level> levels;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            levels.back().keyNext = levels.back().object;
        } else if (c == '"') {
            const qsizetype end = stringEnd(text, i);
            if (!levels.empty() && levels.back().keyNext) {
                levels.back().keyNext = false;
                const QString key = decodedKey(text.mid(i, end - i + 1));
                if (levels.back().keys.contains(key)) {
                    TamblorError e(QStringLiteral("Bad JSON: key %1 is given twice in one object")
                                       .arg(QLatin1Char(0x27) + shortText(key) + QLatin1Char(0x27)));
                    e.atByte(i);
                    throw e;
                }
                levels.back().keys.insert(key);
            }
            i = end;
        }
    }
}

} // namespace tamblor

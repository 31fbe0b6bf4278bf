#pragma once
// What the tests of the two document files share: a document with texts outside
// code page 1251, and the one line an error of theirs shows in the window.

#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>

namespace tamblor::filetest {

inline QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const TamblorError &e) {
        return e.oneLine(); // as the window shows it: file, field and place
    }
    return QStringLiteral("<no error>");
}

// A document whose row 2 and centre line 1 hold texts outside code page 1251.
inline SealDocument documentInKazakh()
{
    SealDocument doc = freshDocument();
    const QJsonObject row{{"text", QJsonArray{QStringLiteral("ҚАЗАҚСТАН"), QStringLiteral("әғқңөұүһ")}},
                          {"size", QJsonArray{22, 20}},
                          {"bold", QJsonArray{true, false}}};
    const QJsonObject centre{{"text", QStringLiteral("ქართული Հայերեն")}, {"size", 18}};
    applyJson(
        doc,
        QJsonObject{{"lines", QJsonArray{QJsonValue(), row}}, {"centreLines", QJsonArray{centre}}, {"sealSizeMm", 45}});
    return doc;
}

} // namespace tamblor::filetest

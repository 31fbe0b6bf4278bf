// The check against GOST R 51511-2001: the shipped emblem template (its sample
// texts) passes, and a design breaking one rule fails that rule and no other.

#include "protection/ProtectionTestSupport.h"

#include "core/production/GostCheck.h"

#include <QJsonArray>
#include <functional>
#include <gtest/gtest.h>

using namespace tamblor;
using namespace tamblor::protectiontest;

namespace {

// The template as a plain document with its sample texts.
QJsonObject emblemSeal()
{
    // Reads the template from the source tree and puts two sample strings into the first row's
    // text, so the check sees lettering there; every other row and element stays as the file has
    // it.
    QJsonObject json = readJsonFile(QStringLiteral(TAMBLOR_SOURCE_DIR "/data/templates/emblem-gost.json"));
    QJsonArray lines = json[QStringLiteral("lines")].toArray();
    QJsonObject row = lines[0].toObject();
    // toArray and toObject hand back values, so the changed row, then the lines array, then the
    // object itself are each written back in turn below; skipping one leaves the template
    // unchanged.
    row[QStringLiteral("text")] =
        QJsonArray{QStringLiteral("АДМИНИСТРАЦИЯ ГОРОДА"), QStringLiteral("ОГРН 1027700132195")};
    lines[0] = row;
    json[QStringLiteral("lines")] = lines;
    return json;
}

// Sets one key on the i-th entry of the "protection" array, writing the entry and the array back
// the same way as the lines above.
void setElement(QJsonObject &json, int i, const char *key, const QJsonValue &value)
{
    QJsonArray elements = json[QStringLiteral("protection")].toArray();
    QJsonObject e = elements[i].toObject();
    e[QLatin1String(key)] = value;
    elements[i] = e;
    json[QStringLiteral("protection")] = elements;
}

} // namespace

// Each case starts from a fresh template, so one change never leaks into the next. Every case must
// yield exactly seven rules; each rule must be met except the one in fails. The unchanged template
// must therefore pass all seven, and each change may break only its own rule.
TEST(GostCheck, EmblemTemplatePassesAndEachBrokenRuleFailsAlone)
{
    using Id = GostRule::Id;
    struct Case {
        const char *name;
        std::function<void(QJsonObject &)> change;
        // nullopt means no rule may fail.
        std::optional<Id> fails;
    };
    const Case cases[] = {
        {"the template", [](QJsonObject &) {}, std::nullopt},
        {"38 mm across",
         [](QJsonObject &j) {
             QJsonObject controls = j[QStringLiteral("controls")].toObject();
             // Both values become "19", which the case name reads as 38 mm across; only Diameter
             // may fail.
             controls[QStringLiteral("Edit7")] = QStringLiteral("19");
             controls[QStringLiteral("Edit8")] = QStringLiteral("19");
             j[QStringLiteral("controls")] = controls;
         },
         Id::Diameter},
        {"rim 1.0 mm", [](QJsonObject &j) { setElement(j, 0, "widthMm", 1.0); }, Id::Rim},
        {"letters 1.2 mm",
         [](QJsonObject &j) {
             QJsonArray lines = j[QStringLiteral("lines")].toArray();
             QJsonObject row = lines[0].toObject();
             // Gives the first row a size of {21, 21}, which the case name reads as 1.2 mm
             // letters; only Letters may fail.
             row[QStringLiteral("size")] = QJsonArray{21, 21};
             lines[0] = row;
             j[QStringLiteral("lines")] = lines;
         },
         Id::Letters},
        {"no microtext",
         [](QJsonObject &j) {
             // A plain ink rim and a border instead of the two rings of microtext.
             setElement(j, 0, "kind", QStringLiteral("hairlineRing"));
             // Entries 0 and 1 get kinds other than microtextRing; only Microtext may fail.
             setElement(j, 1, "kind", QStringLiteral("guillocheBorder"));
         },
         Id::Microtext},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject json = emblemSeal();
        c.change(json);
        const SealDocument doc = openJson(json);
        const std::vector<GostRule> rules = checkGost(doc.design, doc.pictures);
        // A count other than seven stops the case before any per-rule check.
        ASSERT_EQ(rules.size(), 7u);
        for (const GostRule &rule : rules)
            EXPECT_EQ(rule.met, !c.fails || rule.id != *c.fails) << describeGostRule(rule).toStdString();
    }
}

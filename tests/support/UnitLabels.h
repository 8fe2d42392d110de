#pragma once
// Every value of a document in the unit its label names. One document is made twice from the
// same duty, searched once in SI and once in US units; each value is paired with the field that
// names its unit (or carries the unit in its own text, "500 mm"). Where the label names another
// unit in US units, the US value is the SI value converted by that unit's row of the unit table;
// where it names the same unit (kW, bar, dB(A)), the value is the same.

#include "ReportDocument.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Units.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace unitlabels {

/// A value field and the field naming its unit; the same name twice: the unit follows the
/// number in the value's own text.
struct Pair {
    const char* value;
    const char* label;
    /// This value's own allowance beyond the print rounding; below 0 the check's.
    double relative = -1;
};

/// The values of `fields` at position `row` of a result set: what names a unit and its rating
/// point.
inline QStringList rowKey(RecordSet& set, int row, const QStringList& fields) {
    QStringList key;
    set.move(row);
    for (const QString& field : fields)
        key << set.value(field).toString();
    return key;
}
/// The first position whose `fields` hold `key`; -1 when there is none. The other unit system's
/// search may order its rows otherwise (by a value rounded in its own units).
inline int rowWithKey(RecordSet& set, const QStringList& fields, const QStringList& key) {
    for (int row = 0; row < set.recordCount(); ++row)
        if (rowKey(set, row, fields) == key) return row;
    return -1;
}

/// The text of every field by name (the first field of a name), as the report filled it.
inline QMap<QString, QString> fields(ReportDocument& doc) {
    QMap<QString, QString> texts;
    const int current = doc.currentField();
    for (int id = doc.nextField(0); id != 0; id = doc.nextField(id)) {
        const QString name = doc.fieldName(id).value_or(QString());
        if (texts.contains(name)) continue;
        doc.setCurrentField(id);
        texts.insert(name, doc.fieldText());
    }
    if (current > 0) doc.setCurrentField(current);
    return texts;
}

struct Reading {
    double number = 0;
    double step = 1; ///< the last digit shown: the rounding of the text
    QString unit;    ///< what stands right behind the number
};

/// The first number of a text in the documents' German form ("1.234,5", "- 8,0", "+ 50"), after a
/// count ("2x 12,0", "2x28"), and the word behind it; none when the text holds no number. Digits
/// of a name ("E1 =") are no number.
inline std::optional<Reading> reading(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("(?<![A-Za-z\\d])(?:\\d+x\\s*)?(-)?\\s*(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?\\s*(["
                       "^\\s\\d:;,()]*)"),
        // A no-break space between a number and its unit is a blank as any other.
        QRegularExpression::UseUnicodePropertiesOption);
    const auto match = number.match(text);
    if (!match.hasMatch()) return std::nullopt;
    QString whole = match.captured(2);
    whole.remove(QLatin1Char('.'));
    const QString decimals = match.captured(3);
    Reading r;
    r.number = (whole + QLatin1Char('.') + (decimals.isEmpty() ? QStringLiteral("0") : decimals)).toDouble();
    if (!match.captured(1).isEmpty()) r.number = -r.number;
    r.step = std::pow(10.0, -double(decimals.size()));
    r.unit = match.captured(4);
    return r;
}

/// The unit a label names: the text in square brackets ("Qo [kW]"), else the label itself.
inline QString labelUnit(const QString& label) {
    const qsizetype open = label.indexOf(QLatin1Char('['));
    const qsizetype close = label.indexOf(QLatin1Char(']'), open + 1);
    if (open >= 0 && close > open) return label.mid(open + 1, close - open - 1).trimmed();
    return label.trimmed();
}

/// The unit ids whose SI text is `si` and whose US text is `us`.
inline std::vector<int16_t> unitsNamed(const UnitTable& table, const QString& si, const QString& us) {
    std::vector<int16_t> ids;
    for (int16_t id = 1; id < 64; ++id) {
        const UnitRow* a = table.find(1, id);
        const UnitRow* b = table.find(2, id);
        if (a != nullptr && b != nullptr && a->unitShortCut == si && b->unitShortCut == us) ids.push_back(id);
    }
    return ids;
}

/// Checks every pair: the US document's value is the SI one in the unit the US label names,
/// within the rounding of the two printed values. `relative`: how far the two searches' ratings
/// may lie apart beyond that; the same duty typed in either system rates the same point.
inline void expectValuesInTheirLabelsUnits(const QMap<QString, QString>& si, const QMap<QString, QString>& us,
                                           const std::vector<Pair>& pairs,
                                           std::shared_ptr<const UnitTable> table, double relative = 0) {
    ASSERT_TRUE(table);
    // Both documents describe the same unit.
    for (const char* name : {"Geraetebez", "Geraetename", "WArtikel-Nr"}) {
        const QString key = QLatin1String(name);
        if (si.contains(key) || us.contains(key)) {
            ASSERT_EQ(si.value(key).toStdString(), us.value(key).toStdString())
                << name << ": the two searches chose different units";
        }
    }
    Cls_Units units;
    units.init(table, 2, frimo::Separators{});
    for (const Pair& pair : pairs) {
        const QString name = QLatin1String(pair.value);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(si.contains(name) && us.contains(name)) << "no field " << pair.value;
        const auto a = reading(si[name]);
        const auto b = reading(us[name]);
        if (!a) {
            EXPECT_FALSE(b) << "US \"" << us[name].toStdString() << "\" where SI shows no number";
            continue;
        }
        ASSERT_TRUE(b) << "US \"" << us[name].toStdString() << "\" where SI shows \""
                       << si[name].toStdString() << "\"";
        const bool inline_ = QLatin1String(pair.label) == QLatin1String(pair.value);
        const QString siUnit = inline_ ? a->unit : labelUnit(si.value(QLatin1String(pair.label)));
        const QString usUnit = inline_ ? b->unit : labelUnit(us.value(QLatin1String(pair.label)));
        double expected = a->number;
        double factor = 1;
        if (siUnit != usUnit) {
            const auto ids = unitsNamed(*table, siUnit, usUnit);
            ASSERT_FALSE(ids.empty()) << "the label names " << siUnit.toStdString() << " in SI and "
                                      << usUnit.toStdString() << " in US units: no unit of the table";
            expected = units.calcNumber(ids.front(), 2, a->number).value_or(NAN);
            factor = std::abs(units.calcNumber(ids.front(), 2, a->number + 1).value_or(NAN) - expected);
        }
        const double allowance = pair.relative >= 0 ? pair.relative : relative;
        const double tolerance = allowance * std::abs(expected) + b->step / 2 + factor * a->step / 2 + 1e-9;
        EXPECT_NEAR(b->number, expected, tolerance)
            << "SI \"" << si[name].toStdString() << "\" [" << siUnit.toStdString() << "], US \""
            << us[name].toStdString() << "\" [" << usUnit.toStdString() << "]";
    }
}

} // namespace unitlabels

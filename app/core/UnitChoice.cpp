#include "core/UnitChoice.h"

#include "core/ResultSet.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/NumberFormat.h"

#include <algorithm>

#include <cmath>
#include <limits>

QVariant UnitChoice::value(const QString& field) const {
    if (!hasRow()) return {};
    for (int f = 0; f < rows.fields.size(); ++f)
        if (rows.fields[f].name.compare(field, Qt::CaseInsensitive) == 0)
            return rows.values[rows.chosen].value(f);
    return {};
}

RecordSet UnitChoice::shownRows(const Cls_Units& units) const {
    RecordSet shown;
    for (const RecordSet::Field& field : rows.fields)
        shown.appendField(field.name, field.type);
    const int16_t system = units.unitSystemId();
    const bool convert = system != 0 && system != Cls_Units::getSYSTEM_STANDARD_ID();
    for (QVector<QVariant> values : rows.values) {
        if (convert)
            for (int f = 0; f < values.size() && f < rows.unitIds.size(); ++f)
                if (rows.unitIds[f] > 0 && values[f].isValid() && !values[f].isNull())
                    values[f] = units.calcValue(rows.unitIds[f], system, values[f]);
        shown.appendLoadedRow(values);
    }
    shown.moveFirst();
    if (hasRow()) shown.moveToRowIndex(rows.chosen);
    return shown;
}

QVariant UnitChoice::siValue(const Cls_Units& units, int16_t unitId, int16_t shownIn, const QVariant& shown) {
    const int16_t si = Cls_Units::getSYSTEM_STANDARD_ID();
    if (unitId <= 0 || shownIn == 0 || shownIn == si || !shown.isValid() || shown.isNull()) return shown;
    // A text (a number in the user's form, or none) goes through the general conversion.
    if (shown.typeId() == QMetaType::QString) return units.calcValue(unitId, si, shown);
    bool ok = false;
    const double number = shown.toDouble(&ok);
    if (!ok) return shown;
    const std::optional<double> first = units.calcNumber(unitId, si, number);
    if (!first) return {};
    // The inverse formula may miss the rated SI value by a step or two of the last digit; the
    // neighbours are tried until the conversion gives the shown number back.
    const auto distance = [&](double candidate) {
        const std::optional<double> back = units.calcNumber(unitId, shownIn, candidate);
        return back ? std::abs(*back - number) : std::numeric_limits<double>::infinity();
    };
    double best = *first;
    double error = distance(best);
    for (int step = 0; step < 64 && error > 0; ++step) {
        const double up = std::nextafter(best, std::numeric_limits<double>::infinity());
        const double down = std::nextafter(best, -std::numeric_limits<double>::infinity());
        const double errorUp = distance(up);
        const double errorDown = distance(down);
        if (std::min(errorUp, errorDown) >= error) break;
        best = errorUp < errorDown ? up : down;
        error = std::min(errorUp, errorDown);
    }
    return best;
}

UnitChoice UnitChoice::ofRow(int16_t line, const RecordSet& rows, int record, Cls_ResultSet& set,
                             Cls_Envirement& envt) {
    UnitChoice choice;
    choice.line = line;
    const int typ = rows.fieldIndex(QStringLiteral("typ"));
    if (typ < 0 || record < 0 || record >= int(rows.rows().size())) return choice;
    choice.discountFactor = frimo::parseLocaleNumber(envt.RabattFaktor(), envt.separators());
    const QVariant designation = rows.rowValue(record, typ);
    choice.designation = designation.toString();
    // The unit's rows: its other fan speeds or operating modes, which the data sheets show too.
    std::vector<int> unitRows;
    for (int row : rows.visibleRows())
        if (rows.rowValue(row, typ) == designation) unitRows.push_back(row);
    if (std::find(unitRows.begin(), unitRows.end(), record) == unitRows.end())
        unitRows.insert(unitRows.begin(), record);
    QVector<int16_t> unitIds;
    set.getFldsUnitId(unitIds);
    const RecordSet& own = set.Items();
    const auto unitOf = [&](const QString& field) -> int16_t {
        const int index = own.fieldIndex(field);
        return index >= 0 ? unitIds.value(index, -1) : int16_t(-1);
    };
    Cls_Units units;
    units.init(envt);
    choice.rows = rowsInSI(rows, unitRows, record, unitOf, units, set.unitSystemId);
    const auto field = [&](const char* name) {
        const int index = rows.fieldIndex(QLatin1String(name));
        return index >= 0 ? rows.rowValue(record, index) : QVariant();
    };
    choice.speed = frimo::toInt16(field("drehzahl").toDouble()).value_or(0);
    const QVariant variant = field("SK_Var");
    choice.circuitVariant = variant.isNull() ? QString() : variant.toString();
    return choice;
}

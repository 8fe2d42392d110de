#include "core/model/Cls_Units.h"

#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"

#include <QLineEdit>
#include <QWidget>

#include <cmath>

namespace {

constexpr int16_t kSI = 1;

qint64 pairKey(int system, int unitId) {
    return (qint64(system) << 32) ^ qint64(uint32_t(unitId));
}

/// A field of the unit table by its name, else by its position.
int unitField(const RecordSet& rst, const char* name, int position) {
    const int byName = rst.fieldIndex(QString::fromLatin1(name));
    return byName >= 0 ? byName : position;
}

/// The unit id between two placeholder signs: blanks around, an optional sign, digits, within
/// 16 bits. Anything else is a named mark, not a unit.
std::optional<int16_t> placeholderUnitId(QStringView inside) {
    QStringView digits = inside.trimmed();
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+')) digits = digits.mid(1);
    if (digits.isEmpty() || digits.size() > 6) return std::nullopt;
    int id = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        id = id * 10 + (c.unicode() - u'0');
    }
    if (negative) id = -id;
    if (id < INT16_MIN || id > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(id);
}

} // namespace

// UnitTable -------------------------------------------------------------------------------

UnitTable::UnitTable() {
    m_direct.fill(-1);
}

UnitTable::UnitTable(const RecordSet& rst) : UnitTable() {
    if (rst.fieldCount() == 0) return;
    const int fSystem = unitField(rst, "unitSystemID", 0);
    const int fUnit = unitField(rst, "unitID", 1);
    const int fShort = unitField(rst, "unitShortCut", 2);
    const int fX = unitField(rst, "unitX", 3);
    const int fY = unitField(rst, "unitY", 4);
    const int fFormat = unitField(rst, "unitFormat", 5);
    const int fKind = unitField(rst, "unitFunctionID", 6);
    const int fields = rst.fieldCount();
    const auto at = [&](int row, int field) {
        return field < fields ? rst.rowValue(row, field) : QVariant();
    };
    for (int row : rst.visibleRows()) {
        UnitRow r;
        r.unitSystemID = at(row, fSystem).toInt();
        r.unitID = at(row, fUnit).toInt();
        r.unitShortCut = at(row, fShort).toString();
        r.unitX = at(row, fX).toDouble();
        r.unitY = at(row, fY).toDouble();
        r.unitFormat = at(row, fFormat).toString();
        r.unitFunctionID = at(row, fKind).toInt();
        add(std::move(r));
    }
}

void UnitTable::add(UnitRow row) {
    // The first row of a (system, unit) pair is the one that counts.
    if (find(row.unitSystemID, row.unitID) != nullptr) return;
    const int index = static_cast<int>(m_rows.size());
    const int system = row.unitSystemID;
    const int unit = row.unitID;
    m_rows.push_back(std::move(row));
    if (system >= 0 && system < kDirectSystems && unit >= 0 && unit < kDirectUnits)
        m_direct[static_cast<std::size_t>(system * kDirectUnits + unit)] = index;
    else
        m_other.insert(pairKey(system, unit), index);
}

const UnitRow* UnitTable::find(int system, int unitId) const {
    int index = -1;
    if (system >= 0 && system < kDirectSystems && unitId >= 0 && unitId < kDirectUnits)
        index = m_direct[static_cast<std::size_t>(system * kDirectUnits + unitId)];
    else
        index = m_other.value(pairKey(system, unitId), -1);
    return index < 0 ? nullptr : &m_rows[static_cast<std::size_t>(index)];
}

// Cls_Units -------------------------------------------------------------------------------

void Cls_Units::init(const Cls_Envirement& Envt) {
    init(Envt.getUnitTable(), Envt.getUnitSystemID(), Envt.separators());
}

void Cls_Units::init(std::shared_ptr<const UnitTable> table, int16_t unitSystemId,
                     const frimo::Separators& seps) {
    m_table = table ? std::move(table) : std::make_shared<const UnitTable>();
    m_unitSystemId = unitSystemId;
    m_seps = seps;
}

std::optional<double> Cls_Units::calcNumber(int16_t unitId, int16_t destUnitSystemId, double v) const {
    const UnitRow* row = m_table ? m_table->find(destUnitSystemId, unitId) : nullptr;
    // Without a row the value has no conversion: it stays as it is (never another unit's factor).
    if (row == nullptr) return v;
    const double x = row->unitX;
    const double y = row->unitY;
    double result = 0;
    const bool toSI = destUnitSystemId == kSI;
    switch (row->unitFunctionID) {
    case 1:
        result = toSI ? (v - y) / x : v * x + y;
        break;
    case 2:
        result = toSI ? x / (v - y) : x / v + y;
        break;
    default:
        return std::nullopt;
    }
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

QVariant Cls_Units::calcValue(int16_t unitId, int16_t destUnitSystemId, const QVariant& Value) const {
    if (!Value.isValid() || Value.isNull()) return {};
    std::optional<double> number;
    if (Value.typeId() == QMetaType::QString) {
        number = frimo::parseLocaleNumber(Value.toString(), m_seps);
        if (!number) return Value;
    } else {
        bool ok = false;
        const double d = Value.toDouble(&ok);
        if (!ok) return Value;
        number = d;
    }
    const auto result = calcNumber(unitId, destUnitSystemId, *number);
    return result ? QVariant(*result) : QVariant();
}

QVariant Cls_Units::valSI(int16_t unitId, const QVariant& Value) const {
    if (m_unitSystemId == kSI || m_unitSystemId == 0) return Value;
    return calcValue(unitId, kSI, Value);
}

void Cls_Units::setNewUnitValues(int16_t UnitSystemID, UnitInputPanel& obj) const {
    if (UnitSystemID != 1 && UnitSystemID != 2) return;
    QList<QLineEdit*> boxes;
    QList<int16_t> unitIds;
    obj.getCollUnitTfVal(boxes, unitIds);
    // Every value is read before any is written: a field that follows another as it changes
    // (the condenser's automatic hot gas follows its condensing temperature) would otherwise
    // be written in the new system and then converted once more.
    QList<std::optional<double>> converted;
    for (qsizetype k = 0; k < boxes.size() && k < unitIds.size(); ++k) {
        const auto value =
            boxes[k] != nullptr ? frimo::parseLocaleNumber(boxes[k]->text(), m_seps) : std::nullopt;
        converted << (value ? calcNumber(unitIds[k], UnitSystemID, *value) : std::nullopt);
    }
    for (qsizetype k = 0; k < converted.size(); ++k)
        if (converted[k]) boxes[k]->setText(frimo::formatFieldNumber(*converted[k], m_seps));
    QList<double*> aside;
    QList<int16_t> asideUnitIds;
    obj.getCollUnitAsideVal(aside, asideUnitIds);
    for (qsizetype k = 0; k < aside.size() && k < asideUnitIds.size(); ++k)
        if (aside[k] != nullptr)
            if (const auto value = calcNumber(asideUnitIds[k], UnitSystemID, *aside[k])) *aside[k] = *value;
    obj.CheckUserValueNumeric();
}

void Cls_Units::setNewUnitText(int16_t UnitSystemID, UnitLabelPanel& obj) const {
    obj.SpracheUmsetzen();
    for (QWidget* label : obj.getCollUnitLblTxt()) {
        if (label == nullptr) continue;
        const QVariant caption = label->property("text");
        if (caption.isValid()) label->setProperty("text", getNewUnitText(UnitSystemID, caption.toString()));
    }
}

QString Cls_Units::getNewUnitText(int16_t UnitSystemID, const QString& str) const {
    const QString& startSign = Cls_Definitions::S_UNIT_START;
    const QString& stopSign = Cls_Definitions::S_UNIT_STOP;
    QString text = str;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(startSign, from);
        if (start < 0) break;
        const qsizetype insideStart = start + startSign.size();
        const qsizetype stop = text.indexOf(stopSign, insideStart);
        // A lone sign, or two signs side by side: the rest stays as it is.
        if (stop < 0 || stop == insideStart) break;
        const auto unitId = placeholderUnitId(QStringView(text).mid(insideStart, stop - insideStart));
        if (!unitId) {
            from = stop + stopSign.size();
            continue;
        }
        const UnitRow* row = m_table ? m_table->find(UnitSystemID, *unitId) : nullptr;
        const QString unitText = row != nullptr ? row->unitShortCut : QString();
        text.replace(start, stop + stopSign.size() - start, unitText);
        from = start + unitText.size();
    }
    return text;
}

QString Cls_Units::getUnitFormat(int16_t UnitSystemID, int16_t unitId) const {
    const UnitRow* row = m_table ? m_table->find(UnitSystemID, unitId) : nullptr;
    return row != nullptr ? row->unitFormat : QString();
}

void Cls_Units::setNewUnitValuesPersis(UnitResultSet& objPersis) const {
    RecordSet& items = objPersis.Items();
    QVector<int16_t> unitIds;
    objPersis.getFldsUnitId(unitIds);
    const int fields = std::min<int>(items.fieldCount(), static_cast<int>(unitIds.size()));
    const std::vector<int> rows = items.visibleRows();
    for (int row : rows) {
        for (int j = 0; j < fields; ++j) {
            const int16_t unitId = unitIds[j];
            if (unitId <= 0) continue;
            const QVariant value = items.rowValue(row, j);
            if (!value.isValid() || value.isNull()) continue;
            const QVariant converted = calcValue(unitId, m_unitSystemId, value);
            if (converted == value) continue;
            if (!converted.isValid())
                qWarning("field %d: unit %d has no usable conversion into system %d", j, int(unitId),
                         int(m_unitSystemId));
            items.setRowValue(row, j, converted);
        }
    }
    items.moveFirst();
}

void Cls_Units::setNewUnitValuesPersisVerflData(UnitCircuitResultSet& objPersis) const {
    RecordSet& items = objPersis.Items();
    if (items.fieldCount() <= UnitCircuitResultSet::kVerfDatenOutIdField) return;
    const auto convertAll = [this](QVector<float>& values, int16_t unitId) {
        for (float& v : values) {
            const auto converted = calcNumber(unitId, m_unitSystemId, v);
            if (!converted)
                qWarning("unit %d has no usable conversion into system %d", int(unitId), int(m_unitSystemId));
            // An impossible conversion stores 0, as an empty single would.
            v = converted ? static_cast<float>(*converted) : 0.0f;
        }
    };
    const std::vector<int> rows = items.visibleRows();
    for (int row : rows) {
        const QVariant key = items.rowValue(row, UnitCircuitResultSet::kVerfDatenOutIdField);
        if (!key.isValid() || key.isNull()) continue;
        const auto recId = static_cast<int16_t>(key.toInt());
        QVector<float> capacities;
        objPersis.getQceff(recId, capacities);
        convertAll(capacities, kUnitCapacity);
        objPersis.setQceff(capacities, recId, true);
        QVector<float> temperatures;
        objPersis.getTceff(recId, temperatures);
        convertAll(temperatures, kUnitTemperature);
        objPersis.setTceff(temperatures, recId, true);
    }
    items.moveFirst();
}

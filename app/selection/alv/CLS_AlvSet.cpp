/*
 * Holds the condenser rows and, beside them, a vector of circuit records indexed by row number.
 * addItem converts a query row completely before appending it; the set and get methods work on the
 * circuit store alone. The two are joined only by the number in VerfDatenOutId, which addItem
 * leaves Null and takeRow rewrites when a row comes from another set. The field table is matched
 * by position to the Field enum, so both must change together. Most setters resize the store to
 * the row they are given, so rows have to be filled in ascending order.
 */
#include "selection/alv/CLS_AlvSet.h"

#include "core/model/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using T = RecordSet::FieldType;
using namespace frimo::cell;

// Unit ids: 1 temperature, 2 length in mm, 4 area, 6 volume flow, 8 capacity.
constexpr ResultField kAlvFields[CLS_AlvSet::kFieldCount] = {
    {"Typ", T::Text, -1},
    {"Leistung", T::Double, 8},
    {"TempEff", T::Double, 1},
    {"AnzMotor", T::Double, -1},
    {"Betriebsart", T::Text, -1},
    {"Lwa", T::Integer, -1},
    {"LPA", T::Double, -1},
    {"Preis", T::Double, -1},
    {"Lager", T::Text, -1},
    {"Drehzahl", T::Double, -1},
    {"A", T::Variant, 4},
    {"LuftStrom", T::Double, 6},
    {"QKorr", T::Variant, -1},
    {"VlKorr", T::Double, -1},
    {"X", T::Double, -1},
    {"tohein", T::Variant, 1},
    {"tohber", T::Double, 1},
    {"Zeich_Path", T::Text, -1},
    {"Height", T::Double, 2},
    {"Depth", T::Double, 2},
    {"Width", T::Double, 2},
    {"Bez_Id", T::Text, -1},
    {"VerfDatenOutId", T::Integer, -1},
    {"RR", T::Double, -1},
    {"BetriebsartHlp", T::Text, -1},
    {"BetriebsartHlpVar", T::Text, -1},
    {"temp_min", T::Double, 1},
    {"temp_max", T::Double, 1},
    {"Proko_LG1", T::Text, -1},
    {"Proko_LG2", T::Text, -1},
    {"Proko_LG3", T::Text, -1},
    {"Proko_LG5", T::Text, -1},
    {"Proko_LAGER", T::Text, -1},
    {"RL", T::Double, -1},
    {"Rohrsystem", T::Double, -1},
    {"PV1", T::Double, -1},
    {"PV2", T::Double, -1},
    {"EEC", T::Integer, -1},
    {"PED_Class", T::Integer, -1},
    {"Fgrp", T::Integer, -1},
};
// Code that knows only the UnitCircuitResultSet interface finds the key by this position; moving
// the field breaks the build instead of the lookup.
static_assert(CLS_AlvSet::VerfDatenOutId == UnitCircuitResultSet::kVerfDatenOutIdField);

/// A stock text, or Null for one that says "no".
QVariant stockText(const QVariant& v) {
    // Only the beginning counts, so a longer text such as "Nein, auf Anfrage" also becomes Null.
    if (noValue(v)) return {};
    const QString t = v.toString();
    return t.startsWith(QLatin1String("nein"), Qt::CaseInsensitive) ? QVariant() : QVariant(t);
}

// The size is checked before the first write, so an oversized vector leaves the record's values
// alone. A shorter one overwrites only its own entries: with three values, circuits 4 to 8 keep
// what they held.
template <typename T, typename U, std::size_t N> void copyIn(std::array<T, N>& to, const QVector<U>& from) {
    if (from.size() > static_cast<int>(N)) throw std::out_of_range("more circuits than a record holds");
    for (int i = 0; i < from.size(); ++i)
        to[static_cast<std::size_t>(i)] = static_cast<T>(from[i]);
}

// The caller's vector always ends with eight entries, whatever size it had; unused circuits appear
// with their stored value, 0 in a new record.
template <typename T, typename U, std::size_t N> void copyOut(const std::array<T, N>& from, QVector<U>& to) {
    to.resize(static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i)
        to[static_cast<int>(i)] = static_cast<U>(from[i]);
}

// Circuits count from 1 and the arrays from 0, so circuit 8 is entry 7. The check matters because
// std::array's operator[] has none.
std::size_t circuitIndex(int16_t KreisId) {
    if (KreisId < 1 || KreisId > CLS_AlvSet::kCircuits)
        throw std::out_of_range("circuit number outside 1 to 8");
    return static_cast<std::size_t>(KreisId - 1);
}

// Halves go to the even neighbour: 22.5 gives 22 and 23.5 gives 24.
int16_t roundedSize(float size) {
    const auto v = frimo::toInt16(static_cast<double>(size));
    if (!v) throw std::out_of_range("connection size outside the 16-bit range");
    return *v;
}

} // namespace

CLS_AlvSet::CLS_AlvSet() : SchemaResultSet(kAlvFields) {}

void CLS_AlvSet::addItem(const AlvItem& it) {
    // Converted before the row is appended, so that a value that is no number leaves no row.
    QVariant v[kFieldCount];
    // The array is indexed by the Field enum, so the order of these assignments is free. TempEff,
    // LPA, tohein, tohber, VerfDatenOutId, EEC, PED_Class and Fgrp are not set here and stay Null
    // in the new row.
    v[Typ] = toText(it.typ);
    v[Leistung] = toNumber(it.Leistung);
    v[X] = toNumber(it.d_X);
    v[LuftStrom] = toNumber(it.LuftStrom);
    v[AnzMotor] = toInt16(it.AnzMotor);
    v[Betriebsart] = toText(it.ArtBetrieb);
    v[BetriebsartHlp] = toText(it.ArtBetriebHlp);
    v[BetriebsartHlpVar] = toText(it.ArtBetriebHlpVar);
    v[Drehzahl] = toNumber(it.dreh);
    v[PV1] = toNumber(it.PV1);
    v[PV2] = toNumber(it.PV2);
    v[Lwa] = toInt16(it.LWA);
    v[Preis] = toNumber(it.preis);
    v[Lager] = stockText(it.lager);
    v[VlKorr] = toNumber(it.VlKorr);
    v[QKorr] = toNumber(it.Qkorr);
    v[Zeich_Path] = toText(it.s_Zeich_Path);
    v[Height] = toNumber(it.d_height);
    v[Depth] = toNumber(it.d_Depth);
    v[Width] = toNumber(it.d_Width);
    v[Bez_Id] = toText(it.s_BezId);
    v[A] = toNumber(it.d_A);
    v[RR] = toNumber(it.RR);
    v[temp_min] = toNumber(it.tMin);
    v[temp_max] = toNumber(it.tMax);
    // The cost columns are Text fields, hence costText where other figures use toNumber.
    v[Proko_LG1] = costText(it.sProko_LG1);
    v[Proko_LG2] = costText(it.sProko_LG2);
    v[Proko_LG3] = costText(it.sProko_LG3);
    v[Proko_LG5] = costText(it.sProko_LG5);
    v[Proko_LAGER] = costText(it.sProKo_LAGER);
    v[RL] = toNumber(it.RL);
    v[Rohrsystem] = toNumber(it.Rohrsystem);
    RecordSet& r = m_items;
    r.addNew();
    // Entries without a value are skipped, which leaves the field Null rather than storing an
    // empty value.
    for (int i = 0; i < kFieldCount; ++i)
        if (!noValue(v[i])) r.setValue(i, v[i]);
    r.update();
}

AlvItem CLS_AlvSet::placeholder() {
    // Touches no set; the item must still go through addItem to become a row.
    AlvItem it;
    const QVariant noCost = QStringLiteral("0");
    it.sProko_LG1 = it.sProko_LG2 = it.sProko_LG3 = it.sProko_LG5 = it.sProKo_LAGER = noCost;
    return it;
}

bool CLS_AlvSet::takeRow(int row, const SchemaResultSet& from, int fromRow) {
    // The base class copies the cells first, so the key read below is still the number used in the
    // source's store.
    if (!SchemaResultSet::takeRow(row, from, fromRow)) return false;
    const auto* other = dynamic_cast<const CLS_AlvSet*>(&from);
    const QVariant key = m_items.rowValue(row, VerfDatenOutId);
    bool ok = false;
    const int id = key.toInt(&ok);
    // Slot 0 is never handed out because row numbers start at 1: an empty store gives 1, a store
    // of four records (0 to 3) gives 4.
    const std::size_t own = std::max<std::size_t>(m_circuits.size(), 1);
    // Covers a source of another type, a missing or unusable key, and a store whose next number
    // would reach the int16_t maximum. The row itself is still taken, just without circuit data.
    if (other == nullptr || key.isNull() || !ok || id < 1 || id >= other->circuitRecordCount() ||
        own >= std::size_t(std::numeric_limits<int16_t>::max())) {
        // A key into the other set's store would name a record of this one.
        m_items.setRowValue(row, VerfDatenOutId, QVariant());
        return true;
    }
    // Grown before the source record is looked up by index, so the copy also works when both sets
    // are the same object and the vector has moved. The record the target row named before stays
    // in the store.
    m_circuits.resize(own + 1);
    m_circuits[own] = other->m_circuits[std::size_t(id)];
    m_items.setRowValue(row, VerfDatenOutId, int(own));
    return true;
}

void CLS_AlvSet::redim(int16_t recId) {
    if (recId < 0) throw std::out_of_range("negative row number");
    // This also shrinks: with rows up to 5 stored, a call for row 2 discards 3 to 5. Calling again
    // for the same row keeps its values, so the setters for one row can follow each other.
    m_circuits.resize(static_cast<std::size_t>(recId) + 1);
}

// The reference is valid only until the store is next resized.
CLS_AlvSet::CircuitRecord& CLS_AlvSet::record(int16_t recId) {
    if (recId < 0 || static_cast<std::size_t>(recId) >= m_circuits.size())
        throw std::out_of_range("row number outside the circuit records");
    return m_circuits[static_cast<std::size_t>(recId)];
}

const CLS_AlvSet::CircuitRecord& CLS_AlvSet::record(int16_t recId) const {
    // Shares the bounds check with the other overload; the cast is possible because that one
    // modifies nothing itself.
    return const_cast<CLS_AlvSet*>(this)->record(recId);
}

void CLS_AlvSet::setTceff(const QVector<float>& a_tceff, int16_t recId, bool noRedim) {
    // Rows below 1 are ignored before the store is touched. With noRedim the row must already
    // exist, otherwise record throws.
    if (recId < 1) return;
    if (!noRedim) redim(recId);
    copyIn(record(recId).Tceff, a_tceff);
}

void CLS_AlvSet::getTceff(int16_t recId, QVector<float>& a_tceff) {
    // The caller's vector stays unchanged in this case, so it may still hold the values of an
    // earlier call.
    if (recId < 1) return;
    copyOut(record(recId).Tceff, a_tceff);
}

void CLS_AlvSet::setQceff(const QVector<float>& a_qceff, int16_t recId, bool noRedim) {
    // Unlike setTceff, the resize comes before the row check: row 0 without noRedim cuts the store
    // to a single record and then stores nothing.
    if (!noRedim && recId >= 0) redim(recId);
    if (recId < 1) return;
    copyIn(record(recId).Qceff, a_qceff);
}

void CLS_AlvSet::getQceff(int16_t recId, QVector<float>& a_qceff) {
    if (recId < 1) return;
    copyOut(record(recId).Qceff, a_qceff);
}

void CLS_AlvSet::setStraenge(const QVector<int16_t>& a, int16_t recId) {
    // There is no noRedim choice here, so higher rows are always dropped; a negative row throws
    // instead of being ignored.
    redim(recId);
    copyIn(record(recId).Straenge, a);
}
void CLS_AlvSet::getStraenge(int16_t recId, QVector<int16_t>& a) const {
    // Row 0 is not filtered out as in getTceff: it is read if the store has it, and throws if the
    // store is empty.
    copyOut(record(recId).Straenge, a);
}
void CLS_AlvSet::setAusg(const QVector<float>& a, int16_t recId) {
    redim(recId);
    copyIn(record(recId).Ausg, a);
}
void CLS_AlvSet::getAusg(int16_t recId, QVector<float>& a) const {
    copyOut(record(recId).Ausg, a);
}
void CLS_AlvSet::setAusgAnz(const QVector<int16_t>& a, int16_t recId) {
    redim(recId);
    copyIn(record(recId).AusgAnz, a);
}
void CLS_AlvSet::getAusgAnz(int16_t recId, QVector<float>& a) const {
    // The counts are stored as int16_t and widened to float for the caller's vector.
    copyOut(record(recId).AusgAnz, a);
}
void CLS_AlvSet::setEing(const QVector<float>& a, int16_t recId) {
    redim(recId);
    copyIn(record(recId).Eing, a);
}
void CLS_AlvSet::getEing(int16_t recId, QVector<float>& a) const {
    copyOut(record(recId).Eing, a);
}
void CLS_AlvSet::setEingAnz(const QVector<int16_t>& a, int16_t recId) {
    redim(recId);
    copyIn(record(recId).EingAnz, a);
}
void CLS_AlvSet::getEingAnz(int16_t recId, QVector<float>& a) const {
    copyOut(record(recId).EingAnz, a);
}

void CLS_AlvSet::setCollAnz(const QVector<int16_t>& a, int16_t recId) {
    redim(recId);
    copyIn(record(recId).CollAnz, a);
}

double CLS_AlvSet::getQceffKreis(int16_t recId, int16_t KreisId) const {
    // The stored float is widened to double, so 12.3 comes back as about 12.3000002; compare with
    // a tolerance.
    return record(recId).Qceff[circuitIndex(KreisId)];
}
double CLS_AlvSet::getTceffKreis(int16_t recId, int16_t KreisId) const {
    return record(recId).Tceff[circuitIndex(KreisId)];
}
int16_t CLS_AlvSet::getStraengeKreis(int16_t recId, int16_t KreisId) const {
    return record(recId).Straenge[circuitIndex(KreisId)];
}
int16_t CLS_AlvSet::getAusgKreis(int16_t recId, int16_t KreisId) const {
    // Rounds only the returned value; getAusg still delivers the size with its fraction.
    return roundedSize(record(recId).Ausg[circuitIndex(KreisId)]);
}
int16_t CLS_AlvSet::getEingKreis(int16_t recId, int16_t KreisId) const {
    return roundedSize(record(recId).Eing[circuitIndex(KreisId)]);
}
int16_t CLS_AlvSet::getAusgAnzKreis(int16_t recId, int16_t KreisId) const {
    return record(recId).AusgAnz[circuitIndex(KreisId)];
}
int16_t CLS_AlvSet::getEingAnzKreis(int16_t recId, int16_t KreisId) const {
    return record(recId).EingAnz[circuitIndex(KreisId)];
}
int16_t CLS_AlvSet::getCollAnzKreis(int16_t recId, int16_t KreisId) const {
    return record(recId).CollAnz[circuitIndex(KreisId)];
}

#pragma once
// The condenser result set: one row per catalogue unit and fan-speed step, 40 fields in a fixed
// order that the grid's columns, the unit conversion and every reader by position follow; beside
// the rows a store of circuit records (strands, effective capacity and condensing temperature,
// inlet and outlet sizes and counts of up to eight circuits) that a row reaches through its
// VerfDatenOutId. The set has no trailing empty record: addItem appends and saves one row.

#include "core/model/Cls_Units.h"
#include "selection/common/SchemaResultSet.h"

#include <QVariant>
#include <QVector>

#include <array>
#include <vector>

/// The values of one row as the condenser query hands them to addItem. Numbers may come as
/// numbers or as texts in the user's number format; an invalid QVariant (a database NULL) leaves
/// its field Null.
struct AlvItem {
    QVariant typ, Leistung, d_X, LuftStrom, AnzMotor, ArtBetrieb, dreh, LWA, preis;
    /// Air-volume factor of the fan-speed step; none for the plain fan.
    QVariant VlKorr;
    /// Capacity factor of the fan-speed step.
    QVariant Qkorr;
    QVariant s_Zeich_Path, d_height, d_Depth, d_Width, s_BezId, d_A, RR, ArtBetriebHlp, ArtBetriebHlpVar;
    /// Stock text; one beginning with "nein" is no stock.
    QVariant lager;
    QVariant tMin, tMax;
    /// Cost figures: a number, or a text in the user's number format; an empty text: none.
    QVariant sProko_LG1, sProko_LG2, sProko_LG3, sProko_LG5, sProKo_LAGER;
    QVariant RL, Rohrsystem, PV1, PV2;
};

class CLS_AlvSet : public SchemaResultSet, public UnitCircuitResultSet {
public:
    static constexpr int kFieldCount = 40;
    static constexpr int kCircuits = 8;

    /// Field numbers, in the record's order.
    enum Field : int {
        Typ,
        Leistung,
        TempEff,
        AnzMotor,
        Betriebsart,
        Lwa,
        LPA,
        Preis,
        Lager,
        Drehzahl,
        A,
        LuftStrom,
        QKorr,
        VlKorr,
        X,
        tohein,
        tohber,
        Zeich_Path,
        Height,
        Depth,
        Width,
        Bez_Id,
        VerfDatenOutId,
        RR,
        BetriebsartHlp,
        BetriebsartHlpVar,
        temp_min,
        temp_max,
        Proko_LG1,
        Proko_LG2,
        Proko_LG3,
        Proko_LG5,
        Proko_LAGER,
        RL,
        Rohrsystem,
        PV1,
        PV2,
        EEC,
        PED_Class,
        Fgrp,
    };

    CLS_AlvSet();

    RecordSet& Items() override { return m_items; }
    const RecordSet& Items() const { return m_items; }
    void getFldsUnitId(QVector<int16_t>& FldsUnId) override { SchemaResultSet::getFldsUnitId(FldsUnId); }
    UnitCircuitResultSet* circuitData() override { return this; }
    bool hasTrailingEmptyRecord() const override { return false; }

    /// Appends one row and saves it. A stock text beginning with "nein" (any case) leaves Lager
    /// Null. Throws RecordSetError when a value cannot be converted; no row is left then.
    void addItem(const AlvItem& item);
    /// The row of a query without records: no values, the costs "0".
    static AlvItem placeholder();

    // Circuit records: row numbers from 1, circuits 1 to 8 (entry k − 1). A row number outside
    // the store or a circuit outside 1 to 8 throws std::out_of_range.
    void setTceff(const QVector<float>& a_tceff, int16_t recId, bool noRedim) override;
    void getTceff(int16_t recId, QVector<float>& a_tceff) override;
    void setQceff(const QVector<float>& a_qceff, int16_t recId, bool noRedim) override;
    void getQceff(int16_t recId, QVector<float>& a_qceff) override;
    void setStraenge(const QVector<int16_t>& a_Straenge, int16_t recId) override;
    void getStraenge(int16_t recId, QVector<int16_t>& a_Straenge) const;
    void setAusg(const QVector<float>& a_Ausg, int16_t recId) override;
    void getAusg(int16_t recId, QVector<float>& a_Ausg) const;
    void setAusgAnz(const QVector<int16_t>& a_AusgAnz, int16_t recId) override;
    void getAusgAnz(int16_t recId, QVector<float>& a_AusgAnz) const;
    void setEing(const QVector<float>& a_Eing, int16_t recId) override;
    void getEing(int16_t recId, QVector<float>& a_Eing) const;
    void setEingAnz(const QVector<int16_t>& a_EingAnz, int16_t recId) override;
    void getEingAnz(int16_t recId, QVector<float>& a_EingAnz) const;
    void setCollAnz(const QVector<int16_t>& a_CollAnz, int16_t recId) override;

    double getQceffKreis(int16_t recId, int16_t KreisId) const;
    double getTceffKreis(int16_t recId, int16_t KreisId) const;
    int16_t getStraengeKreis(int16_t recId, int16_t KreisId) const;
    /// Connection sizes rounded to whole numbers, halves to even.
    int16_t getAusgKreis(int16_t recId, int16_t KreisId) const;
    int16_t getEingKreis(int16_t recId, int16_t KreisId) const;
    int16_t getAusgAnzKreis(int16_t recId, int16_t KreisId) const;
    int16_t getEingAnzKreis(int16_t recId, int16_t KreisId) const;
    /// Collector count of the inlet of one circuit; above 1 the circuit is split in the unit.
    int16_t getCollAnzKreis(int16_t recId, int16_t KreisId) const;

    /// The row with its circuit record: the record of `fromRow` is appended to this set's store
    /// and the row's VerfDatenOutId names it, so no other row's record changes.
    bool takeRow(int row, const SchemaResultSet& from, int fromRow) override;

    /// Number of circuit records (rows 0 to the last set).
    int circuitRecordCount() const { return static_cast<int>(m_circuits.size()); }

private:
    struct CircuitRecord {
        std::array<int16_t, kCircuits> Straenge{};
        std::array<float, kCircuits> Qceff{};
        std::array<float, kCircuits> Tceff{};
        std::array<float, kCircuits> Eing{};
        std::array<float, kCircuits> Ausg{};
        std::array<int16_t, kCircuits> EingAnz{};
        std::array<int16_t, kCircuits> AusgAnz{};
        std::array<int16_t, kCircuits> CollAnz{};
    };
    /// Sizes the store to the rows 0 to recId, keeping what exists and dropping the rest.
    void redim(int16_t recId);
    CircuitRecord& record(int16_t recId);
    const CircuitRecord& record(int16_t recId) const;

    std::vector<CircuitRecord> m_circuits;
};

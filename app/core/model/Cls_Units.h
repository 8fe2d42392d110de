#pragma once
// The unit system: values between SI (system 1, the standard) and US (system 2), unit texts in
// place of the placeholders "#<unit id>#" of texts and captions, and the display format of a
// unit. Everything is driven by the rows of the product database's unit table, indexed once by
// (system, unit) when the settings object receives them: result sets convert every field of
// every row, so a look-up must not walk the table.

#include "core/model/NumberFormat.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Cls_Envirement;
class QLineEdit;
class QWidget;
class RecordSet;

/// One row of the unit table. X, Y and the kind describe the conversion from SI to US; both
/// systems' rows of a unit carry them.
struct UnitRow {
    int32_t unitSystemID = 0;
    int32_t unitID = 0;
    QString unitShortCut;
    double unitX = 0;
    double unitY = 0;
    QString unitFormat;
    /// 1 linear (v * X + Y), 2 reciprocal (X / v + Y).
    int32_t unitFunctionID = 0;
};

/// The unit rows indexed by (system, unit id); the first row of a pair wins.
class UnitTable {
public:
    UnitTable();
    /// Reads the fields unitSystemID, unitID, unitShortCut, unitX, unitY, unitFormat,
    /// unitFunctionID by name, or by position 0 to 6 where a set names them otherwise.
    explicit UnitTable(const RecordSet& rst);

    const UnitRow* find(int system, int unitId) const;
    int rowCount() const { return static_cast<int>(m_rows.size()); }

private:
    void add(UnitRow row);

    static constexpr int kDirectSystems = 4;
    static constexpr int kDirectUnits = 64;
    std::vector<UnitRow> m_rows;
    std::array<int, kDirectSystems * kDirectUnits> m_direct;
    QHash<qint64, int> m_other;
};

// What the conversions need of the objects they are handed -------------------------------------

/// An input panel whose text boxes hold numbers with units.
class UnitInputPanel {
public:
    virtual ~UnitInputPanel() = default;
    /// Its unit text boxes and, position by position, their unit ids.
    virtual void getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) = 0;
    /// Entries it keeps aside from its boxes (what one box held in another mode), in the units
    /// shown, with their unit ids: converted together with the boxes.
    virtual void getCollUnitAsideVal(QList<double*>& values, QList<int16_t>& unitIds) {
        (void)values;
        (void)unitIds;
    }
    /// Re-checks and formats its fields; false when one does not hold a number.
    virtual bool CheckUserValueNumeric() = 0;
};

/// A panel whose captions carry unit placeholders.
class UnitLabelPanel {
public:
    virtual ~UnitLabelPanel() = default;
    /// Rewrites every caption in the controller's current language (placeholders included).
    virtual void SpracheUmsetzen() = 0;
    /// The labels (or buttons) whose captions carry unit texts; empty when it has none.
    virtual QList<QWidget*> getCollUnitLblTxt() = 0;
};

/// A result set of a product line.
class UnitResultSet {
public:
    virtual ~UnitResultSet() = default;
    virtual RecordSet& Items() = 0;
    /// The unit id of every field by position from 0; -1 (or any id not above 0) for none.
    virtual void getFldsUnitId(QVector<int16_t>& FldsUnId) = 0;
};

/// The condenser result set, with the per-circuit capacities and temperatures of each row.
class UnitCircuitResultSet : public UnitResultSet {
public:
    /// Position of the key of a row's per-circuit data (`VerfDatenOutId`).
    static constexpr int kVerfDatenOutIdField = 22;
    virtual void getQceff(int16_t recId, QVector<float>& a_qceff) = 0;
    virtual void getTceff(int16_t recId, QVector<float>& a_tceff) = 0;
    virtual void setQceff(const QVector<float>& a_qceff, int16_t recId, bool noRedim) = 0;
    virtual void setTceff(const QVector<float>& a_tceff, int16_t recId, bool noRedim) = 0;
    /// The other per-circuit values the condenser rating stores under a row index (from 1):
    /// strands, outlet and inlet sizes and counts of circuits 1 to 8. Each sizes the table to
    /// rows 1 to recId first, keeping its content.
    virtual void setStraenge(const QVector<int16_t>& values, int16_t recId) { (void)values, (void)recId; }
    virtual void setAusg(const QVector<float>& values, int16_t recId) { (void)values, (void)recId; }
    virtual void setAusgAnz(const QVector<int16_t>& values, int16_t recId) { (void)values, (void)recId; }
    virtual void setEing(const QVector<float>& values, int16_t recId) { (void)values, (void)recId; }
    virtual void setEingAnz(const QVector<int16_t>& values, int16_t recId) { (void)values, (void)recId; }
    /// The collector (header) counts of the inlets: the chosen row's own, so a document marks
    /// separate circuits of that unit and not of the unit rated last.
    virtual void setCollAnz(const QVector<int16_t>& values, int16_t recId) { (void)values, (void)recId; }
};

class Cls_Units {
public:
    static constexpr int16_t kUnitTemperature = 1;
    static constexpr int16_t kUnitCapacity = 8;
    static constexpr int16_t kUnitLengthMetres = 3;

    /// Takes the indexed unit rows, the current unit system and the separators of the user's
    /// number texts from the settings object.
    void init(const Cls_Envirement& Envt);
    /// The same from given parts (tools and tests).
    void init(std::shared_ptr<const UnitTable> table, int16_t unitSystemId, const frimo::Separators& seps);

    /// `Value` converted into `destUnitSystemId` (1 reads the system-1 row and inverts the
    /// formula; any other destination reads its own row and applies it). A number or a
    /// numeric text gives a double; Null stays Null; a non-numeric text comes back as it is.
    /// No row for (destination, unit): the value comes back unchanged. A kind other than 1
    /// or 2, or a result that is not a finite number (division by zero), gives Null.
    QVariant calcValue(int16_t unitId, int16_t destUnitSystemId, const QVariant& Value) const;
    /// The number form of calcValue: the value itself when there is no row; no value for an
    /// unknown kind or a non-finite result.
    std::optional<double> calcNumber(int16_t unitId, int16_t destUnitSystemId, double value) const;
    /// `Value` from the current system back into SI; unchanged under SI (or while no system
    /// has been chosen).
    QVariant valSI(int16_t unitId, const QVariant& Value) const;

    /// Converts the panel's unit text boxes from the other system into `UnitSystemID`, then
    /// has the panel check its fields. Call it only when the system has changed: the boxes
    /// are taken to hold values of the other system. Blank or non-numeric boxes stay as they
    /// are (the check shows them). Does nothing for a system other than 1 and 2.
    void setNewUnitValues(int16_t UnitSystemID, UnitInputPanel& obj) const;
    /// Has the panel rewrite its captions, then replaces the placeholders of its unit labels.
    void setNewUnitText(int16_t UnitSystemID, UnitLabelPanel& obj) const;
    /// `str` with its unit placeholders replaced by the unit texts of `UnitSystemID` (an empty
    /// text for a unit without a row). A lone "#" or "##" ends the replacement and leaves the
    /// rest as it is; a mark whose inside is not a number ("#PED_CLASS#") is left for its reader.
    QString getNewUnitText(int16_t UnitSystemID, const QString& str) const;
    /// The display format of the unit in the system; empty when there is no row.
    QString getUnitFormat(int16_t UnitSystemID, int16_t unitId) const;
    static int16_t getSYSTEM_STANDARD_ID() { return 1; }

    /// Converts every non-null field with a unit of every row into the current system and
    /// goes back to the first row. A field whose conversion fails becomes Null; a row-less
    /// set passes unchanged.
    void setNewUnitValuesPersis(UnitResultSet& objPersis) const;
    /// Converts the per-circuit capacities (unit 8) and temperatures (unit 1) of every row
    /// that has per-circuit data into the current system.
    void setNewUnitValuesPersisVerflData(UnitCircuitResultSet& objPersis) const;

    int16_t unitSystemId() const { return m_unitSystemId; }

private:
    std::shared_ptr<const UnitTable> m_table;
    int16_t m_unitSystemId = 0;
    frimo::Separators m_seps;
};

#pragma once
// Cls_DAO_VarZubLv: reads what the condenser and dry-cooler accessories dialog offers for one
// unit from the product database into the accessory model, in this order: the unit's price
// line, the accessories of the unit's accessory row, the general accessories, the fan variants
// and the corrosion-protection variants; then hands the model to the dialog. Read only; every
// value is a bound parameter.

#include "core/model/NumberFormat.h"

#include <QSqlDatabase>
#include <QString>

#include <cstdint>

class Cls_VarZubSetLv;
class ColumnModel;
class QueryText;
class RecordSet;

class Cls_DAO_VarZubLv {
public:
    /// `db`: the product database; an invalid connection means the facade's.
    explicit Cls_DAO_VarZubLv(QSqlDatabase db = {});

    /// Separators of the user's locale: prices and cost prices are written with them.
    frimo::Separators Separators = frimo::Separators::system();
    /// Refrigerant circuits of the condenser the accessories are for: its receivers follow them.
    int16_t Kreislaeufe = 1;

    /// Fills the model for the unit `gBez` (with the fans the accessory rules read) and ends with
    /// its showVarZubLv(GeraetTyp). Throws
    /// VarZubError when the unit or its price is not in the catalogue, SqlError when a
    /// statement fails: the model is then incomplete and the dialog must not be shown.
    void GetVarZubLv(Cls_VarZubSetLv& VarZubSetLv, ColumnModel* ViewAdapt, double d_PreisFaktorAll,
                     int16_t langId, const QString& gBez, const QString& gBetrArt, const QString& VarBetrArt,
                     int16_t GeraetTyp);

    // The statements, for the tests that read them.
    static QueryText getSqlGeraet(const QString& gBez);
    static QueryText getSqlZubGeraet(const QString& gBez);
    static QueryText getSqlZubAllgemein(int16_t langId);
    /// The unit's fans, its standard fan (designation 1) and those of its fan variants: count,
    /// supply, rated currents and operating mode.
    static QueryText getSqlMotoren(const QString& gBez);
    static QueryText getSqlVariante(const Cls_VarZubSetLv& set, int16_t theme, const QString& gBez,
                                    const QString& gBetrArt, const QString& VarBetrArt, int16_t langId);
    /// The price query of every article number of the accessory row; an empty text when the row
    /// names none (no valid IN list can be built then).
    static QueryText getSqlPreise(const RecordSet& zub, const Cls_VarZubSetLv& set);

private:
    QSqlDatabase database() const;
    void leereDialog(Cls_VarZubSetLv& set) const;
    void leseGeraet(const QueryText& sql, Cls_VarZubSetLv& set, double factor, const QString& gBez) const;
    void leseZubGeraet(const QueryText& sql, Cls_VarZubSetLv& set, ColumnModel* adapter, double factor) const;
    void setzeZubPreis(Cls_VarZubSetLv& set, int16_t theme, int16_t value, double factor, double quantity,
                       const QString& artnr, RecordSet& prices) const;
    void leseZubAllgemein(const QueryText& sql, double factor, Cls_VarZubSetLv& set) const;
    void leseVariante(const QueryText& sql, int16_t theme, double factor, Cls_VarZubSetLv& set) const;
    void leseMotoren(const QueryText& sql, Cls_VarZubSetLv& set) const;
    QString zahl(double value) const;

    QSqlDatabase m_db;
};

#pragma once
// Cls_DAO_VarZub: reads everything the air-cooler variants dialog shows for one chosen air
// cooler from the product database into its one Cls_VarZubSet: the unit (with its brine or
// pump variant), the variant lists and general accessories of control indexes 0 to 4, and
// the accessories of the unit's housing for control indexes 5 to 19. Read only; every value
// goes into the statements as a bound parameter.

#include "core/model/NumberFormat.h"
#include "selection/variants/Cls_VarZubSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

class Cls_Persistent;
class QueryText;
class RecordSet;

/// A variant query that could not be completed: the text id of the user's message (with "%1"
/// for the detail) and the detail (the unit, the value that is wrong).
class VarZubError : public std::runtime_error {
public:
    VarZubError(int16_t textId, const QString& detail)
        : std::runtime_error(("variant query: " + QString::number(textId) + " " + detail).toStdString()),
          m_textId(textId), m_detail(detail) {}
    int16_t textId() const { return m_textId; }
    QString detail() const { return m_detail; }

    /// Text ids of the messages.
    static constexpr int16_t I_MsgPreisfaktor = 3991; ///< price factor is no number
    static constexpr int16_t I_MsgGeraetFehlt = 3992; ///< unit or variant not in the catalogue
    static constexpr int16_t I_MsgKatalogWert = 3993; ///< a value the dialog needs is missing

private:
    int16_t m_textId;
    QString m_detail;
};

class Cls_DAO_VarZub {
public:
    /// `db`: the product database; an invalid connection means the facade's (g_ConnProdukt).
    explicit Cls_DAO_VarZub(QSqlDatabase db = {});

    /// The database facade: gives the language id of the running query (German without one).
    Cls_Persistent* AppPersistent = nullptr;
    /// Separators of the user's locale: for the price factor text, the unit price text and the
    /// cost texts.
    frimo::Separators Separators = frimo::Separators::system();

    /// Fills the set for one unit and returns it. `s_Select` is the price factor text,
    /// `s_From` and `s_Where` are not used, `s_GeraetBez` the unit designation, `i_ActView`
    /// the device type, `s_Artnr_Var` the chosen brine or pump variant. Throws VarZubError when
    /// the price factor is no number, the unit (or its variant) is not in the catalogue, or a
    /// value the dialog needs is missing; SqlError when a statement fails.
    Cls_VarZubSet& GetDataVarZub(const QString& s_Select, const QString& s_From, const QString& s_Where,
                                 const QString& s_GeraetBez, int16_t i_ActView, const QString& s_Artnr_Var);

    Cls_VarZubSet& VarZubSet() { return *m_set; }

    /// The eleven per-control lists of the housing's accessories, each indexed by control
    /// index 5 to 19 and holding one position per accessory column of that control.
    struct ZubListen {
        static constexpr int kFirst = 5;
        static constexpr int kLast = 19;
        using PerControl = std::array<QVector<QVariant>, kLast - kFirst + 1>;
        PerControl BezId, Anz, Text, Artnr, Preis, Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_Lager,
            Kennzeichen;
        QVector<QVariant>& at(PerControl& list, int control) { return list[std::size_t(control - kFirst)]; }
    };

private:
    QSqlDatabase database() const;
    int16_t languageId() const;
    QueryText GetSqlVarianten(int i) const;
    void VariantenLesen(RecordSet& rst, int i, CtrArrays& arrays, double factor) const;
    QueryText GetSqlZubehoer(const QString& s_GeraetBez) const;
    void ZubehoerListenFuellen(RecordSet& rst, int mode, ZubListen& lists, double factor) const;
    void ZubehoerTextPreisLesen(ZubListen& lists, double factor) const;

    QSqlDatabase m_db;
    std::unique_ptr<Cls_VarZubSet> m_set;
    QString m_geraetBez;
    int16_t m_actView = 0;
};

/*
 * Fills the accessory model of one unit from the product database and then has the model show
 * itself. GetVarZubLv sets the order: a static function builds each statement, and the matching
 * reader runs it on the connection from database() and writes the rows into the model. Readers of
 * priced rows first take a value number from setValueId and file the article, designation, price
 * and costs of that row under it. Prices are multiplied by the price factor, cost prices are not;
 * both are stored as text in the user's locale.
 */
#include "selection/variants/Cls_DAO_VarZubLv.h"

#include "core/ColumnModel.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "selection/variants/Cls_DAO_VarZub.h"
#include "selection/variants/Cls_VarZubSetLv.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

using M = Cls_VarZubSetLv;
using D = Cls_Definitions;

// A QVariant without a value and an SQL NULL count alike. A stored 0 is not null, so a cost price
// of 0 is still written as a number while a missing one becomes an empty text.
bool isNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

/// The five cost prices and the code, in the model's order.
const char* const kKosten[5] = {"Proko_LG1", "Proko_LG2", "Proko_LG3", "Proko_LG5", "Proko_Lager"};

using KostenSetter = void (M::*)(int16_t, int16_t, const QString&);
// Entry i must set the column named by kKosten[i]: the readers use one index for both, so
// reordering only one of the tables would file a cost price under another tier.
const KostenSetter kKostenSetter[5] = {&M::setValueProko_LG1, &M::setValueProko_LG2, &M::setValueProko_LG3,
                                       &M::setValueProko_LG5, &M::setValueProko_Lager};

/// Stores cost price `tier` (an index of kKosten) of a theme's value. The setter is taken into a
/// local before the call: gcc 12 miscompiles the bounds check of a call made straight through
/// an indexed member-function pointer with a class-type argument (the check reads the index
/// from a slot it never wrote), and the checked build then sees a wild index.
void setKosten(M& set, int tier, int16_t theme, int16_t value, const QString& text) {
    const KostenSetter setter = kKostenSetter[tier];
    (set.*setter)(theme, value, text);
}

} // namespace

Cls_DAO_VarZubLv::Cls_DAO_VarZubLv(QSqlDatabase db) : m_db(std::move(db)) {}

QSqlDatabase Cls_DAO_VarZubLv::database() const {
    return m_db.isValid() ? m_db : frimo::g_ConnProdukt();
}

QString Cls_DAO_VarZubLv::zahl(double value) const {
    return frimo::formatGeneral(value, Separators);
}

void Cls_DAO_VarZubLv::GetVarZubLv(Cls_VarZubSetLv& set, ColumnModel* ViewAdapt, double factor,
                                   int16_t langId, const QString& gBez, const QString& gBetrArt,
                                   const QString& VarBetrArt, int16_t GeraetTyp) {
    // Comes first because leseGeraet writes straight into the dialog's article and price fields;
    // emptying the dialog afterwards could wipe them.
    leereDialog(set);
    leseGeraet(getSqlGeraet(gBez), set, factor, gBez);
    leseZubGeraet(getSqlZubGeraet(gBez), set, ViewAdapt, factor);
    leseZubAllgemein(getSqlZubAllgemein(langId), factor, set);
    for (const int16_t theme : set.coll_iGeraetVar)
        leseVariante(getSqlVariante(set, theme, gBez, gBetrArt, VarBetrArt, langId), theme, factor, set);
    // The fans have to be in the model before showVarZubLv, the last step, works with it.
    leseMotoren(getSqlMotoren(gBez), set);
    set.showVarZubLv(GeraetTyp);
}

// A model without a dialog is allowed: the null checks here and on the two line edits in
// leseGeraet let it be filled all the same.
void Cls_DAO_VarZubLv::leereDialog(Cls_VarZubSetLv& set) const {
    Form_Varianten_LV* view = set.getViewVarzubLv();
    if (view != nullptr) view->leereDialog();
}

// The join drops a unit that has no price row, so leseGeraet sees an unknown unit and a missing
// price row alike, as an empty result.
QueryText Cls_DAO_VarZubLv::getSqlGeraet(const QString& gBez) {
    QueryText q(
        QStringLiteral("Select g.bez, g.artnr, p.Brutto_euro as Preis,  Proko_LG1, Proko_LG2, Proko_LG3, "
                       "Proko_LG5, Proko_Lager, Kennzeichen  From velgo_lv_geraet g, velgo_preise p Where "));
    q.appendValue(gBez).append(QStringLiteral(" = g.bez and g.artnr=p.artnr "));
    return q;
}

void Cls_DAO_VarZubLv::leseGeraet(const QueryText& sql, Cls_VarZubSetLv& set, double factor,
                                  const QString& gBez) const {
    RecordSet rst = sql.fetch(database());
    rst.moveFirst();
    // A designation without its unit or price row: nothing can be priced for it.
    if (!rst.hasCurrent() || rst.isNull(QStringLiteral("Preis")))
        throw VarZubError(VarZubError::I_MsgGeraetFehlt, gBez);
    const int16_t v = set.setValueId(M::i_Geraet);
    const QString artnr = rst.value(QStringLiteral("artNr")).toString();
    set.setValueArtnr(M::i_Geraet, v, artnr);
    if (QLineEdit* field = set.tfArtnr(M::i_Geraet)) field->setText(artnr);
    set.setValueBez(M::i_Geraet, v, rst.value(QStringLiteral("Bez")).toString());
    const QString preis = zahl(factor * rst.value(QStringLiteral("Preis")).toDouble());
    set.setValuePreis(M::i_Geraet, v, preis);
    if (QLineEdit* field = set.tfPreis(M::i_Geraet)) field->setText(preis);
    for (int i = 0; i < 5; ++i) {
        const QVariant k = rst.value(QLatin1String(kKosten[i]));
        setKosten(set, i, M::i_Geraet, v, isNull(k) ? QString() : zahl(k.toDouble()));
    }
    const QVariant kz = rst.value(QStringLiteral("Kennzeichen"));
    set.setValueKZeichen(M::i_Geraet, v, isNull(kz) ? QString() : kz.toString());
}

// Selects all columns because leseZubGeraet and getSqlPreise put the column names together from
// the model's field prefixes; each prefix needs its anz, artnr and bez column in this row.
QueryText Cls_DAO_VarZubLv::getSqlZubGeraet(const QString& gBez) {
    QueryText q(QStringLiteral("Select zub1.*   FROM velgo_lv_geraet g, velgo_lv_zub zub1   WHERE g.bez="));
    q.appendValue(gBez).append(QStringLiteral(" AND g.artnr=zub1.artnr order by zub1.artnr"));
    return q;
}

// Walks the same themes and prefixes as leseZubGeraet, so the articles that reader looks up are in
// the IN list. It reads the current row of zub, which the caller must have positioned.
QueryText Cls_DAO_VarZubLv::getSqlPreise(const RecordSet& zub, const Cls_VarZubSetLv& set) {
    QVariantList articles;
    for (const int16_t theme : set.coll_iGeraetAbh)
        for (const QString& prefix : set.getItemsFieldNames(theme)) {
            const QVariant a = zub.value(prefix + QStringLiteral("artnr"));
            if (!isNull(a)) articles << a.toString();
        }
    if (articles.isEmpty()) return {};
    QueryText q(
        QStringLiteral("SELECT p.Brutto_euro as Preis, p.artnr, Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, "
                       "Proko_Lager, Kennzeichen FROM velgo_preise P WHERE p.artnr in ("));
    q.appendValueList(articles).append(QStringLiteral(") Order By p.artnr"));
    return q;
}

// Reads only the first row, whose columns hold the accessories side by side, one group of anz,
// artnr and bez per prefix. A unit without such a row gets no values for these themes.
void Cls_DAO_VarZubLv::leseZubGeraet(const QueryText& sql, Cls_VarZubSetLv& set, ColumnModel* adapter,
                                     double factor) const {
    RecordSet zub = sql.fetch(database());
    zub.moveFirst();
    if (!zub.hasCurrent()) return;
    // A row that names no article gets no price query: an empty IN list is no statement.
    const QueryText priceSql = getSqlPreise(zub, set);
    RecordSet prices = priceSql.isEmpty() ? RecordSet() : priceSql.fetch(database());
    for (const int16_t theme : set.coll_iGeraetAbh) {
        for (const QString& prefix : set.getItemsFieldNames(theme)) {
            const QVariant anz = zub.value(prefix + QStringLiteral("anz"));
            const QVariant art = zub.value(prefix + QStringLiteral("artnr"));
            const QVariant bez = zub.value(prefix + QStringLiteral("bez"));
            // An accessory needs a designation and at least a quantity or an article. With only
            // the article it counts as one piece; with only the quantity it is stored with an
            // empty article text and no price.
            if (isNull(anz) && isNull(art)) continue;
            if (isNull(bez)) continue;
            const int16_t v = set.setValueId(theme);
            const QString artnr = isNull(art) ? QString() : art.toString();
            // Quantity 2 and article A1 give "2 x A1"; artnr itself stays bare, because
            // setzeZubPreis compares it with the price rows.
            set.setValueArtnr(theme, v,
                              isNull(art)   ? QString()
                              : isNull(anz) ? artnr
                                            : zahl(anz.toDouble()) + QStringLiteral(" x ") + artnr);
            const int16_t bezId = int16_t(bez.toInt());
            set.setValueBez(theme, v, adapter != nullptr ? adapter->GetBez(bezId) : QString());
            set.setValueBezId(theme, v, bezId);
            // The quantity for the price goes through single precision, the one in the article
            // text does not. Whole numbers up to 16777216 come out the same either way.
            const double quantity = isNull(anz) ? 1.0 : double(float(anz.toDouble()));
            if (!isNull(art) && prices.fieldCount() > 0)
                setzeZubPreis(set, theme, v, factor, quantity, artnr, prices);
        }
    }
}

// Starts from the first price row on each call, as the previous search leaves the record set
// wherever it ended. The first row with the same article number counts; without one the value gets
// no price, costs or code.
void Cls_DAO_VarZubLv::setzeZubPreis(Cls_VarZubSetLv& set, int16_t theme, int16_t value, double factor,
                                     double quantity, const QString& artnr, RecordSet& prices) const {
    for (prices.moveFirst(); !prices.eof(); prices.moveNext()) {
        if (prices.value(QStringLiteral("artNr")).toString() != artnr) continue;
        const QVariant preis = prices.value(QStringLiteral("Preis"));
        // Quantity 2, factor 0.5 and list price 100 give 100; a cost price of 30 gives 60. A null
        // price is not stored at all, while a null cost price is stored as an empty text.
        if (!isNull(preis)) set.setValuePreis(theme, value, zahl(quantity * (factor * preis.toDouble())));
        for (int i = 0; i < 5; ++i) {
            const QVariant k = prices.value(QLatin1String(kKosten[i]));
            setKosten(set, i, theme, value, isNull(k) ? QString() : zahl(quantity * k.toDouble()));
        }
        const QVariant kz = prices.value(QStringLiteral("Kennzeichen"));
        set.setValueKZeichen(theme, value, isNull(kz) ? QString() : kz.toString());
        return;
    }
}

// The inner joins leave out an accessory that has no price row or no designation in the language
// asked for. leseZubAllgemein takes the rows as they come, so the sort order here is the order of
// the values within a theme.
QueryText Cls_DAO_VarZubLv::getSqlZubAllgemein(int16_t langId) {
    // The two designation columns get names of their own: the accessory's id and its text.
    QueryText q(QStringLiteral(
        "SELECT za.artnr, za.bez as za_bez, za.zugeh, za.el_spannung, za.el_leistung, za.el_stromstaerke, "
        "za.anzahl, za.inhalt, za.sprache_id, s.bez as s_bez, p.brutto_euro,  Proko_LG1, Proko_LG2, "
        "Proko_LG3, "
        "Proko_LG5, Proko_Lager, Kennzeichen FROM velgo_lv_zub_allgemein za, velgo_sprache s, velgo_preise p "
        "WHERE za.sprache_id=s.id and p.artnr=za.artnr and s.langid="));
    q.appendValue(int(langId)).append(QStringLiteral(" order by s.zugeh, s.sortid"));
    return q;
}

// Runs the statement once for all themes and sorts the rows out here: each theme goes through the
// whole result and keeps the rows whose ZUGEH is among its group numbers.
void Cls_DAO_VarZubLv::leseZubAllgemein(const QueryText& sql, double factor, Cls_VarZubSetLv& set) const {
    const RecordSet all = sql.fetch(database());
    const bool doppelt = set.getKuehlertypId() == D::I_RKL;
    // A condenser's circuits each get a receiver of their own.
    const int sammler = set.getKuehlertypId() == D::I_VFL ? Cls_BusinessRules::sammlerAnzahl(Kreislaeufe) : 1;
    for (const int16_t theme : set.coll_iGeraetAbhNot) {
        QList<int> groups;
        for (const QString& g : set.getItemsFieldNames(theme))
            groups << g.toInt();
        const QStringList hlp = set.getItemsFieldNamesHlpMax(theme);
        // A dry cooler has a flange on each of its two connections.
        const bool flansch = theme == M::i_AnFlansch && doppelt;
        RecordSet rows = all.clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (!groups.contains(rows.value(QStringLiteral("ZUGEH")).toInt())) continue;
            const int16_t v = set.setValueId(theme);
            const QString artnr = rows.value(QStringLiteral("artNr")).toString();
            const int anzahl = theme == M::i_Samm ? sammler : 1;
            set.setValueArtnr(theme, v,
                              flansch      ? QStringLiteral("2 x ") + artnr
                              : anzahl > 1 ? QString::number(anzahl) + QStringLiteral(" x ") + artnr
                                           : artnr);
            set.setValueBez(theme, v, rows.value(QStringLiteral("s_bez")).toString());
            set.setValueBezId(theme, v, int16_t(rows.value(QStringLiteral("za_bez")).toInt()));
            const QVariant brutto = rows.value(QStringLiteral("brutto_euro"));
            // List price 40 and factor 0.5 give 20 for a single piece, 40 for the flanges of a dry
            // cooler and 60 for three receivers.
            if (!isNull(brutto))
                set.setValuePreis(theme, v,
                                  zahl(factor * brutto.toDouble() * (flansch ? 2.0 : 1.0) * anzahl));
            for (int i = 0; i < 5; ++i) {
                const QVariant k = rows.value(QLatin1String(kKosten[i]));
                setKosten(set, i, theme, v, isNull(k) ? QString() : zahl(anzahl * k.toDouble()));
            }
            const QVariant kz = rows.value(QStringLiteral("Kennzeichen"));
            set.setValueKZeichen(theme, v, isNull(kz) ? QString() : kz.toString());
            for (int f = 0; f < hlp.size(); ++f) {
                // An empty name holds its place: f is the index under which the number is stored,
                // so dropping the entry from the list would shift those after it.
                if (hlp[f].isEmpty()) continue;
                bool ok = false;
                const double n = rows.value(hlp[f]).toDouble(&ok);
                // An auxiliary number the catalogue lacks stays unstored rather than read as 0.
                if (ok) set.setValueValHlpMax(theme, v, int16_t(f), n);
            }
        }
    }
}

// The first half gives the standard fan under the fixed designation 1, the second the fan
// variants; excluding designation 1 there keeps the two from sharing a number. The left joins keep
// a fan without a catalogue entry as a row of nulls, which leseMotoren skips. Each half filters
// for itself, so the unit designation is bound twice.
QueryText Cls_DAO_VarZubLv::getSqlMotoren(const QString& gBez) {
    const QString fan = QStringLiteral(
        "d.anz_vent, f.SPANNUNG as spannung, f.TYPS_I_DREH1 as typs_i, f.BETR_I_DREH1 as betr_i, "
        "f.BETR_DREH1 as betriebsart ");
    QueryText q(QStringLiteral("SELECT 1 as bez, ") + fan +
                QStringLiteral("FROM velgo_lv_geraet g JOIN velgo_lv_daten d ON d.artnr=g.artnr "
                               "LEFT JOIN velgo_lk_vent f ON f.ARTNR=d.ARTNR_VENT WHERE g.bez="));
    q.appendValue(gBez).append(
        QStringLiteral(" UNION ALL SELECT v.bez as bez, ") + fan +
        QStringLiteral("FROM velgo_lv_geraet g JOIN velgo_lv_daten d ON d.artnr=g.artnr "
                       "JOIN velgo_lv_var_vent v ON v.artnr_grundgeraet=g.artnr "
                       "LEFT JOIN velgo_lk_vent f ON f.ARTNR=v.artnr_vent WHERE v.bez<>1 "
                       "AND g.bez="));
    q.appendValue(gBez);
    return q;
}

void Cls_DAO_VarZubLv::leseMotoren(const QueryText& sql, Cls_VarZubSetLv& set) const {
    RecordSet rows = sql.fetch(database());
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const std::optional<Cls_BusinessRules::Versorgung> versorgung =
            Cls_BusinessRules::versorgung(rows.value(QStringLiteral("spannung")).toString());
        const QVariant typs = rows.value(QStringLiteral("typs_i"));
        // The typs_i current takes precedence; betr_i steps in when it is null.
        const QVariant strom = isNull(typs) ? rows.value(QStringLiteral("betr_i")) : typs;
        // A fan the catalogue does not describe gives the rules nothing to go by.
        if (!versorgung || isNull(strom)) continue;
        Cls_BusinessRules::Motoren motoren;
        motoren.anzahl = rows.value(QStringLiteral("anz_vent")).toInt();
        motoren.versorgung = *versorgung;
        motoren.strom = strom.toDouble();
        motoren.ec = Cls_BusinessRules::istEcBetrieb(rows.value(QStringLiteral("betriebsart")).toString());
        set.setMotoren(int16_t(rows.value(QStringLiteral("bez")).toInt()), motoren);
    }
}

// Builds the statement of one variant theme from the model's field names: the first is the table,
// the second its quantity column. They become part of the text because table and column names
// cannot be bound.
QueryText Cls_DAO_VarZubLv::getSqlVariante(const Cls_VarZubSetLv& set, int16_t theme, const QString& gBez,
                                           const QString& gBetrArt, const QString& VarBetrArt,
                                           int16_t langId) {
    const QStringList names = set.getItemsFieldNames(theme);
    const QString t = names.value(0);
    const QString q = names.value(1);
    const bool fan = theme == M::i_Vent;
    // The table velgo_lk_vent and its condition belong together, so this one flag controls both.
    // The table without the condition would pair each variant with every row of it.
    const bool fanMode = fan && !VarBetrArt.isEmpty();
    // The list price comes back already multiplied by the quantity, the cost prices per piece;
    // leseVariante relies on this difference.
    QueryText sql(QStringLiteral("Select ") + t + QStringLiteral(".artnr_var, ") + q +
                  QStringLiteral(" as Anz, ") + QStringLiteral("velgo_sprache.bez as sprache_bez, ") + t +
                  QStringLiteral(".bez as var_bez, ") + QStringLiteral("p1.brutto_euro*") + q +
                  QStringLiteral(" as brutto_euro,  p1.Proko_LG1, p1.Proko_LG2, p1.Proko_LG3, p1.Proko_LG5, "
                                 "p1.Proko_Lager, p1.Kennzeichen From velgo_lv_geraet g, velgo_preise p1, "
                                 "velgo_sprache,") +
                  t + (fanMode ? QStringLiteral(", velgo_lk_vent ") : QString()) + QStringLiteral(" "));
    // Variant rows of designation 1 are the unit itself: never offered as a fan variant.
    sql.append(fan ? QStringLiteral("Where ") + t + QStringLiteral(".bez<>1 and ")
                   : QStringLiteral("Where "));
    sql.appendValue(gBez).append(QStringLiteral(" = g.bez and "));
    sql.appendValue(gBetrArt).append(QStringLiteral(" = g.betriebsart and "));
    if (fanMode) {
        sql.appendValue(VarBetrArt)
            .append(QStringLiteral(" =velgo_lk_vent.betr_dreh1 and velgo_lk_vent.artnr=") + t +
                    QStringLiteral(".artnr_vent and "));
    }
    sql.append(t + QStringLiteral(".artnr_var=p1.artnr and g.artnr=") + t +
               QStringLiteral(".artnr_grundgeraet and velgo_sprache.bezid=") + t +
               QStringLiteral(".bez and velgo_sprache.langid="));
    sql.appendValue(int(langId));
    return sql;
}

void Cls_DAO_VarZubLv::leseVariante(const QueryText& sql, int16_t theme, double factor,
                                    Cls_VarZubSetLv& set) const {
    RecordSet rows = sql.fetch(database());
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const int16_t v = set.setValueId(theme);
        const QVariant anz = rows.value(QStringLiteral("Anz"));
        const QString artnr = rows.value(QStringLiteral("artnr_var")).toString();
        set.setValueArtnr(theme, v,
                          isNull(anz) ? artnr : zahl(anz.toDouble()) + QStringLiteral(" x ") + artnr);
        set.setValueBez(theme, v, rows.value(QStringLiteral("sprache_bez")).toString());
        set.setValueBezId(theme, v, int16_t(rows.value(QStringLiteral("var_bez")).toInt()));
        const QVariant brutto = rows.value(QStringLiteral("brutto_euro"));
        // Only the factor is applied here. With quantity 2, list price 100 and factor 0.5 the
        // statement returns 200 and the price is 100; a cost price of 30 is multiplied below and
        // gives 60.
        if (!isNull(brutto)) set.setValuePreis(theme, v, zahl(factor * brutto.toDouble()));
        const double quantity = isNull(anz) ? 1.0 : anz.toDouble();
        for (int i = 0; i < 5; ++i) {
            const QVariant k = rows.value(QLatin1String(kKosten[i]));
            setKosten(set, i, theme, v, isNull(k) ? QString() : zahl(quantity * k.toDouble()));
        }
        const QVariant kz = rows.value(QStringLiteral("Kennzeichen"));
        set.setValueKZeichen(theme, v, isNull(kz) ? QString() : kz.toString());
    }
}

/*
 * Collects, for one unit, its gross price and the entries offered at control indexes 0 to 19, and
 * returns them in a set the object owns. GetDataVarZub leads: it reads the price factor, fetches
 * the unit, fills the variant lists table by table, then fetches one accessory row for the unit's
 * housing. That row holds ids, quantities and article numbers, so its columns are first spread
 * onto parallel lists, and texts and prices are looked up in two further queries. The designation
 * and view are stored at the start because the later query builders read them from the members. A
 * required catalogue value that is missing ends the load with a VarZubError.
 */
#include "selection/variants/Cls_DAO_VarZub.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "selection/lks/Cls_DAO_StandardLks.h"

#include <QHash>

namespace {

using D = Cls_Definitions;

// Product table and designation column of control indexes 0 to 4.
const char* const kTabelle[5] = {"velgo_lk_var_heissgas", "velgo_lk_var_vent", "velgo_lk_var_korrosion",
                                 "velgo_lk_var_gehaeuse", "velgo_lk_zub_allgemein"};

// The accessory columns of a housing's row, grouped onto control indexes 5 to 19 in order.
struct Stem {
    // Prefix of three columns in velgo_lk_zub: with "_bez" the text id, with "_artnr" the article
    // number, with "_anz" the quantity.
    const char* name;
    // Two stems may share a control; their order in the table is then the order of their entries
    // in that control's list.
    int control;
};
// The order carries meaning twice. GetSqlZubehoer writes the text id column of the first stem into
// its opening text, so wandkonsole has to stay first. The surcharge in ZubehoerTextPreisLesen
// takes the first heating entry as the register, so heizregister has to stand before heiz_zusatz.
const Stem kStems[] = {{"wandkonsole", D::I_CtrBefest},
                       {"standkonsole", D::I_CtrBefest},
                       {"heizregister", D::I_CtrHeizreg},
                       {"heiz_zusatz", D::I_CtrHeizreg},
                       {"isoendscheib", D::I_CtrKaeltetech},
                       {"vusken", D::I_CtrVuskEn},
                       {"vuskenv462", D::I_CtrVuskEnV462},
                       {"lah", D::I_CtrAnsaugh},
                       {"jv", D::I_CtrJorumV},
                       {"vrb", D::I_CtrVentRingB},
                       {"rep", D::I_CtrRepSchalt},
                       {"klemm", D::I_CtrKlemmD},
                       {"stufenschalt", D::I_CtrStufeSch},
                       {"elkond", D::I_CtrKondDreh},
                       {"tsa", D::I_CtrTextilA},
                       {"ventaxil", D::I_CtrVenTaxil},
                       {"luftfilter", D::I_CtrLuftFilter}};

// The heating register with additional heating: priced together with the heating register.
constexpr int16_t kBezHeizZusatz = 375;

// Covers both a default QVariant, as used for the placeholders in ZubehoerListenFuellen, and a
// typed value that is SQL NULL.
bool isNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// For optional columns: NULL becomes an empty text instead of ending the load, which is what
// required does.
QString textOrEmpty(const QVariant& v) {
    return isNull(v) ? QString() : v.toString();
}

// Blank entry that keeps a control's list from being empty and holds the place of an accessory
// that was passed over.
CtrItem defaultItem() {
    return CtrItem{};
}

// A value the dialog cannot do without; missing, the query ends with a message naming it.
QVariant required(const RecordSet& rst, const QString& field, const QString& unit) {
    const QVariant v = rst.value(field);
    // The message detail names the unit and the column, so the gap in the catalogue can be found
    // from it.
    if (isNull(v)) throw VarZubError(VarZubError::I_MsgKatalogWert, unit + " (" + field + ")");
    return v;
}

double requiredNumber(const RecordSet& rst, const QString& field, const QString& unit) {
    bool ok = false;
    const double d = required(rst, field, unit).toDouble(&ok);
    if (!ok) throw VarZubError(VarZubError::I_MsgKatalogWert, unit + " (" + field + ")");
    return d;
}

} // namespace

Cls_DAO_VarZub::Cls_DAO_VarZub(QSqlDatabase db)
    : m_db(std::move(db)), m_set(std::make_unique<Cls_VarZubSet>()) {}

// Decided at each call: an object built with an invalid connection works on the shared product
// connection.
QSqlDatabase Cls_DAO_VarZub::database() const {
    return m_db.isValid() ? m_db : frimo::g_ConnProdukt();
}

// Language id for the text joins; 1 when no AppPersistent exists.
int16_t Cls_DAO_VarZub::languageId() const {
    if (!AppPersistent) return 1;
    return AppPersistent->GetLangId(AppPersistent->GetGeraetTempId());
}

// s_Select carries the price factor as a number in the user's locale, not SQL. The returned
// reference points into m_set, so the next call on the same object overwrites what an earlier
// caller still holds.
Cls_VarZubSet& Cls_DAO_VarZub::GetDataVarZub(const QString& s_Select, const QString& /*s_From*/,
                                             const QString& /*s_Where*/, const QString& s_GeraetBez,
                                             int16_t i_ActView, const QString& s_Artnr_Var) {
    const std::optional<double> parsedFactor = frimo::parseLocaleNumber(s_Select, Separators);
    if (!parsedFactor) throw VarZubError(VarZubError::I_MsgPreisfaktor, s_Select);
    const double factor = *parsedFactor;
    // Has to come before the variant loop: GetSqlVarianten filters by both members, and
    // VariantenLesen names the unit in its messages.
    m_geraetBez = s_GeraetBez;
    m_actView = i_ActView;
    const QSqlDatabase db = database();
    Cls_VarZubSet& set = *m_set;

    // 1. The unit, for brine and pump units together with the chosen variant.
    QueryText unit;
    const bool brine = i_ActView == D::I_LKS;
    const bool pump = i_ActView == D::I_LKP;
    // These three views need the unit's own price alone. The join to velgo_preise is an inner one,
    // so a unit without a price row is reported like an unknown one.
    if (i_ActView == D::I_LKR || i_ActView == D::I_VFL || i_ActView == D::I_RKL) {
        unit.append("Select g.bez, g.artnr, p.Brutto_euro as Preis, "
                    " Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_Lager, Kennzeichen ");
        unit.append(i_ActView == D::I_LKR ? " From velgo_lk_geraet g, " : " From velgo_lv_geraet g, ");
        unit.append(" velgo_preise p  Where ")
            .appendValue(s_GeraetBez)
            .append(" = g.bez and g.artnr=p.artnr ");
    } else if (brine || pump) {
        // Alias of the variant table, used throughout the statement. The price table is joined
        // twice: p prices the basic unit and is returned as Preis, p1 prices the variant and is
        // returned as brutto_euro.
        const QString v = brine ? "KS" : "KP";
        unit.append(
            "Select g.bez, g.artnr,  " + v +
            ".artnr_var, p1.brutto_euro,  p.Brutto_euro as Preis, "
            " p1.Proko_LG1, p1.Proko_LG2, p1.Proko_LG3, p1.Proko_LG5, p1.Proko_Lager, p1.Kennzeichen  ");
        unit.append(" From velgo_lk_geraet g, " +
                    QString(brine ? "velgo_lk_var_sole " : "velgo_lk_var_pumpe ") + v +
                    ",  velgo_preise p, velgo_preise p1  Where ");
        unit.appendValue(s_GeraetBez)
            .append(" = g.bez and  " + v + ".artnr_var=p1.artnr and  g.artnr=p.artnr and ");
        unit.append(" g.artnr=" + v + ".artnr_grundgeraet and  " + v + ".artnr_var = ")
            .appendValue(s_Artnr_Var);
    } else {
        // No other view has a unit query, so the load stops before the database is asked.
        throw VarZubError(VarZubError::I_MsgGeraetFehlt, s_GeraetBez);
    }
    RecordSet rstUnit = unit.fetch(db);
    rstUnit.moveFirst();
    // For brine and pump units the row also depends on the variant, so its number joins the
    // message when one was given.
    if (!rstUnit.hasCurrent())
        throw VarZubError(VarZubError::I_MsgGeraetFehlt, (brine || pump) && !s_Artnr_Var.isEmpty()
                                                             ? s_GeraetBez + " / " + s_Artnr_Var
                                                             : s_GeraetBez);

    // 2. and 3. Unit fields; a brine or pump unit is ordered under its variant's number.
    set.KuehlerArtno = required(rstUnit, "artNr", s_GeraetBez).toString();
    set.KuehlerBez = required(rstUnit, "Bez", s_GeraetBez).toString();
    if (brine || pump) {
        const QVariant variant = required(rstUnit, "artnr_var", s_GeraetBez);
        // The pump variant's price is summed by the same rule as the brine circuit variant's.
        const QVariant sum = Cls_DAO_StandardLks::GetSumme(
            rstUnit.value("preis"), variant, rstUnit.value("artNr"), rstUnit.value("brutto_euro"), false);
        set.SoleArtno = variant.toString();
        // Replaces the basic unit's number stored a few lines above; GetSumme still receives that
        // number from the row itself.
        set.KuehlerArtno = variant.toString();
        // The factor is applied once, to the finished sum. The unit price is kept as locale text,
        // whereas the prices of the entries stay numbers.
        set.KuehlerPreis = frimo::formatGeneral(factor * sum.toDouble(), Separators);
    } else {
        set.KuehlerPreis =
            frimo::formatGeneral(factor * requiredNumber(rstUnit, "preis", s_GeraetBez), Separators);
    }

    // 4. Variant lists and general accessories of control indexes 0 to 4.
    for (int i = D::I_CtrAbtau; i <= D::I_CtrRegeler; ++i) {
        // Each index stores a list even when its query finds nothing, because VariantenLesen then
        // supplies a blank entry.
        RecordSet rst = GetSqlVarianten(i).fetch(db);
        CtrArrays arrays;
        VariantenLesen(rst, i, arrays, factor);
        set.Let_CtrData(int16_t(i), arrays);
    }

    // 7. to 9. The accessories of the unit's housing.
    RecordSet rstZub = GetSqlZubehoer(s_GeraetBez).fetch(db);
    rstZub.moveFirst();
    // The accessory query looks the unit up in velgo_lk_geraet. A designation without a match
    // there ends in the else branch, where controls 5 to 19 each get one blank entry.
    if (rstZub.hasCurrent()) {
        ZubListen lists;
        ZubehoerListenFuellen(rstZub, 1, lists, factor);
        for (int c = ZubListen::kFirst; c <= ZubListen::kLast; ++c) {
            // The blank at position 0 stays when the control has no usable accessory; otherwise
            // the first accessory overwrites it.
            QVector<CtrItem> items{defaultItem()};
            const QVector<QVariant>& ids = lists.at(lists.BezId, c);
            for (int k = 0; k < ids.size(); ++k) {
                const QString text = textOrEmpty(lists.at(lists.Text, c).value(k));
                // The text test also drops leftovers of the packing in ZubehoerTextPreisLesen.
                // With wandkonsole_bez NULL and standkonsole_bez 30, the entry moves to position 0
                // while position 1 still holds id 30, but with an empty text, so it is not listed
                // twice.
                if (isNull(ids.at(k)) || text.isEmpty()) continue;
                // Keeps k as the position in the result. If position 0 has no text in the current
                // language and position 1 has one, the list grows to two entries and the first
                // stays blank.
                while (items.size() < k + 1)
                    items.append(defaultItem());
                // Taken after the list has grown, since appending may move the elements and leave
                // an earlier reference dangling.
                CtrItem& item = items[k];
                item.Id_AusLkBez = int16_t(ids.at(k).toInt());
                item.Bez = text;
                item.Artno = textOrEmpty(lists.at(lists.Artnr, c).value(k));
                item.Preis = lists.at(lists.Preis, c).value(k).toDouble();
                item.Proko_LG1 = textOrEmpty(lists.at(lists.Proko_LG1, c).value(k));
                item.Proko_LG2 = textOrEmpty(lists.at(lists.Proko_LG2, c).value(k));
                item.Proko_LG3 = textOrEmpty(lists.at(lists.Proko_LG3, c).value(k));
                item.Proko_LG5 = textOrEmpty(lists.at(lists.Proko_LG5, c).value(k));
                item.Proko_Lager = textOrEmpty(lists.at(lists.Proko_Lager, c).value(k));
                item.Kennzeichen = textOrEmpty(lists.at(lists.Kennzeichen, c).value(k));
            }
            CtrArrays arrays;
            for (const CtrItem& item : items)
                arrays.append(item);
            set.Let_CtrData(int16_t(c), arrays);
        }
    } else {
        for (int c = ZubListen::kFirst; c <= ZubListen::kLast; ++c) {
            CtrArrays arrays;
            arrays.append(defaultItem());
            set.Let_CtrData(int16_t(c), arrays);
        }
    }
    return set;
}

// Index 4 lists general accessories without regard to the unit; indexes 0 to 3 list the variants
// tied to the unit's article number. In both forms the inner joins leave out rows that lack a
// price row or a text in the current language.
QueryText Cls_DAO_VarZub::GetSqlVarianten(int i) const {
    const QString T = QLatin1String(kTabelle[i]);
    // This qualified name also serves as the column alias, and VariantenLesen builds the same
    // string to read the id. Change both together.
    const QString B = T + ".Bez";
    QueryText q;
    if (i == D::I_CtrRegeler) {
        q.append(
            "SELECT " + T +
            ".Bez, velgo_sprache.Bez as zusatztext, velgo_preise.artnr, "
            "velgo_preise.brutto_euro  as Preis,  Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_Lager, "
            "Kennzeichen ");
        q.append(" FROM " + T + ", velgo_sprache, velgo_preise ");
        q.append("WHERE " + T + ".artnr=velgo_preise.artnr and " + T +
                 ".sprache_id=velgo_sprache.id and velgo_sprache.langid=");
        q.appendValue(int(languageId()));
        q.append("  ORDER BY velgo_sprache.zugeh, velgo_sprache.sortid");
        return q;
    }
    // Both designation columns are named Bez: each gets its qualified name as its alias.
    q.append("SELECT " + B + " as \"" + B +
             "\", velgo_sprache.bez as \"velgo_sprache.Bez\", velgo_preise.artnr, "
             "velgo_preise.brutto_euro as Preis,  Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_Lager, "
             "Kennzeichen ");
    q.append(" FROM velgo_lk_geraet g, velgo_sprache, " + T + ", velgo_preise ");
    q.append("WHERE g.bez=").appendValue(m_geraetBez);
    q.append(" AND velgo_sprache.bezid=" + B + " AND velgo_sprache.langid=").appendValue(int(languageId()));
    q.append(" AND g.artnr=" + T + ".artnr_grundgeraet AND " + T + ".artnr_var=velgo_preise.artnr ");
    // The brine view narrows the list of control index 0 to rows with Progr 1; the other views
    // take them all.
    if (m_actView == D::I_LKS && i == D::I_CtrAbtau) q.append(" and " + T + ".Progr=1 ");
    // Text id 1 is kept out of this control's list.
    if (i == D::I_CtrVent) q.append(" and " + T + ".bez<>1 ");
    q.append("ORDER BY velgo_sprache.bez");
    return q;
}

// Turns one variant result into entries in query order. No blank entry is put in front when there
// are rows, unlike an empty result, which yields exactly one blank.
void Cls_DAO_VarZub::VariantenLesen(RecordSet& rst, int i, CtrArrays& arrays, double factor) const {
    arrays.clear();
    rst.moveFirst();
    if (!rst.hasCurrent()) {
        arrays.append(defaultItem());
        return;
    }
    // The two query forms name their columns differently, so the field names follow the same index
    // test as GetSqlVarianten.
    const QString idField =
        i == D::I_CtrRegeler ? QStringLiteral("Bez") : QLatin1String(kTabelle[i]) + ".Bez";
    const QString textField =
        i == D::I_CtrRegeler ? QStringLiteral("ZUSATZTEXT") : QStringLiteral("velgo_sprache.Bez");
    // One row without id, text, article number or numeric price ends the whole load; it is not
    // skipped.
    for (; !rst.eof(); rst.moveNext()) {
        CtrItem item;
        item.Id_AusLkBez = int16_t(required(rst, idField, m_geraetBez).toInt());
        item.Bez = required(rst, textField, m_geraetBez).toString();
        item.Artno = required(rst, "artNr", m_geraetBez).toString();
        // With a factor of 1.5, a gross price of 120 is stored as 180.
        item.Preis = factor * requiredNumber(rst, "preis", m_geraetBez);
        // Cost figures in the user's locale, as the accessories' and the project's.
        const auto cost = [&rst, this](const char* field) {
            // NULL gives an empty text, a number is rewritten with the user's separators, and text
            // that is no number is passed on as it stands. The price factor is not applied to cost
            // figures.
            const QVariant v = rst.value(QLatin1String(field));
            bool number = false;
            const double value = v.toDouble(&number);
            return isNull(v) ? QString() : number ? frimo::formatGeneral(value, Separators) : v.toString();
        };
        item.Proko_LG1 = cost("Proko_LG1");
        item.Proko_LG2 = cost("Proko_LG2");
        item.Proko_LG3 = cost("Proko_LG3");
        item.Proko_LG5 = cost("Proko_LG5");
        item.Proko_Lager = cost("Proko_Lager");
        item.Kennzeichen = textOrEmpty(rst.value("Kennzeichen"));
        arrays.append(item);
    }
}

// Builds the select list from kStems, so a new stem needs its three columns in velgo_lk_zub. The
// accessory row is found through the unit's artnr_grund_abm, not its own article number, so units
// with the same value there share one row.
QueryText Cls_DAO_VarZub::GetSqlZubehoer(const QString& s_GeraetBez) const {
    QString columns = "SELECT g.artnr, zub1.wandkonsole_bez, ";
    bool first = true;
    for (const Stem& stem : kStems) {
        const QString s = QLatin1String(stem.name);
        // The first stem's text id is already in the opening text; adding it here would select
        // that column twice.
        if (!first) columns += "zub1." + s + "_bez, ";
        columns += "zub1." + s + "_artnr, zub1." + s + "_anz, ";
        first = false;
    }
    // Removes the comma and blank after the last column, which would otherwise stand before FROM.
    columns.chop(2);
    QueryText q(columns + "  FROM velgo_lk_geraet g, velgo_lk_zub zub1  WHERE g.bez=");
    q.appendValue(s_GeraetBez);
    q.append(" AND g.artnr_grund_abm=zub1.artnr");
    return q;
}

// Reads the current row, so the caller has to have positioned it. Each stem appends exactly one
// element to every list of its control, which makes a position mean the same accessory in all of
// them. With a mode other than 1 the lists stay untouched.
void Cls_DAO_VarZub::ZubehoerListenFuellen(RecordSet& rst, int mode, ZubListen& lists, double factor) const {
    if (mode != 1) return;
    for (const Stem& stem : kStems) {
        const QString s = QLatin1String(stem.name);
        lists.at(lists.BezId, stem.control).append(rst.value(s + "_bez"));
        lists.at(lists.Anz, stem.control).append(rst.value(s + "_anz"));
        lists.at(lists.Artnr, stem.control).append(rst.value(s + "_artnr"));
        // Placeholders for text, price and costs: the next step assigns by position and needs the
        // elements to exist.
        lists.at(lists.Text, stem.control).append(QString());
        for (auto* list : {&lists.Preis, &lists.Proko_LG1, &lists.Proko_LG2, &lists.Proko_LG3,
                           &lists.Proko_LG5, &lists.Proko_Lager, &lists.Kennzeichen})
            lists.at(*list, stem.control).append(QVariant());
    }
    // Runs after all stems are in, so that one text query and one price query serve all controls.
    ZubehoerTextPreisLesen(lists, factor);
}

namespace {

// Working copy of one accessory while its text and prices are looked up; it is written back to the
// parallel lists at the end.
struct ZubEintrag {
    int16_t id = 0;
    QString text;
    int16_t anz = 0;
    // Plain number until priced, then with the quantity in front, as in "2 x 4711".
    QString artnr;
    // True when both the article number and the quantity are present; without it the price lookup
    // passes the entry over.
    bool hasArtnr = false;
    double preis = 0;
    // Cost figures for the whole quantity, already as locale text.
    QString lg1, lg2, lg3, lg5, lager, kennz;
};

} // namespace

// Works in three steps: gather the accessories present, look up texts and prices for all of them
// at once, write the results back by position. An article without a row in velgo_preise keeps
// price 0 and its plain number.
void Cls_DAO_VarZub::ZubehoerTextPreisLesen(ZubListen& lists, double factor) const {
    const QSqlDatabase db = database();
    // Indexed by control minus kFirst, so control 5 is element 0.
    std::array<QVector<ZubEintrag>, ZubListen::kLast - ZubListen::kFirst + 1> entries;
    QVariantList ids;
    QVariantList artnrs;
    for (int c = ZubListen::kFirst; c <= ZubListen::kLast; ++c) {
        const QVector<QVariant>& bez = lists.at(lists.BezId, c);
        for (int p = 0; p < bez.size(); ++p) {
            // Skipping closes the gaps: an entry's place in its list counts the accessories
            // present, not the stems.
            if (isNull(bez.at(p))) continue;
            ZubEintrag e;
            e.id = int16_t(bez.at(p).toInt());
            const QVariant anz = lists.at(lists.Anz, c).at(p);
            const QVariant artnr = lists.at(lists.Artnr, c).at(p);
            // A present accessory without quantity or article number cannot be priced: it stays
            // unpriced (price 0, no prefix) rather than guessing a quantity.
            e.anz = isNull(anz) ? 0 : int16_t(frimo::toInt16(anz.toDouble()).value_or(0));
            e.hasArtnr = !isNull(artnr) && !isNull(anz);
            e.artnr = textOrEmpty(artnr);
            entries[std::size_t(c - ZubListen::kFirst)].append(e);
            ids.append(int(e.id));
            if (e.hasArtnr) artnrs.append(e.artnr);
        }
    }
    // Nothing is present, so the text query would have an empty IN list. The ids in the lists are
    // still NULL, and the caller passes over them.
    if (ids.isEmpty()) return;

    QueryText textQuery("SELECT bez1.bez, bez1.bezid  FROM velgo_sprache bez1  WHERE bez1.bezid in ( ");
    textQuery.appendValueList(ids).append(") And bez1.langid=").appendValue(int(languageId()));
    RecordSet texts = textQuery.fetch(db);
    for (texts.moveFirst(); !texts.eof(); texts.moveNext()) {
        const int id = texts.value("bezId").toInt();
        // Searches every control, because the same text id may occur in more than one entry.
        for (auto& list : entries)
            for (ZubEintrag& e : list)
                if (e.id == id) e.text = textOrEmpty(texts.value("Bez"));
    }

    // No article to price: the statement would have an empty IN list.
    if (!artnrs.isEmpty()) {
        QueryText priceQuery(
            "SELECT p.Brutto_euro as Preis, p.artnr, Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, "
            "Proko_Lager, Kennzeichen  FROM velgo_preise P WHERE p.artnr in (");
        priceQuery.appendValueList(artnrs).append(")");
        RecordSet prices = priceQuery.fetch(db);
        // Multiplies by the quantity but not by the price factor: 3 pieces at 12.5 give 37.5.
        auto cost = [&](const QVariant& v, int anz) {
            return isNull(v) ? QString() : frimo::formatGeneral(v.toDouble() * anz, Separators);
        };
        for (prices.moveFirst(); !prices.eof(); prices.moveNext()) {
            const QString rowArtnr = textOrEmpty(prices.value("artNr"));
            // One price row serves all entries with that article number, each with its own
            // quantity.
            for (auto& list : entries)
                for (ZubEintrag& e : list) {
                    // Once priced the article number carries its prefix, so the first row wins.
                    if (!e.hasArtnr || e.artnr != rowArtnr) continue;
                    bool ok = false;
                    const double brutto = prices.value("Preis").toDouble(&ok);
                    // An article that has a price row but no usable gross price ends the load,
                    // whereas one without any row merely stays unpriced.
                    if (isNull(prices.value("Preis")) || !ok)
                        throw VarZubError(VarZubError::I_MsgKatalogWert, rowArtnr + " (Brutto_euro)");
                    // With quantity 2, gross price 100 and factor 1.2 the entry costs 240.
                    e.preis = e.anz * (brutto * factor);
                    e.artnr = QString::number(e.anz) + " x " + e.artnr;
                    e.lg1 = cost(prices.value("Proko_LG1"), e.anz);
                    e.lg2 = cost(prices.value("Proko_LG2"), e.anz);
                    e.lg3 = cost(prices.value("Proko_LG3"), e.anz);
                    e.lg5 = cost(prices.value("Proko_LG5"), e.anz);
                    e.lager = cost(prices.value("Proko_Lager"), e.anz);
                    e.kennz = textOrEmpty(prices.value("Kennzeichen"));
                }
        }
    }

    // The heating register with additional heating is sold with the heating register: its
    // price includes the register's. When it is the control's only entry there is no
    // register to add, and its own price stands.
    QVector<ZubEintrag>& heiz = entries[std::size_t(D::I_CtrHeizreg - ZubListen::kFirst)];
    // Starts at 1 so that a lone entry is left alone. With the register at 250 and the additional
    // heating at 400, the latter becomes 650. It has to run after pricing, and the entry's cost
    // figures are not changed.
    for (int k = 1; k < heiz.size(); ++k)
        if (heiz[k].id == kBezHeizZusatz) heiz[k].preis += heiz[0].preis;

    for (int c = ZubListen::kFirst; c <= ZubListen::kLast; ++c) {
        const QVector<ZubEintrag>& list = entries[std::size_t(c - ZubListen::kFirst)];
        // The packed list is never longer than the original, so each position exists. Positions
        // behind it keep their old id and the empty placeholder text, by which the caller
        // recognises them.
        for (int k = 0; k < list.size(); ++k) {
            const ZubEintrag& e = list.at(k);
            lists.at(lists.BezId, c)[k] = int(e.id);
            lists.at(lists.Anz, c)[k] = int(e.anz);
            lists.at(lists.Text, c)[k] = e.text;
            lists.at(lists.Artnr, c)[k] = e.artnr;
            lists.at(lists.Preis, c)[k] = e.preis;
            lists.at(lists.Proko_LG1, c)[k] = e.lg1;
            lists.at(lists.Proko_LG2, c)[k] = e.lg2;
            lists.at(lists.Proko_LG3, c)[k] = e.lg3;
            lists.at(lists.Proko_LG5, c)[k] = e.lg5;
            lists.at(lists.Proko_Lager, c)[k] = e.lager;
            lists.at(lists.Kennzeichen, c)[k] = e.kennz;
        }
    }
}

/*
 * Moves amounts between currency factors, and reads the report head's destination id separately
 * from that. A project conversion runs in two phases: convertedValues works out the new texts as
 * lists of pending writes, and Preise_Umstellen puts them into the two tables once nothing has
 * thrown. Prices and costs use separate pairs of factors, because costs can be held in another
 * currency than prices. Storing the new cost factor comes last, since the next conversion divides
 * the costs by it.
 */
#include "projectdata/ProjectCurrency.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectMoney.h"

#include <QHash>
#include <QSqlQuery>

#include <cmath>
#include <vector>

using namespace frimo::projects;

namespace ProjectCurrency {

// An exponent of -1 turns the multiplication into a division: with factor 2, 10 becomes 20 for +1
// and 5 for -1.
double WaehrungRechnen(double value, double factor, int16_t exponent) {
    return std::pow(factor, exponent) * value;
}

// Divides back to the base currency first, then multiplies: 100 at old factor 2 is 50, which is
// 200 at new factor 4.
double PreisUmrechnen(double value, double newFactor, double oldFactor) {
    return std::pow(oldFactor, -1) * value * newFactor;
}

namespace {

/// One value to write once every value has been computed.
struct Write {
    int row;
    int field;
    QString text;
};

// The negated comparison also refuses NaN, for which factor > 0 is false.
void requireFactor(double factor, Cls_Controler& c) {
    // A factor of 0 cannot be divided by, and as a new factor it would wipe every price.
    if (!(factor > 0) || !std::isfinite(factor)) throw ProjectDataError(c.LoadString(3961));
}

/// The whole conversion, computed without writing; throws ProjectDataError.
std::vector<Write> convertedValues(Cls_ProjectDataZubehor& Z, Cls_Projectdata& P, double A, double F,
                                   double K, std::vector<Write>& lineWrites) {
    Cls_Controler& c = P.controller();
    requireFactor(A, c);
    requireFactor(F, c);
    requireFactor(K, c);
    const frimo::Separators seps = separatorsOf(c);
    // Target factor of the costs, which differs from F when they stay unconverted. A is the old
    // price factor, K the old cost factor.
    const double T = c.Envirement().AndereWaerungIstEuro() ? 1 : F;

    // Accessory lines, and the converted prices of each position in table order.
    const RecordSet& lines = Z.RsZ;
    const int linePrice = lines.fieldIndex(QStringLiteral("artikelbrutto"));
    const int linePos = lines.fieldIndex(QStringLiteral("Position"));
    QHash<int, QStringList> pricesOfPosition;
    for (const auto& [row, text] : Z.umgestelltePreise(F, A)) {
        lineWrites.push_back({row, linePrice, text});
        pricesOfPosition[lines.rowValue(row, linePos).toInt()] << text;
    }

    RecordSet& items = P.Items;
    const auto index = [&items](const char* name) { return items.fieldIndex(QLatin1String(name)); };
    const int position = index("Position");
    const char* priceFields[] = {"BruttoStueck", "BruttoGesamt", "Netto", "GeraetePreis"};
    std::vector<Write> writes;
    for (int row = 0; row < int(items.rows().size()); ++row) {
        // Deleted rows are skipped but still counted, so that row remains the table index used for
        // writing.
        if (items.rows()[row].state == RecordSet::RowState::Deleted) continue;
        const QString where = c.LoadString(2145) + QLatin1Char(' ') +
                              items.rowValue(row, position).toString() + QStringLiteral(": ");
        QHash<QString, QString> updated;
        for (const char* field : priceFields) {
            const double v =
                moneyValue(items.rowValue(row, index(field)), seps, where + QLatin1String(field));
            updated[QLatin1String(field)] = moneyText(PreisUmrechnen(v, F, A), seps);
        }
        const double proko =
            moneyValue(items.rowValue(row, index("ProKo")), seps, where + QStringLiteral("ProKo"));
        // Costs go from K to T: 60 held at K = 2 becomes 30 when T is 1.
        updated[QStringLiteral("ProKo")] = moneyText(PreisUmrechnen(proko, T, K), seps);

        // The margin is taken from the rounded texts just made, so it agrees with the amounts the
        // table will hold.
        const double n = moneyValue(updated[QStringLiteral("Netto")], seps, where + QStringLiteral("Netto"));
        const double newProko =
            moneyValue(updated[QStringLiteral("ProKo")], seps, where + QStringLiteral("ProKo"));
        int16_t db = 0;
        if (n != 0) {
            // A tiny net amount can push the percentage out of range: net 0.01 against cost 400
            // gives -3999900, which ends the whole conversion.
            const std::optional<int16_t> rounded = frimo::toInt16((n - newProko) / n * 100);
            if (!rounded)
                throw ProjectDataError(where +
                                       QStringLiteral("DB %1 %").arg((n - newProko) / n * 100, 0, 'f', 0));
            db = *rounded;
        }
        updated[QStringLiteral("DB")] = QString::number(db);

        // Accessory prices are matched by position number and follow the unit price, one to a
        // line.
        const QStringList prices = pricesOfPosition.value(items.rowValue(row, position).toInt());
        QString artikelPreise = updated[QStringLiteral("GeraetePreis")];
        if (!prices.isEmpty()) artikelPreise += QChar(10) + prices.join(QChar(10));
        updated[QStringLiteral("ArtikelPreise")] = artikelPreise;

        // The hash has no fixed order, which does not matter as each entry goes to a different
        // field.
        for (auto it = updated.cbegin(); it != updated.cend(); ++it)
            writes.push_back({row, items.fieldIndex(it.key()), it.value()});
    }
    return writes;
}

} // namespace

bool Preise_Umstellen(Cls_ProjectDataZubehor& dataZubehor, Cls_Projectdata& data, double altFaktor) {
    bool anyPosition = false;
    for (const RecordSet::Row& row : data.Items.rows())
        anyPosition = anyPosition || row.state != RecordSet::RowState::Deleted;
    // Without a live position the factors are not checked and the stored cost factor stays as it
    // is.
    if (!anyPosition) return true;
    Cls_Controler& c = data.controller();
    Cls_Envirement& env = c.Envirement();
    const double F = data.getWaehrungsFaktor();
    // -1 marks a cost factor not yet set: the project's costs were computed with the old factor.
    const double K = env.OldProkoWahrungsfaktor() == -1 ? altFaktor : env.OldProkoWahrungsfaktor();
    std::vector<Write> lineWrites;
    std::vector<Write> itemWrites;
    try {
        itemWrites = convertedValues(dataZubehor, data, altFaktor, F, K, lineWrites);
    } catch (const ProjectDataError& error) {
        c.ShowMsgbox(c.LoadString(3952) + QChar(10) + error.message(), frimo::kStyleExclamation);
        return false;
    }
    for (const Write& w : lineWrites)
        dataZubehor.RsZ.setRowValue(w.row, w.field, w.text);
    for (const Write& w : itemWrites)
        data.Items.setRowValue(w.row, w.field, w.text);
    // Must name the same factor as T in convertedValues, and be set only after the writes;
    // otherwise the next conversion would divide the costs by a factor they are not held in.
    env.setOldProkoWahrungsfaktor(env.AndereWaerungIstEuro() ? 1 : F);
    return true;
}

int16_t getBenutzerArt(const QSqlDatabase& db) {
    QSqlQuery query = QueryText(QStringLiteral("Select DestID from Velgo_ReportHead")).exec(db);
    if (!query.next()) return 10;
    const QVariant value = query.value(0);
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A value such as 3.5 fails the floor comparison and 70000 the 16-bit range; both end in the
    // SqlError below.
    const std::optional<int16_t> id =
        ok && number == std::floor(number) ? frimo::toInt16(number) : std::nullopt;
    if (value.isNull() || !id)
        throw SqlError(
            QStringLiteral("DestID \"%1\" of Velgo_ReportHead is not a whole number").arg(value.toString()));
    return *id;
}

} // namespace ProjectCurrency

/*
 * Keeps the accessory lines of a project's positions in memory, in one record set where each line
 * carries the number of its position. The methods share that record set with its single cursor and
 * filter: a walk over one position sets the filter, moves the cursor and clears the filter at the
 * end, so walks must not be nested. Money is held as text in the controller's separators and
 * turned into numbers only for checking, converting and summing. Converting prices bypasses cursor
 * and filter and goes by row index.
 */
#include "projectdata/Cls_ProjectDataZubehor.h"

#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/MainStartup.h"
#include "core/db/CatalogueText.h"
#include "projectdata/ProjectArticle.h"
#include "projectdata/ProjectMoney.h"

#include <QLatin1String>

#include <vector>

using frimo::formatNumber;
using frimo::Separators;
using namespace frimo::projects;

namespace {

using FieldType = RecordSet::FieldType;

// Amounts are Text fields because they hold formatted money. The cost fields can also be Null,
// which is kept apart from a cost of 0.
const RecordSet::FieldSpec kLineFields[] = {
    {"Position", FieldType::Integer},   {"artikelnr", FieldType::Text},     {"artikelbez", FieldType::Text},
    {"artikelbrutto", FieldType::Text}, {"Z_ProKo_LG1", FieldType::Text},   {"Z_ProKo_LG2", FieldType::Text},
    {"Z_ProKo_LG3", FieldType::Text},   {"Z_ProKo_LG5", FieldType::Text},   {"Z_Manuell", FieldType::Boolean},
    {"Kennzeichen", FieldType::Text},   {"Z_ProKo_Lager", FieldType::Text}, {"Z_Lager", FieldType::Boolean},
};

// Throws instead of answering null, so the methods below can dereference m_controller without a
// check.
Cls_Controler* programControler(Cls_Controler* given) {
    if (given != nullptr) return given;
    if (!g_AppObject) throw ProjectDataError(QStringLiteral("no controller"));
    return &g_AppObject->getCtrlr();
}

QString positionFilter(int Pos) {
    return QStringLiteral("Position = ") + QString::number(Pos);
}

/// Sets the filter for the walk and clears it again on every way out.
class PositionFilter {
public:
    // Keeps a reference, so the record set must outlive this object. The destructor sets an empty
    // filter rather than the previous one.
    PositionFilter(RecordSet& rs, int Pos) : m_rs(rs) { m_rs.setFilter(positionFilter(Pos)); }
    ~PositionFilter() { m_rs.setFilter(QString()); }
    // A copy would clear the filter when it is destroyed, while the original's walk may still be
    // running.
    PositionFilter(const PositionFilter&) = delete;
    PositionFilter& operator=(const PositionFilter&) = delete;

private:
    RecordSet& m_rs;
};

// Null for CostTier::None; costColumn turns that into an empty name, and the cost methods then
// leave the line's cost fields unread.
const char* tierColumn(CostTier tier) {
    switch (tier) {
    case CostTier::LG1:
        return "Z_ProKo_LG1";
    case CostTier::LG2:
        return "Z_ProKo_LG2";
    case CostTier::LG3:
        return "Z_ProKo_LG3";
    case CostTier::LG5:
        return "Z_ProKo_LG5";
    case CostTier::Lager:
        return "Z_ProKo_Lager";
    case CostTier::None:
        break;
    }
    return nullptr;
}

} // namespace

Cls_ProjectDataZubehor::Cls_ProjectDataZubehor(Cls_Controler* controller)
    : m_controller(programControler(controller)) {
    RsZ.appendFields(kLineFields);
}

// The gross price must be a number and is stored reformatted, while a cost may stay Null. Lines
// are appended without a look for duplicates, so a position can hold the same article twice.
void Cls_ProjectDataZubehor::addItem(int32_t Pos, const QString& sArtikelnr, const QString& sArtikelbez,
                                     const QString& sArtikelbrutto, const QString& sProko_LG1,
                                     const QString& sProko_LG2, const QString& sProko_LG3,
                                     const QString& sProko_LG5, bool bManuell, const QString& sKZeichen,
                                     const QString& sProKo_LAGER, bool bLager) {
    const Separators seps = separatorsOf(*m_controller);
    // Read every number first: a bad text adds no half line.
    const QString brutto = moneyText(moneyValue(sArtikelbrutto, seps, QStringLiteral("artikelbrutto")), seps);
    const QVariant lg1 = moneyOrNull(sProko_LG1, seps, QStringLiteral("Z_ProKo_LG1"));
    const QVariant lg2 = moneyOrNull(sProko_LG2, seps, QStringLiteral("Z_ProKo_LG2"));
    const QVariant lg3 = moneyOrNull(sProko_LG3, seps, QStringLiteral("Z_ProKo_LG3"));
    const QVariant lg5 = moneyOrNull(sProko_LG5, seps, QStringLiteral("Z_ProKo_LG5"));
    const QVariant lager = moneyOrNull(sProKo_LAGER, seps, QStringLiteral("Z_ProKo_Lager"));

    RsZ.addNew();
    RsZ.setValue(QStringLiteral("Position"), Pos);
    RsZ.setValue(QStringLiteral("artikelnr"), sArtikelnr);
    RsZ.setValue(QStringLiteral("artikelbez"), sArtikelbez);
    RsZ.setValue(QStringLiteral("artikelbrutto"), brutto);
    RsZ.setValue(QStringLiteral("Z_ProKo_LG1"), lg1);
    RsZ.setValue(QStringLiteral("Z_ProKo_LG2"), lg2);
    RsZ.setValue(QStringLiteral("Z_ProKo_LG3"), lg3);
    RsZ.setValue(QStringLiteral("Z_ProKo_LG5"), lg5);
    RsZ.setValue(QStringLiteral("Z_Manuell"), bManuell);
    RsZ.setValue(QStringLiteral("Kennzeichen"), sKZeichen);
    RsZ.setValue(QStringLiteral("Z_ProKo_Lager"), lager);
    RsZ.setValue(QStringLiteral("Z_Lager"), bLager);
    RsZ.update();
}

// A deleted row can remain in the record set marked as Deleted, which is why umgestelltePreise has
// to skip such rows.
void Cls_ProjectDataZubehor::DeletePosition(int32_t Pos) {
    PositionFilter filter(RsZ, Pos);
    if (RsZ.recordCount() == 0) return;
    RsZ.moveFirst();
    while (!RsZ.eof()) {
        if (RsZ.value(QStringLiteral("Position")).toInt() == Pos) RsZ.deleteCurrent();
        RsZ.moveNext();
    }
}

// One entry per accessory line, joined by line feeds. Blank values keep their place, so the texts
// for different fields of one position match line by line.
QString Cls_ProjectDataZubehor::linesOf(int32_t Pos, const QString& field) {
    PositionFilter filter(RsZ, Pos);
    QStringList lines;
    for (RsZ.moveFirst(); !RsZ.eof(); RsZ.moveNext())
        lines << RsZ.value(field).toString();
    return lines.join(QChar(10));
}

QString Cls_ProjectDataZubehor::GetStringVariant(int32_t Pos) {
    return linesOf(Pos, QStringLiteral("artikelbez"));
}

QString Cls_ProjectDataZubehor::GetStringVariantIn(int32_t Pos, int16_t languageId) {
    PositionFilter filter(RsZ, Pos);
    QStringList lines;
    for (RsZ.moveFirst(); !RsZ.eof(); RsZ.moveNext()) {
        // The marker needs a blank after the star: "* Shelf" gives "* ", trimmed to "*", and
        // counts as the user's own, while "*Shelf" gives "*S" and does not.
        const QString text = RsZ.value(QStringLiteral("artikelbez")).toString();
        // The user's own lines: a manual one, one marked as the user's, one without an article.
        const bool own = RsZ.value(QStringLiteral("Z_Manuell")).toBool() ||
                         text.left(2).trimmed() == QLatin1String("*") ||
                         shownArticle(RsZ.value(QStringLiteral("artikelnr")).toString()).trimmed().isEmpty();
        lines << (own ? text : frimo::catalogueTextIn(text, languageId));
    }
    return lines.join(QChar(10));
}

QString Cls_ProjectDataZubehor::GetStringPreise(int32_t Pos) {
    return linesOf(Pos, QStringLiteral("artikelbrutto"));
}

// Splits the joined text to convert each number separately. Two lines without a number give a
// single line feed, which trims to nothing and so answers empty; if only one lacks its number, the
// blank entry stays to keep the lines aligned.
QString Cls_ProjectDataZubehor::GetStringArtikelnr(int32_t Pos) {
    QStringList numbers = linesOf(Pos, QStringLiteral("artikelnr")).split(QChar(10));
    for (QString& number : numbers)
        number = frimo::projects::shownArticle(number);
    const QString joined = numbers.join(QChar(10));
    // Lines that all lack an article number show nothing, as a position without lines does.
    return joined.trimmed().isEmpty() ? QString() : joined;
}

// The row indexes stay valid because no row is added or removed between the calculation and the
// writes.
void Cls_ProjectDataZubehor::Preise_Umstellen(double Faktor, double altFaktor) {
    // All new prices first, then the writes: a bad price leaves every line as it was.
    const int column = RsZ.fieldIndex(QStringLiteral("artikelbrutto"));
    for (const auto& [row, text] : umgestelltePreise(Faktor, altFaktor))
        RsZ.setRowValue(row, column, text);
}

// Answers row index and new price text without changing anything. With an old factor of 3 and a
// new one of 2, 100.00 becomes 33.33 in base currency and then 66.66, not 66.67.
std::vector<std::pair<int, QString>> Cls_ProjectDataZubehor::umgestelltePreise(double Faktor,
                                                                               double altFaktor) const {
    // The old factor is the divisor below; 0 would give no usable base amount.
    if (altFaktor == 0) throw ProjectDataError(m_controller->LoadString(3961));
    const Separators seps = separatorsOf(*m_controller);
    const int column = RsZ.fieldIndex(QStringLiteral("artikelbrutto"));
    std::vector<std::pair<int, QString>> converted;
    for (int row = 0; row < int(RsZ.rows().size()); ++row) {
        if (RsZ.rows()[row].state == RecordSet::RowState::Deleted) continue;
        const double old = moneyValue(RsZ.rowValue(row, column), seps, QStringLiteral("artikelbrutto"));
        // The base amount is cut to two decimals before the new factor applies.
        const double base =
            moneyValue(moneyText(old / altFaktor, seps), seps, QStringLiteral("artikelbrutto"));
        converted.emplace_back(row, moneyText(base * Faktor, seps));
    }
    return converted;
}

// Reads the stock flag of the row at the cursor, so the caller must stand on a line. The quantity
// and that flag together choose the cost tier, hence lines of one position can use different
// columns.
QString Cls_ProjectDataZubehor::costColumn(int32_t Anzahl) const {
    const bool stock = RsZ.value(QStringLiteral("Z_Lager")).toBool();
    const char* column = tierColumn(costTier(Anzahl, stock));
    return column != nullptr ? QLatin1String(column) : QString();
}

// A Null cost enters the sum as 0, so the total alone does not show that a cost is missing;
// gibtEsProKoNull answers that for the same quantity.
double Cls_ProjectDataZubehor::getSummeProKo(int32_t Pos, int32_t Anzahl) {
    const Separators seps = separatorsOf(*m_controller);
    PositionFilter filter(RsZ, Pos);
    double sum = 0;
    for (RsZ.moveFirst(); !RsZ.eof(); RsZ.moveNext()) {
        const QString column = costColumn(Anzahl);
        double cost = 0;
        if (!column.isEmpty() && !RsZ.isNull(column)) cost = moneyValue(RsZ.value(column), seps, column);
        sum += costInDisplayCurrency(cost, Anzahl, *m_controller);
    }
    return sum;
}

// True as soon as one line has Null in the column its tier selects. Lines without a tier do not
// count as missing.
bool Cls_ProjectDataZubehor::gibtEsProKoNull(int32_t Pos, int32_t Anzahl) {
    PositionFilter filter(RsZ, Pos);
    bool missing = false;
    for (RsZ.moveFirst(); !RsZ.eof(); RsZ.moveNext()) {
        const QString column = costColumn(Anzahl);
        if (!column.isEmpty() && RsZ.isNull(column)) missing = true;
    }
    return missing;
}

// Compares each row itself instead of filtering, since the walk changes the very field the filter
// would test. Lines already under the new number are joined by the moved ones and can't be told
// apart afterwards. To close a gap, move 3 to 2 before 4 to 3; the other way round both groups end
// up under 2.
void Cls_ProjectDataZubehor::PositionAktuaslisieren(int32_t altPosition, int32_t neuPosition) {
    if (RsZ.recordCount() == 0) return;
    for (RsZ.moveFirst(); !RsZ.eof(); RsZ.moveNext())
        if (RsZ.value(QStringLiteral("Position")).toInt() == altPosition)
            RsZ.setValue(QStringLiteral("Position"), neuPosition);
}

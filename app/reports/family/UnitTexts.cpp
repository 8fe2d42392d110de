#include "UnitTexts.h"

#include "core/ColumnModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "selection/variants/ConnectionSide.h"

#include <QRegularExpression>

#include <cmath>

namespace frimo::report {

namespace {
/// The letters of a package's height, width and depth, "/" between them.
constexpr int16_t kTextPackLetters = 3936;
} // namespace

QString plainText(const QVariant& value, const Separators& seps) {
    if (absent(value)) return {};
    if (const auto number = numberOf(value, seps); number && value.typeId() != QMetaType::QString)
        return plain(*number, seps);
    return value.toString();
}

QString betriebsArt(const QString& word, ColumnModel* adapter) {
    if (adapter == nullptr) return {};
    const RecordSet& items = adapter->rst_LkBezDt;
    const int bez = items.fieldIndex(QStringLiteral("Bez"));
    const int id = items.fieldIndex(QStringLiteral("bez_id"));
    if (bez < 0 || id < 0) return {};
    for (int row : items.visibleRows())
        if (items.rowValue(row, bez).toString().compare(word, Qt::CaseInsensitive) == 0)
            return adapter->GetBez(int16_t(items.rowValue(row, id).toInt()));
    return {};
}

std::optional<QString> catalogueModeText(const QString& word, int16_t language) {
    if (word.trimmed().isEmpty()) return std::nullopt;
    try {
        // Group 1110 of the catalogue's designations: the operating modes, named in every language.
        RecordSet names = fetchProduct(QStringLiteral("SELECT s.bez FROM velgo_lk_bez b, velgo_sprache s "
                                                      "WHERE b.id = s.bezid AND b.zugeh = 1110 AND "
                                                      "UPPER(b.bez) = UPPER(?) AND s.langid = ?"),
                                       {word.trimmed(), int(language)});
        if (names.recordCount() == 0) return std::nullopt;
        const QString name = names.value(QStringLiteral("bez")).toString().trimmed();
        if (!name.isEmpty()) return name;
    } catch (const std::exception&) {
        // No catalogue to ask (a document filled without one): the other names serve.
    }
    return std::nullopt;
}

ModeText modeTexts(const Cls_LineReportHelper& h, ModeText otherwise) {
    const int16_t language = h.AppControler != nullptr ? h.AppControler->i_spracheflag : int16_t(0);
    return [language, otherwise = std::move(otherwise)](const QString& word) {
        if (const auto name = catalogueModeText(word, language)) return *name;
        return otherwise ? otherwise(word) : QString();
    };
}

QString convertedMm(const Cls_LineReportHelper& h, int16_t mm) {
    return formatted(h.AppControler->LoadUnitVal(double(mm), 2), h.AppControler->LoadUnitFormat(2), h.seps());
}

QString connectionSize(const Cls_Controler& c, const QString& text, const QString& format,
                       const Separators& seps) {
    // Blanks around the size and a second line after it ("2x28", "(2 circuits)") stay as they are.
    static const QRegularExpression parts(
        QStringLiteral("^(\\s*)(\\d+\\s*[xX]\\s*)?(.*?)(\\**)(\\s*|\\s*[\\r\\n].*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = parts.match(text);
    if (!m.hasMatch()) return text;
    return m.captured(1) + m.captured(2) + formatted(c.LoadUnitVal(m.captured(3), 2), format, seps) +
           m.captured(4) + m.captured(5);
}

ConnectionSizes connectionsInUnits(const Cls_Controler& c, const ConnectionSizes& catalogue,
                                   const Separators& seps) {
    const QString length = c.LoadUnit(QStringLiteral("#2#"));
    if (catalogue.unit.trimmed() != QLatin1String("mm") || length == QLatin1String("mm")) return catalogue;
    const QString format = c.LoadUnitFormat(2);
    QString unit = catalogue.unit;
    unit.replace(QLatin1String("mm"), length);
    return {connectionSize(c, catalogue.inlet, format, seps),
            connectionSize(c, catalogue.outlet, format, seps), unit};
}

QString altitudeText(const Cls_LineReportHelper& h, double metres) {
    return formatted(h.AppControler->LoadUnitVal(metres, 3), QStringLiteral("0"), h.seps());
}

QString finishText(const Cls_LineReportHelper& h, const QString& first, const QString& second) {
    // A colour code stays with its number ("RAL 9003") when the line wraps.
    static const QRegularExpression codeAndNumber(QStringLiteral(R"(\b([A-Z]{2,}) (?=\d))"));
    return joinWords(h.language(), {first, QStringLiteral(";"), second})
        .replace(codeAndNumber, QStringLiteral("\\1\u00A0"));
}

QString keptTogether(const QString& designation) {
    return QString(designation).replace(QLatin1Char(' '), QChar(0x00A0));
}

QString partSeparator(const Cls_LineReportHelper& h) {
    return frimo::partSeparator(h.language());
}

double liquidFlow(const Cls_Controler& c, const QVariant& inLiquidFlowUnit) {
    (void)c;
    bool ok = false;
    const double shown = inLiquidFlowUnit.toDouble(&ok);
    if (inLiquidFlowUnit.isNull() || !ok || !std::isfinite(shown)) return 0.0;
    return shown;
}

QString materialText(const Cls_LineReportHelper& h, const QString& code, bool withAlMg3) {
    static const std::pair<const char*, int16_t> materials[] = {{"Cu", 3086}, {"V4A", 3087}, {"St", 3088},
                                                                {"G", 3089},  {"Al", 3090},  {"Alb", 3091}};
    for (const auto& [name, id] : materials)
        if (code == QLatin1String(name)) return h.text(id);
    if (withAlMg3 && code == QLatin1String("AlMg3")) return h.text(3326);
    return {};
}

QString dimensionText(const Cls_LineReportHelper& h, int16_t mm) {
    if (mm == 0) return QStringLiteral(" - ");
    return convertedMm(h, mm) + QStringLiteral(" ") + h.AppControler->LoadUnit(QStringLiteral("#2#"));
}

std::optional<FamilyName> coolerFamily(const QString& designation, const Cls_Controler& controler,
                                       bool withCondensers) {
    struct Family {
        int16_t title, inText;
    };
    constexpr Family dryCooler{2097, 3094};
    // The air-cooler families first; condensers and dry coolers follow.
    static const std::pair<QChar, Family> families[] = {
        {u'Q', {2100, 3095}}, {u'W', {2100, 3095}}, {u'J', {2102, 3097}}, {u'V', {2103, 3098}},
        {u'Z', {2104, 3099}}, {u'U', {3077, 3100}}, {u'I', {2101, 3096}}, {u'C', {2096, 3093}},
        {u'Y', {2096, 3093}}, {u'N', {2096, 3093}}, {u'G', dryCooler}};
    constexpr int kAirCoolerFamilies = 7;
    auto named = [&controler](Family f) {
        return FamilyName{controler.LoadString(f.title), controler.LoadString(f.inText)};
    };
    if (designation.isEmpty()) return std::nullopt;
    // The CG series are dry coolers, not condensers, though they begin with C.
    if (withCondensers && designation.startsWith(QLatin1String("CG"), Qt::CaseInsensitive))
        return named(dryCooler);
    const QChar first = designation.at(0).toUpper();
    const int count = withCondensers ? int(std::size(families)) : kAirCoolerFamilies;
    for (int i = 0; i < count; ++i)
        if (families[i].first == first) return named(families[i].second);
    return std::nullopt;
}

std::optional<FamilyName> condenserFamily(const QString& designation, const Cls_Controler& controler) {
    // The radial condensers before the axial ones, which share the first letter.
    if (designation.startsWith(QLatin1String("CJ"), Qt::CaseInsensitive))
        return FamilyName{controler.LoadString(1122), controler.LoadString(3101)};
    if (designation.startsWith(QLatin1Char('G'), Qt::CaseInsensitive)) return std::nullopt;
    return coolerFamily(designation, controler, true);
}

int16_t soundDistance(const Cls_LineReportHelper& h, Cls_UserDataFilter& u, int16_t selectionId) {
    using D = Cls_Definitions;
    const Separators s = h.seps();
    auto metres = [&](const QVariant& value) {
        const QString text = formatted(h.AppControler->LoadUnitVal(value, 3), QStringLiteral("0"), s);
        return toInt16(parseLocaleNumber(text, s).value_or(0)).value_or(0);
    };
    if (selectionId == D::I_PAuswahl && u.ModLpaLwa() == D::i_Lpa)
        return metres(u.getGeraeteDaten(D::I_GerEntfProfi));
    return metres(u.Schallentf());
}

QString speedUnit(const Cls_LineReportHelper& h) {
    return h.text(1319);
}

QString powerUnit(const Cls_LineReportHelper& h) {
    return h.text(3715);
}

QString soundNote(const Cls_LineReportHelper& h) {
    const int language = h.AppControler != nullptr ? h.AppControler->i_spracheflag : Cls_Definitions::I_Sp_D;
    return joinWords(language, {h.text(3084), h.text(3085)});
}

int pedFluidGroup(const QVariant& ratedGroup) {
    // The rating classifies a fluid of group 1 by group 1's tables and every other one (group 2,
    // or a refrigerant or brine it does not list, 100 and 101) by group 2's: the category stands
    // for that group.
    return qRound64(ratedGroup.toDouble()) == 1 ? 1 : 2;
}

QString pedSentence(const Cls_LineReportHelper& h, const RecordSet& row) {
    QString ped = h.text(3327);
    ped.replace(QStringLiteral("#PED_CLASS#"),
                QString::number(qRound64(row.value(QStringLiteral("PED_Class")).toDouble())));
    ped.replace(QStringLiteral("#Fgrp#"), QString::number(pedFluidGroup(row.value(QStringLiteral("Fgrp")))));
    return ped;
}

QString endDimensions(const Cls_LineReportHelper& h, const std::array<QString, 4>& shown) {
    QStringList parts;
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (!shown[k].isEmpty())
            parts << QStringLiteral("E%1\u00A0=\u00A0").arg(k + 1) + shown[k] + QStringLiteral("\u00A0") +
                         h.AppControler->LoadUnit(QStringLiteral("#2#"));
    QString ends = parts.join(partSeparator(h));
    if (parts.size() == 4) ends += QStringLiteral("\r\n");
    return ends;
}

QString packDimensions(const Cls_LineReportHelper& h, int16_t height, int16_t width, int16_t depth) {
    // No drawing shows the package: its height, width and depth take the letters of the
    // document's language ("H/W/D"; German "H/B/T"). The label stands once before them.
    QStringList letters = h.text(kTextPackLetters).split(QLatin1Char('/'));
    if (letters.size() != 3) letters = {QStringLiteral("H"), QStringLiteral("B"), QStringLiteral("T")};
    QStringList sides;
    const std::pair<QString, int16_t> given[] = {
        {letters[0], height}, {letters[1], width}, {letters[2], depth}};
    for (const auto& [letter, mm] : given)
        if (mm != 0)
            sides << letter.trimmed() + QStringLiteral("\u00A0=\u00A0") + convertedMm(h, mm) +
                         QStringLiteral("\u00A0") + h.AppControler->LoadUnit(QStringLiteral("#2#"));
    if (sides.isEmpty()) return {};
    return h.label(3070) + QStringLiteral(" ") + sides.join(QStringLiteral(", "));
}

QString brineHeadLine(const QString& name, const QString& second) {
    if (second.isEmpty() || second.size() >= name.size() || !name.endsWith(second)) return name;
    const QString head = name.left(name.size() - second.size());
    // A split between two words needs no hyphen.
    return head.endsWith(QLatin1Char(' ')) ? head.trimmed() : head + QStringLiteral("-");
}

std::pair<QString, QString> ratedForMode(const Cls_LineReportHelper& h, const QString& mode) {
    // "Geräteauslegung erfolgt" | "in der Betriebsart: Dreieck" reads as one sentence across the
    // two cells; without a mode the head would stand alone, so the line stays empty.
    if (mode.trimmed().isEmpty()) return {};
    return {h.text(3020), h.label(2130) + QStringLiteral(" ") + mode.trimmed()};
}

std::optional<QString> connectionSide(const Cls_LineReportHelper& h, double rr, double rl, double x) {
    if (x == 0) return std::nullopt;
    const double tubes = getRohreJeStrang(rr, rl, x);
    if (!std::isfinite(tubes)) return std::nullopt;
    const auto whole = toInt16(tubes);
    if (!whole) return std::nullopt;
    return h.text(IstGerade(*whole) ? I_TxtEinseitig : I_TxtBeidseitig);
}

} // namespace frimo::report

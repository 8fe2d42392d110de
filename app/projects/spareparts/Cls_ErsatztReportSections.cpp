// The three sections of the spare-part documents: fans with their parts, the electric-defrost
// heaters of air coolers and the housing parts, and the offer's filler before its closing block.

#include "Cls_Dao_Ersatzteile.h"
#include "Cls_ErsatztReport.h"

#include "ReportDocument.h"
#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"

#include <QRegularExpression>

namespace {

using D = Cls_Definitions;
const QString kCrLf = QStringLiteral("\r\n");
// Each part entry gathered in BildText holds three markers: one before the label, one behind it
// and one after the article number. The entry formats below must all keep to this pattern.
const QString kMarker = QStringLiteral("@@");
/// The unit of a fan speed ("min-1").
constexpr int16_t kTextSpeedUnit = 1319;
/// A heater's electrical power, not a capacity.
constexpr int16_t kTextHeaterPower = 3270;
/// "%1 each" after a fan's power and current.
constexpr int16_t kTextValueEach = 3337;
/// The word after a count of parts: one piece, several pieces.
constexpr int16_t kTextOnePiece = 3485;
// Taken for each count other than "1", zero included; see pieces().
constexpr int16_t kTextPieces = 3080;

/// `text` with a no-break space between a number and the unit after it ("SKS 230 V"): the
/// layout keeps the two on one line.
QString unitsKept(QString text) {
    // The lookahead refuses a unit letter that only starts a word: "230 V" matches, "3 Wannen"
    // does not. The object is static so that the pattern is not built anew on each call.
    static const QRegularExpression numberAndUnit(QStringLiteral(R"((\d) (V|W|A|Hz|mm|m|kW)(?![\p{L}\d]))"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    // Only the single space between the two captured groups is exchanged; other spaces, such as
    // the one after "SKS" in "SKS 230 V", may still break.
    return text.replace(numberAndUnit, QStringLiteral("\\1\u00A0\\2"));
}

} // namespace

// ---------------------------------------------------------------- fans

void Cls_ErsatztReport::VentilatorAbschnittSchreiben() {
    // Without fan rows not even the title is written. Otherwise the title goes out first, the
    // parts follow, and the title is taken back if no part wrote anything. Only the first row is
    // used, as no part method moves the record set on.
    if (m_fans.recordCount() == 0) return;
    m_fans.moveFirst();
    BildText.clear();
    // The part methods clear this flag only after they have written or gathered something, so it
    // must be set before the first of them runs.
    AbschnittLeer = true;
    AbschnittTitelSchreiben(label(1331));
    VentilatorSchreiben();
    // The motor follows the fan because VentilatorSchreiben leaves the article number and price to
    // the motor row when both share one article.
    FurtherFanPart("Motor_Bez", "Motor_ArtNr", 2195, true, QStringLiteral(" "));
    FurtherFanPart("Fluegel_Bez", "Fluegel_ArtNr", 2196, false, QStringLiteral(" "));
    FurtherFanPart("Schutz_Bez", "Schutz_ArtNr", 2197, false, QStringLiteral(" "));
    FurtherFanPart("Sonst1_Bez", "Sonst1_ArtNr", 1648, false, QStringLiteral(" "));
    FurtherFanPart("Sonst2_Bez", "Sonst2_ArtNr", 1648, false, QStringLiteral(" "));
    if (AbschnittLeer) {
        AbschnittZuruecknehmen();
    } else {
        // On the unit sheet the parts behind the fan are only gathered in BildText up to here, so
        // the picture block comes after the last of them. On the offer the rows are already
        // written and the delivery time goes to the title's table.
        if (BerichtsTyp == D::I_GERAETEBLATT)
            BildBlockSchreiben(BildVent);
        else
            LieferzeitSchreiben(TitelTabelle, dao().LieferZeiten(QStringLiteral("1000")));
        // NaechsteTabelle is the next free number, so the last table written is one below it: 208
        // gives 207. It has to be read after the steps above, which may add tables.
        AbschnittAbschliessen(NaechsteTabelle - 1);
    }
    // The part methods read m_fans directly, so the rows may be dropped only after the last of
    // them.
    m_fans = RecordSet();
}

// Writes the fan as a row of its own in both documents, unlike the other fan parts, which the unit
// sheet gathers as text. A fan without designation or article number is left out, and on the offer
// also one whose price text is empty; AbschnittLeer then stays as it was.
void Cls_ErsatztReport::VentilatorSchreiben() {
    // Set anew on each call, because the shared-article case below turns it off and nothing else
    // here turns it on again.
    MitArtikel = true;
    if (isMissing(m_fans, "Vent_Bez") || isMissing(m_fans, "VENT_ARTNR")) return;
    const QString artNr = FeldWert(m_fans, "VENT_ARTNR");
    QString price;
    if (BerichtsTyp == D::I_ANGEBOTSBLATT) {
        price = TeilPreisText(artNr, true);
        if (price.isEmpty()) return;
    }
    QString description = FeldWert(m_fans, "Vent_Bez") + QStringLiteral(" (") +
                          pieces(FeldWert(m_fans, "anz_vent")) + QStringLiteral(")");
    // The variant is a name of its own, not a part of the count in brackets.
    if (MitVariante) description += QStringLiteral(" \u2013 ") + FeldWert(m_fans, "VAR_VENT_BEZ");
    QString articleNo = artNr;
    // Fan and motor as one article: the motor row carries the number and the price.
    if (artNr == FeldWert(m_fans, "Motor_ArtNr")) {
        // With article 4711 for both fan and motor, the fan row shows blanks and FurtherFanPart
        // writes 4711 with its price. The price was looked up before this, so an offer drops the
        // fan row if 4711 has no price text.
        MitArtikel = false;
        articleNo = price = QStringLiteral(" ");
    }
    // Kind 3 goes with a data line as the extra text; the calls with kind 2 pass an empty one.
    TeilZeileSchreiben(3, label(3060), description, fanDataLine(), articleNo, price);
    AbschnittLeer = false;
}

// Joins voltage, protection class, diameter, speed, power and current into one line with the
// language's separator. Reads the current row of m_fans, so the record set must stand on a row.
QString Cls_ErsatztReport::fanDataLine() const {
    const frimo::Separators seps = AppControler->GetEnvt().separators();
    // A fan with two speeds shows both values, 1400 and 900 as "1400/900"; if the second is
    // missing only "1400" remains, without a slash.
    auto stepped = [&](const char* first, const char* second) {
        QString value = FeldWert(m_fans, first);
        if (!isMissing(m_fans, second)) value += QStringLiteral("/") + FeldWert(m_fans, second);
        return value;
    };
    // A numeric current gets two decimals and the language's separators, so 1.5 becomes "1.50" or
    // "1,50". Text that is no number is shown as it stands, and a missing value gives an empty
    // string.
    auto current = [&](const char* column) {
        if (isMissing(m_fans, column)) return QString();
        bool ok = false;
        const double value = m_fans.value(QLatin1String(column)).toDouble(&ok);
        return ok ? frimo::formatNumber(value, QStringLiteral("0.00"), seps) : FeldWert(m_fans, column);
    };
    QString currents = current("TYPS_I_DREH1");
    if (!isMissing(m_fans, "TYPS_I_DREH2")) currents += QStringLiteral("/") + current("TYPS_I_DREH2");
    // Power and current are each fan's; the word for that is not the one before a price.
    const QString each = text(kTextValueEach);
    const QChar nbsp(0x00A0);
    return QStringList{
        FeldWert(m_fans, "SPANNUNG"),
        FeldWert(m_fans, "SCHUTZART"),
        QStringLiteral("ø") + nbsp + FeldWert(m_fans, "FL_DURCHM") + nbsp + QStringLiteral("mm"),
        stepped("typs_n_dreh1", "typs_n_dreh2") + nbsp + text(kTextSpeedUnit),
        QString(each).arg(stepped("TYPS_P_DREH1", "TYPS_P_DREH2") + nbsp + QStringLiteral("W")),
        QString(each).arg(currents + nbsp + QStringLiteral("A"))}
        .join(partSeparator());
}

// The count is compared as text after trimming: " 1" takes the singular, while "0", "2" or "1.0"
// take the plural.
QString Cls_ErsatztReport::pieces(const QString& count) const {
    // The count stays on the line of its word.
    return count + QChar(0x00A0) + text(count.trimmed() == QStringLiteral("1") ? kTextOnePiece : kTextPieces);
}

// Handles a fan part that differs only in its columns and label. The offer writes a row at once;
// the unit sheet appends an entry to BildText, and only there is `separator` used. A missing
// designation or article number skips the part.
void Cls_ErsatztReport::FurtherFanPart(const char* bezColumn, const char* artColumn, int16_t labelId,
                                       bool withCount, const QString& separator) {
    if (isMissing(m_fans, bezColumn) || isMissing(m_fans, artColumn)) return;
    const QString artNr = FeldWert(m_fans, artColumn);
    QString description = FeldWert(m_fans, bezColumn);
    // The count is that of the unit's fans: a unit with 4 fans shows 4 pieces of this part.
    if (withCount)
        description += QStringLiteral(" (") + pieces(FeldWert(m_fans, "anz_vent")) + QStringLiteral(")");
    if (BerichtsTyp == D::I_ANGEBOTSBLATT) {
        const QString price = TeilPreisText(artNr, true);
        // An empty price text keeps the part off the offer, and the flag below stays untouched, so
        // the part does not hold the section open.
        if (price.isEmpty()) return;
        TeilZeileSchreiben(2, label(labelId), description, QString(), artNr, price);
    } else {
        BildText += kMarker + label(labelId) + separator + kMarker + description + kCrLf + ArtikelLabel +
                    artNr + kMarker + kCrLf + kCrLf;
    }
    AbschnittLeer = false;
}

// ---------------------------------------------------------------- electric defrost

void Cls_ErsatztReport::AbtauungAbschnittSchreiben() {
    // Both the flag and a row are needed. The section then runs like the fan section, with title
    // first and take-back if empty, but here each part of the unit sheet, the first included, goes
    // through BildText.
    if (!m_hasDefrost || m_defrost.recordCount() == 0) return;
    m_defrost.moveFirst();
    BildText.clear();
    AbschnittLeer = true;
    AbschnittTitelSchreiben(label(1390));
    KoerperSchreiben();
    WanneSchreiben();
    KomplettAbtauungSchreiben();
    if (AbschnittLeer) {
        AbschnittZuruecknehmen();
    } else if (BerichtsTyp == D::I_GERAETEBLATT) {
        BildBlockSchreiben(BildAbt);
        AbschnittAbschliessen(NaechsteTabelle - 1);
    } else {
        LieferzeitSchreiben(TitelTabelle, dao().LieferZeiten(QStringLiteral("1010")));
        AbschnittAbschliessen(NaechsteTabelle - 1);
    }
    m_defrost = RecordSet();
}

// Writes the heater rods of the coil block, with length, form, power of a single heater and
// designations. A missing count or article number skips them.
void Cls_ErsatztReport::KoerperSchreiben() {
    if (isMissing(m_defrost, "Koerper_Anz") || isMissing(m_defrost, "Koerper_ArtNr")) return;
    const bool offer = BerichtsTyp == D::I_ANGEBOTSBLATT;
    const QString artNr = FeldWert(m_defrost, "Koerper_ArtNr");
    QString price;
    if (offer) {
        price = TeilPreisText(artNr, true);
        if (price.isEmpty()) return;
    }
    const QString description = pieces(FeldWert(m_defrost, "Koerper_Anz"));
    const QString form = FeldWert(m_defrost, "Koerper_Form");
    // The form carries its separator behind it, because the power always follows; a blank form
    // therefore leaves no doubled separator.
    const QString formPart =
        form.trimmed().isEmpty() ? QString() : text(2182) + QStringLiteral(" ") + form + partSeparator();
    const QString sks = unitsKept(FeldWert(m_defrost, "SKS_BEZ"));
    const QString koerper = unitsKept(FeldWert(m_defrost, "KOERPER_BEZ"));
    // These two come last in the line, so their separator stands in front and vanishes with a
    // blank designation.
    const QString s = sks.trimmed().isEmpty() ? QString() : partSeparator() + sks;
    const QString k = koerper.trimmed().isEmpty() ? QString() : partSeparator() + koerper;
    // The offer shows both designations, the unit sheet only one, with SKS_BEZ going first: "SKS
    // 230 V" hides KOERPER_BEZ there, which appears only when SKS_BEZ is blank.
    const QString textPart = offer ? s + k : (!s.isEmpty() ? s : k);
    const QString dataLine = text(2181) + QStringLiteral(" ") + FeldWert(m_defrost, "Koerper_LAENGE") +
                             QStringLiteral("\u00A0mm") + partSeparator() + formPart +
                             text(kTextHeaterPower) + QStringLiteral(" ") +
                             FeldWert(m_defrost, "Koerper_P_EINZEL") + QStringLiteral("\u00A0W") + textPart;
    if (offer)
        TeilZeileSchreiben(3, label(2180), description, dataLine, artNr, price);
    else
        BildText += kMarker + label(2180) + QStringLiteral("  ") + kMarker + description + kCrLf + dataLine +
                    kCrLf + ArtikelLabel + artNr + kMarker + kCrLf + kCrLf;
    AbschnittLeer = false;
}

// Built like KoerperSchreiben, but with a single designation, WANNE_BEZ.
void Cls_ErsatztReport::WanneSchreiben() {
    if (isMissing(m_defrost, "Wanne_Anz") || isMissing(m_defrost, "Wanne_ArtNr")) return;
    const bool offer = BerichtsTyp == D::I_ANGEBOTSBLATT;
    const QString artNr = FeldWert(m_defrost, "Wanne_ArtNr");
    QString price;
    if (offer) {
        price = TeilPreisText(artNr, true);
        if (price.isEmpty()) return;
    }
    const QString description = pieces(FeldWert(m_defrost, "Wanne_Anz"));
    const QString form = FeldWert(m_defrost, "Wanne_Form");
    const QString formPart =
        form.trimmed().isEmpty() ? QString() : text(2182) + QStringLiteral(" ") + form + partSeparator();
    const QString wanne = unitsKept(FeldWert(m_defrost, "WANNE_BEZ"));
    // On the unit sheet the designation moves to a line of its own behind the separator; on the
    // offer it stays in the data line.
    const QString textPart = wanne.trimmed().isEmpty() ? QString()
                             : offer                   ? partSeparator() + wanne
                                                       : partSeparator() + kCrLf + wanne;
    const QString dataLine = text(2181) + QStringLiteral(" ") + FeldWert(m_defrost, "Wanne_LAENGE") +
                             QStringLiteral("\u00A0mm") + partSeparator() + formPart +
                             text(kTextHeaterPower) + QStringLiteral(" ") +
                             FeldWert(m_defrost, "Wanne_P_EINZEL") + QStringLiteral("\u00A0W") + textPart;
    if (offer)
        TeilZeileSchreiben(3, label(2183), description, dataLine, artNr, price);
    else
        BildText += kMarker + label(2183) + QStringLiteral("  ") + kMarker + description + kCrLf + dataLine +
                    kCrLf + ArtikelLabel + artNr + kMarker + kCrLf + kCrLf;
    AbschnittLeer = false;
}

// Only the article number is required; a kit without designation still appears with its label and
// number.
void Cls_ErsatztReport::KomplettAbtauungSchreiben() {
    if (isMissing(m_defrost, "Komplabt_ArtNr")) return;
    const bool offer = BerichtsTyp == D::I_ANGEBOTSBLATT;
    const QString artNr = FeldWert(m_defrost, "Komplabt_ArtNr");
    const QString kit = FeldWert(m_defrost, "KOMPLABT_BEZ");
    // The unit sheet sets the kit's name below the label, hence the leading line break, which is
    // left out when there is no name.
    const QString description = kit.trimmed().isEmpty() ? QString() : offer ? kit : kCrLf + kit;
    if (offer) {
        const QString price = TeilPreisText(artNr, true);
        if (price.isEmpty()) return;
        TeilZeileSchreiben(2, label(2184), description, QString(), artNr, price);
    } else {
        BildText += kMarker + label(2184) + QStringLiteral("  ") + kMarker + description + kCrLf +
                    ArtikelLabel + artNr + kMarker + kCrLf + kCrLf;
    }
    AbschnittLeer = false;
}

// ---------------------------------------------------------------- housing

void Cls_ErsatztReport::GehaeuseAbschnittSchreiben() {
    // No moveFirst is needed here, since the loop in GehaeuseteileSchreiben starts with it.
    if (m_housing.recordCount() == 0) return;
    BildText.clear();
    AbschnittLeer = true;
    AbschnittTitelSchreiben(label(2185));
    GehaeuseteileSchreiben();
    if (AbschnittLeer) {
        AbschnittZuruecknehmen();
    } else if (BerichtsTyp == D::I_GERAETEBLATT) {
        BildBlockSchreiben(BildGeh);
        AbschnittAbschliessen(NaechsteTabelle - 1);
    } else {
        // The section is closed before the filler is added, so the filler tables do not count as
        // part of its last tables.
        AbschnittAbschliessen(NaechsteTabelle - 1);
        LieferzeitSchreiben(TitelTabelle, dao().LieferZeiten(QStringLiteral("1020")));
        SeiteAuffuellen();
    }
    m_housing = RecordSet();
}

void Cls_ErsatztReport::GehaeuseteileSchreiben() {
    const bool offer = BerichtsTyp == D::I_ANGEBOTSBLATT;
    // Unlike the fan and defrost sections, each row is a part of its own: a row without number,
    // designation or price text is skipped and the loop goes on.
    for (m_housing.moveFirst(); !m_housing.eof(); m_housing.moveNext()) {
        if (isMissing(m_housing, "E_ArtNr") || isMissing(m_housing, "E_Bez")) continue;
        const QString artNr = FeldWert(m_housing, "E_ArtNr");
        const QString bez = FeldWert(m_housing, "E_Bez");
        if (offer) {
            const QString price = TeilPreisText(artNr, false);
            if (price.isEmpty()) continue;
            // The part's own designation serves as its label, so the description stays empty.
            TeilZeileSchreiben(2, bez, QString(), QString(), artNr, price);
        } else {
            BildText += kMarker + bez + kMarker + kCrLf + ArtikelLabel + artNr + kMarker + kCrLf + kCrLf;
        }
        AbschnittLeer = false;
    }
}

void Cls_ErsatztReport::SeiteAuffuellen() {
    // The filler takes 253 - n rows for n from 244 to 252: 244 gives 9 rows, 252 gives 1. At 243
    // or below nothing is added.
    const int n = NaechsteTabelle;
    // Beyond 252 tables no filler: a table of no rows does not exist.
    if (n <= 243 || n >= 253) return;
    TabelleEinfuegen(253 - n, 3);
}

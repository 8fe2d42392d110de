#include "selection/variants/ChoicePosition.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/UnitChoice.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/ProjectMoney.h"
#include "projectdata/SelectionPosition.h"
#include "selection/variants/Reselection.h"
#include "selection/variants/VariantPrices.h"

#include <algorithm>
#include <vector>

namespace {

using D = Cls_Definitions;

/// A price that cannot become a gross text; the user has been told.
struct Refused {};

QString grossText(Cls_Controler& c, const BruttoText& gross) {
    if (gross.ok()) return gross.text;
    c.ShowMsgbox(c.LoadString(gross.messageId).replace(QLatin1String("%1"), gross.detail));
    throw Refused();
}

/// An article built to order, which no stock holds.
bool madeToOrder(int16_t line, const QString& article) {
    if (line == D::I_RKL || line == D::I_VFL) {
        // An article of family 3.
        QString copy = article;
        return reselection::getArtikelnrKern(copy).startsWith(QLatin1Char('3'));
    }
    // An air cooler's variant.
    return article.toUpper().contains(QLatin1Char('V'));
}

void copyWindowPosition(Cls_ProjectPos& pos, const Cls_ProjectPos& from) {
    pos.bLager = from.bLager;
    pos.Leistung = from.Leistung;
    pos.Drehzahl = from.Drehzahl;
    pos.sProKo_LAGER = from.sProKo_LAGER;
    pos.sProko_LG1 = from.sProko_LG1;
    pos.sProko_LG2 = from.sProko_LG2;
    pos.sProko_LG3 = from.sProko_LG3;
    pos.sProko_LG5 = from.sProko_LG5;
    pos.bhat_VAR_Proko = from.bhat_VAR_Proko;
    pos.bhat_VAR_Proko1 = from.bhat_VAR_Proko1;
    pos.bhat_VAR_Proko2 = from.bhat_VAR_Proko2;
    pos.bhat_VAR_Proko3 = from.bhat_VAR_Proko3;
    pos.bhat_VAR_Proko5 = from.bhat_VAR_Proko5;
}

/// The user's own free line: in the customer role with the article number typed, in the
/// internal role with "<artNr>" and the middle field as its cost prices; none in another role.
void addOwnLine(Cls_ProjectPos& pos, const UnitChoice::Line& line, Cls_Controler& c) {
    const int16_t role = c.Envirement().WertBenutzerArt;
    if (role != D::I_RollKunde && role != D::I_RollIntern) return;
    const QString gross =
        grossText(c, getBruttoText(line.price, c.getBruttoFactor(), c.Envirement().separators()));
    const bool intern = role == D::I_RollIntern;
    const QString cost = intern ? line.article : QString();
    pos.ProjectDataZubehor.addItem(0, intern ? QStringLiteral("<artNr>") : line.article,
                                   reselection::markiereSonstiges(line.text), gross, cost, cost, cost, cost,
                                   false, QString(), QStringLiteral("0"), false);
}

void addEntryLine(Cls_ProjectPos& pos, const UnitChoice::Line& line, const UnitChoice::Entry& entry,
                  Cls_Controler& c) {
    if (!entry.price) {
        c.ShowMsgbox(c.LoadString(I_MsgPreisKeineZahl).replace(QLatin1String("%1"), entry.priceText));
        throw Refused();
    }
    const QString gross =
        grossText(c, getBruttoText(*entry.price, c.getBruttoFactor(), c.Envirement().separators()));
    // The stock test gets a copy: the line keeps the article number as the entry holds it.
    QString article = entry.article;
    const bool inStock = reselection::isZubehorImLager(article, entry.mark);
    pos.ProjectDataZubehor.addItem(0, entry.article, line.text, gross, entry.costLG1, entry.costLG2,
                                   entry.costLG3, entry.costLG5, false, entry.mark, entry.costStock, inStock);
}

} // namespace

std::shared_ptr<Cls_ProjectPos> positionOfChoice(const UnitChoice& choice,
                                                 const Cls_ProjectPos* windowPosition, Cls_Controler& c) {
    const frimo::Separators seps = c.Envirement().separators();
    try {
        // Every number is checked before anything is handed on: no half position reaches the project.
        const QString unitGross = grossText(c, getBruttoText(choice.unitPrice, c.getBruttoFactor(), seps));
        auto pos = std::make_shared<Cls_ProjectPos>(&c);
        if (windowPosition != nullptr) copyWindowPosition(*pos, *windowPosition);
        pos->TypName = choice.designation;
        // The chosen row's operating point belongs to its unit, not to another one the dialog
        // went to; a change of option re-rates the row after the window made its position.
        if (windowPosition != nullptr && windowPosition->TypName != pos->TypName) {
            pos->Leistung.reset();
            pos->Drehzahl.reset();
        } else if (windowPosition != nullptr &&
                   choice.value(QStringLiteral("typ")).toString().trimmed() == pos->TypName.trimmed()) {
            takeOperatingPoint(*pos, choice);
        }

        std::vector<const UnitChoice::Line*> lines;
        for (const UnitChoice::Line& line : choice.lines)
            if (line.entry) lines.push_back(&line);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const UnitChoice::Line* a, const UnitChoice::Line* b) {
                             return a->handOverRank < b->handOverRank;
                         });
        for (const UnitChoice::Line* line : lines) {
            if (line->own)
                addOwnLine(*pos, *line, c);
            else
                addEntryLine(*pos, *line, *line->entry, c);
        }

        double total = frimo::parseLocaleNumber(unitGross, seps).value_or(0);
        RecordSet rows = pos->ProjectDataZubehor.RsZ.clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            total += frimo::parseLocaleNumber(rows.value(QStringLiteral("Artikelbrutto")).toString(), seps)
                         .value_or(0);
            if (madeToOrder(choice.line, rows.value(QStringLiteral("Artikelnr")).toString()))
                pos->bLager = false;
        }
        pos->GeraetePreis = unitGross;
        pos->Brutto1Price = frimo::formatNumber(total, QStringLiteral("###,##0.00"), seps);
        return pos;
    } catch (const Refused&) {
        return nullptr;
    } catch (const ProjectDataError& error) {
        c.ShowMsgbox(QString::fromUtf8(error.what()), frimo::kStyleExclamation);
        return nullptr;
    }
}

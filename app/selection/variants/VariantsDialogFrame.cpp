#include "selection/variants/VariantsDialogFrame.h"

#include "core/Cls_Controler.h"
#include "core/FrmFrage.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/SchemaResultSet.h"
#include "selection/variants/Reselection.h"
#include "selection/variants/VariantPrices.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>

#include <iterator>

namespace {

using D = Cls_Definitions;

/// What a selection window's search is told when a dialog asks for one unit.
const QString kAufrufVarianten = QStringLiteral("Aufruf aus dem Variantendialog");

constexpr int16_t I_MsgSucheFehler = 3966;
constexpr int16_t I_MsgDatenGeaendert = 2044;
/// The free other line: its caption, the message that names its missing fields, their names.
constexpr int16_t I_TextSonstiges = 1648;
constexpr int16_t I_MsgSonstigesUnvollstaendig = 3893;
constexpr int16_t I_TextSonstigesBeschreibung = 3894;
constexpr int16_t I_TextSonstigesArtikelNr = 3895;
constexpr int16_t I_TextSonstigesPreis = 3896;

/// Sets b_NoCheckQ for one search and clears it on every path.
class OhneGrenzen {
public:
    OhneGrenzen(Cls_UserDataFilter& filter, bool on) : m_filter(filter), m_on(on) {
        if (m_on) m_filter.b_NoCheckQ = true;
    }
    ~OhneGrenzen() {
        if (m_on) m_filter.b_NoCheckQ = false;
    }
    OhneGrenzen(const OhneGrenzen&) = delete;
    OhneGrenzen& operator=(const OhneGrenzen&) = delete;

private:
    Cls_UserDataFilter& m_filter;
    bool m_on;
};

} // namespace

frimo::Separators VariantsDialogFrame::seps() const {
    Cls_Controler* c = frameControler();
    return c != nullptr ? c->Envirement().separators() : frimo::Separators::system();
}

QString VariantsDialogFrame::text(int16_t id) const {
    Cls_Controler* c = frameControler();
    return c != nullptr ? c->LoadString(id) : QString();
}

QWidget* VariantsDialogFrame::neuerClient(QWidget* dialog, QPointer<QWidget>& client) {
    if (client) {
        QWidget* old = client;
        old->hide();
        old->setParent(nullptr);
        for (QObject* child : old->findChildren<QObject*>())
            child->disconnect(dialog);
        old->deleteLater();
    }
    client = new QWidget(dialog);
    client->setObjectName(QStringLiteral("client"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    client->setFont(font);
    return client;
}

SelectionWindow* VariantsDialogFrame::fenster() const {
    Cls_Controler* c = frameControler();
    return c != nullptr ? c->getView(frameViewId()) : nullptr;
}

UnitChoice VariantsDialogFrame::windowRowChoice() const {
    SelectionWindow* window = fenster();
    UnitChoice choice = window != nullptr ? window->rowChoice() : UnitChoice{};
    choice.line = frameViewId();
    if (Cls_Controler* c = frameControler(); c != nullptr && !choice.discountFactor)
        choice.discountFactor =
            frimo::parseLocaleNumber(c->Envirement().RabattFaktor(), c->Envirement().separators());
    return choice;
}

void VariantsDialogFrame::meldeFehler(const QString& text) {
    m_busy.reset();
    if (Cls_Controler* c = frameControler()) c->ShowMsgbox(text, frimo::kStyleCritical);
}

void VariantsDialogFrame::frageStellen(int16_t textId) {
    Cls_Controler* c = frameControler();
    BusyGuard::releaseAll();
    m_busy.reset();
    const bool weiter = frageBeantworten(c != nullptr ? c->LoadString(textId) : QString());
    if (weiter)
        m_busy.emplace();
    else
        b_Abbruch = true;
}

bool VariantsDialogFrame::frageBeantworten(const QString& question) {
    bool weiter = false;
    if (frage) {
        weiter = frage(question);
    } else {
        FrmFrage box(frameWidget());
        box.AppControler = frameControler();
        box.lblText->setText(question);
        box.exec();
        weiter = box.getAntwort();
    }
    QCoreApplication::processEvents();
    return weiter;
}

std::shared_ptr<Cls_ResultSet> VariantsDialogFrame::sucheEinheit(const QString& bezeichnung,
                                                                 bool ohneGrenzen) {
    Cls_Controler* c = frameControler();
    SelectionWindow* window = fenster();
    if (c == nullptr || window == nullptr) return nullptr;
    SearchRequest parts;
    if (!window->GetSelect(parts)) return nullptr;
    const int16_t viewId = frameViewId();
    parts.deviceType = viewId;
    // The designation is a bound value: whatever it holds, it cannot change the statement.
    if (viewId == D::I_LKR)
        parts.s_Where.append(QStringLiteral(" and g.bez IN ("))
            .appendValue(bezeichnung)
            .append(QStringLiteral(") "));
    else
        parts.s_Where.append(QStringLiteral(" and g.bez="))
            .appendValue(bezeichnung)
            .append(QStringLiteral(" "));
    parts.s_Var = kAufrufVarianten;
    const OhneGrenzen guard(c->UserData(), ohneGrenzen);
    try {
        return c->search(parts);
    } catch (const std::exception& error) {
        meldeFehler(c->LoadString(I_MsgSucheFehler) + QLatin1Char('\n') + QString::fromUtf8(error.what()));
        return nullptr;
    }
}

bool VariantsDialogFrame::pruefeKeinErgebnis(const Cls_ResultSet& set) {
    RecordSet rows = set.Items().clone();
    // An empty set is tested first: there is no row to read a designation from.
    bool unit = false;
    if (rows.recordCount() > 0 && rows.hasField(QStringLiteral("typ"))) {
        rows.moveFirst();
        unit = !rows.isBlank(QStringLiteral("typ"));
    }
    if (unit) return false;
    m_busy.reset();
    if (Cls_Controler* c = frameControler())
        c->ShowMsgbox(c->LoadString(set.b_AllRecDeleteByPower ? Cls_Controler::I_MsgKeinGeraetLeistung
                                                              : Cls_Controler::I_MsgKeinGeraet),
                      frimo::kStyleExclamation);
    b_Abbruch = true;
    return true;
}

void VariantsDialogFrame::zeileNeuBewertenLassen(const QString& bezeichnung, bool melden) {
    Cls_Controler* c = frameControler();
    SelectionWindow* window = fenster();
    if (c == nullptr || window == nullptr) {
        b_Abbruch = true;
        return;
    }
    const std::shared_ptr<Cls_ResultSet> set = sucheEinheit(bezeichnung, true);
    if (!set) {
        b_Abbruch = true;
        return;
    }
    // Only a result with the unit changes the window's: a failed search leaves it as it was.
    if (pruefeKeinErgebnis(*set)) return;
    if (!zeileNeuBewerten(*window, *set)) {
        // No row to put it in (the grid lost its current row): the unit's own result instead.
        c->showResult(*window, set);
    }
    if (!melden) return;
    m_busy.reset();
    c->ShowMsgbox(c->LoadString(I_MsgDatenGeaendert), 0);
    m_busy.emplace();
}

bool VariantsDialogFrame::zeileNeuBewerten(SelectionWindow& window, Cls_ResultSet& rated) {
    const std::shared_ptr<Cls_ResultSet> own = window.getData();
    const int record = window.currentRecord();
    QTableView* grid = window.DataGrid1();
    auto* model = grid != nullptr ? qobject_cast<RecordSetModel*>(grid->model()) : nullptr;
    if (!own || record < 0 || model == nullptr) return false;
    // A result kept through a change of unit system holds the other system's numbers: the new
    // rating replaces it instead of joining it.
    if (own->unitSystemId != rated.unitSystemId) return false;
    // The user's unit in the new result: its circuit variant where the line has them (brine and
    // pump units come in several), else its circuit count; of its rows the one of the same fan
    // speed, or the nearest (another fan turns at another speed). A circuit count the user
    // re-rated the row with is no catalogue count: it is rated again on the new row.
    // The speed is the one the user chose the row at, not the one an earlier re-rating with
    // another fan moved it to: fan EC and back to standard comes back to the user's speed.
    const auto kept = own->chosenSpeeds.find(record);
    const QVariant drehzahl =
        kept != own->chosenSpeeds.end() ? kept->second : window.currentRowValue(QStringLiteral("drehzahl"));
    const QVariant x = window.currentRowValue(QStringLiteral("x"));
    const bool xGeaendert = window.currentRowValue(QStringLiteral("XChanged")).toBool();
    const QVariant variante = window.currentRowValue(QStringLiteral("SK_Var"));
    const int from = !variante.isNull() ? reselection::zeileFuerAuswahl(rated.Items(), drehzahl,
                                                                        variante.toString(), "SK_Var")
                                        : reselection::zeileFuerAuswahl(rated.Items(), drehzahl, x);
    if (from < 0) return false;
    auto* ownRows = dynamic_cast<SchemaResultSet*>(own.get());
    const auto* ratedRows = dynamic_cast<const SchemaResultSet*>(&rated);
    if (ownRows != nullptr && ratedRows != nullptr) {
        if (!ownRows->takeRow(record, *ratedRows, from)) return false;
    } else {
        // Sets without a schema: every field both have.
        RecordSet& rows = own->Items();
        const RecordSet& source = rated.Items();
        for (int field = 0; field < rows.fieldCount(); ++field)
            if (const int other = source.fieldIndex(rows.field(field).name); other >= 0)
                rows.setRowValue(record, field, source.rowValue(from, other));
    }
    own->chosenSpeeds.emplace(record, drehzahl);
    model->refresh();
    window.setCurrentRecord(record);
    if (xGeaendert && !x.isNull() && window.currentRowValue(QStringLiteral("x")).toDouble() != x.toDouble())
        if (const std::optional<int16_t> count = frimo::toInt16(x.toDouble())) window.Xcalc(*count);
    return true;
}

void VariantsDialogFrame::neueWerteImFenster() {
    if (SelectionWindow* window = fenster()) window->mnu_neuewerte_Click();
    QCoreApplication::processEvents();
}

bool VariantsDialogFrame::pruefeSonstiges(QLineEdit* beschreibung, QLineEdit* mitte, QLineEdit* preis) {
    const int n = reselection::sonstigesFelder(beschreibung->text(), mitte->text(), preis->text());
    if (n != 0 && n != 3) {
        // A partly filled line stopped the button without a word: the user is told which field
        // is missing and is taken to it; what was typed stays.
        QLineEdit* const fields[] = {beschreibung, mitte, preis};
        const int16_t names[] = {I_TextSonstigesBeschreibung, I_TextSonstigesArtikelNr, I_TextSonstigesPreis};
        QStringList missing;
        QLineEdit* first = nullptr;
        for (std::size_t k = 0; k < std::size(fields); ++k) {
            if (!fields[k]->text().isEmpty()) continue;
            if (first == nullptr) first = fields[k];
            if (Cls_Controler* c = frameControler()) missing << c->LoadString(names[k]);
        }
        if (Cls_Controler* c = frameControler())
            c->ShowMsgbox(c->LoadString(I_MsgSonstigesUnvollstaendig)
                              .arg(c->LoadString(I_TextSonstiges), missing.join(QStringLiteral(", "))),
                          frimo::kStyleExclamation);
        (first != nullptr ? first : preis)->setFocus();
        return false;
    }
    // The user's own text stays as typed: the mark of an own entry goes into the position and
    // the documents (sonstigesZeileSchreiben, the line reports).
    return true;
}

std::optional<QString> VariantsDialogFrame::bruttoPreis(const QLineEdit* field) const {
    Cls_Controler* c = frameControler();
    if (c == nullptr || field == nullptr) return std::nullopt;
    const BruttoText b = getBruttoText(field->text(), c->getBruttoFactor(), seps());
    if (b.ok()) return b.text;
    c->ShowMsgbox(c->LoadString(b.messageId).replace(QLatin1String("%1"), b.detail));
    return std::nullopt;
}

void VariantsDialogFrame::ventilatorUebertragen(const QString& fanText, int16_t firstType, int16_t lastType) {
    Cls_Controler* c = frameControler();
    if (c == nullptr) return;
    const int16_t t = c->UserData().Typauswahl();
    if (t < firstType || t > lastType) return;
    SelectionWindow* window = c->getView(t);
    if (window == nullptr) return;
    // Choosing an entry drops a result on show; the other rows were rated with the fan shown.
    if (QTableView* grid = window->DataGrid1(); grid != nullptr && grid->isVisible()) return;
    if (OptionPanel* equip = window->optionPanel(QStringLiteral("MachineEquip")))
        equip->ClickControlItem(fanText, QStringLiteral("CboxVentilator"));
}

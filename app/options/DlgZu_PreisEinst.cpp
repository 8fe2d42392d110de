/*
 * Lets the user choose currency, discount and tax for prices and turns the entries into the
 * factors the settings hold. LetInitialValues fills the controls from the stored dialog rows and
 * applies them; prepareShow keeps a snapshot of controls and settings. Some clicks change the
 * settings while the page is still open, so Cancel restores both from that snapshot. Weiter checks
 * the number fields and ranges, stores the controls, hands the factors on, hides the window and
 * passes the previous currency factor to StartProjektPreisUmstellung.
 */
#include "options/DlgZu_PreisEinst.h"

#include "core/Cls_Controler.h"
#include "core/CurrencyFactor.h"
#include "core/MessageBox.h"
#include "core/ProjectControl.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

using namespace frimo::options;

namespace {

enum TextId : int16_t {
    kTextPreisangabe = 1400,
    kTextEuro = 1401,
    kTextDm = 1402,
    kTextAndereWaehrung = 1403,
    kTextUmrechnungsfaktor = 1404,
    kTextKeineAngaben = 1405,
    kTextRabatt = 1406,
    kTextSteuerart = 1407,
    kTextMwst = 1408,
    kTextAndereSteuerart = 1410,
    kTextKeineSteuerart = 1411,
    kTextEuroGleich = 1412,
    kTextAbbrechen = 1362,
    kTextWeiter = 1445,
};

// Children inherit a widget's font in Qt, so the bold set here for the title would reach the
// buttons inside the frame; addChoice therefore sets its own regular font.
QGroupBox* addFrame(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(frimo::twipsRect(left, top, width, height, frame));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    frame->setFont(font);
    return frame;
}

template <typename Button>
Button* addChoice(QWidget* frame, const QString& name, int left, int top, int width, int height,
                  const QString& text) {
    auto* button = new Button(text, frame);
    button->setObjectName(name);
    button->setGeometry(frimo::twipsRect(left, top, width, height, button));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(false);
    button->setFont(font);
    return button;
}

QLabel* addPlainLabel(QWidget* frame, const QString& name, int left, int top, int width, int height,
                      const QString& text) {
    return addLabel(frame, name, left, top, width, height, false, text);
}

} // namespace

// The start state is set before the signals are connected, so building the page runs none of the
// click handlers; that is why updateEnabled() is called by hand. The radio buttons form two
// independent groups because Qt makes them exclusive per parent frame.
DlgZu_PreisEinst::DlgZu_PreisEinst(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_PreisEinst"));
    setSizeTwips(this, 4950, 5160);

    m_frameWaehrung = addFrame(this, QStringLiteral("Frame_Waehrung"), 120, 120, 4695, 1815);
    m_frameWaehrung->setTitle(QStringLiteral("Preisangabe"));
    opt_Euro = addChoice<QRadioButton>(m_frameWaehrung, "opt_Euro", 120, 240, 2775, 255, "Euro");
    opt_Dm = addChoice<QRadioButton>(m_frameWaehrung, "opt_Dm", 120, 600, 1695, 255, "DM");
    opt_AndereWaehrung =
        addChoice<QRadioButton>(m_frameWaehrung, "opt_AndereWaehrung", 120, 960, 2175, 255, "andere Währung");
    lbl_Umrechnungsfaktor =
        addPlainLabel(m_frameWaehrung, "lbl_Umrechnungsfaktor", 360, 1200, 1560, 255, " Umrechnungsfaktor: ");
    lbl_Euro = addPlainLabel(m_frameWaehrung, "lbl_Euro", 1920, 1200, 855, 255, "1,00 Euro =");
    tf_Umrechnungsfaktor =
        addField(m_frameWaehrung, "tf_Umrechnungsfaktor", 2880, 1140, 975, 270, "14,14722");
    tf_Umrechnungsfaktorwaehrung =
        addField(m_frameWaehrung, "tf_Umrechnungsfaktorwaehrung", 3960, 1140, 495, 270, "ÖS");
    opt_KeineAngaben = addChoice<QRadioButton>(m_frameWaehrung, "opt_KeineAngaben", 120, 1440, 1815, 255,
                                               "keine Preisangaben");

    m_frameRabatt = addFrame(this, QStringLiteral("Frame_Rabatt"), 120, 2040, 4695, 735);
    m_frameRabatt->setTitle(QStringLiteral("Rabatt"));
    // Wide enough for "Discount" and "Descuento" beside the box.
    Check_Rabatt = addChoice<QCheckBox>(m_frameRabatt, "Check_Rabatt", 120, 300, 1455, 255, "Rabatt");
    tf_Rabatt = addField(m_frameRabatt, "tf_Rabatt", 1590, 300, 615, 315, "25,0");
    lbl_prozent1 = addPlainLabel(m_frameRabatt, "lbl_prozent1", 2270, 360, 255, 255, "%");

    m_frameSteuer = addFrame(this, QStringLiteral("Frame_Steuer"), 120, 2880, 4695, 1695);
    m_frameSteuer->setTitle(QStringLiteral("Steuerart"));
    opt_Mwst = addChoice<QRadioButton>(m_frameSteuer, "opt_Mwst", 120, 240, 945, 255, "MWSt");
    tf_mwst = addField(m_frameSteuer, "tf_mwst", 1080, 240, 615, 285, "16,0");
    addPlainLabel(m_frameSteuer, "lbl_prozent2", 1800, 240, 375, 255, "%");
    opt_andereSteuerart = addChoice<QRadioButton>(m_frameSteuer, "opt_andereSteuerart", 120, 600, 2055, 255,
                                                  "andere Steuerart");
    tf_andereSteuerart = addField(m_frameSteuer, "tf_andereSteuerart", 360, 840, 855, 285, "UMST");
    tf_andereSteuerartProzent =
        addField(m_frameSteuer, "tf_andereSteuerartProzent", 1320, 840, 495, 285, "7");
    addPlainLabel(m_frameSteuer, "lbl_prozent", 1920, 840, 375, 255, "%");
    opt_keineSteuerart = addChoice<QRadioButton>(m_frameSteuer, "opt_keineSteuerart", 120, 1320, 2775, 255,
                                                 "keine Steuerangabe");

    btn_abbrechen = addButton(this, QStringLiteral("btn_abbrechen"), 120, 4680, 1815, 375);
    btn_abbrechen->setText(QStringLiteral("&Abbrechen"));
    btn_weiter = addButton(this, QStringLiteral("btn_weiter"), 3000, 4680, 1815, 375);
    btn_weiter->setText(QStringLiteral("&Ok"));

    // Matched by index with sFormate: the discount uses "0.00", the two tax percentages "0.0" and
    // the currency factor "0.0#####". A field added here needs its pattern at the same place in
    // the other list.
    tfZahlen = {tf_Rabatt, tf_mwst, tf_andereSteuerartProzent, tf_Umrechnungsfaktor};
    sFormate = {QStringLiteral("0.00"), QStringLiteral("0.0"), QStringLiteral("0.0"),
                QStringLiteral("0.0#####")};
    // Snapshot and Cancel pair values with controls by position in this list, so it must stay the
    // same while a snapshot is held. Each entry has to be a line edit or a button, or the
    // positions would shift.
    collCtr = {tf_Rabatt,
               tf_mwst,
               tf_andereSteuerart,
               tf_andereSteuerartProzent,
               opt_Mwst,
               opt_andereSteuerart,
               opt_keineSteuerart,
               Check_Rabatt,
               opt_Euro,
               opt_Dm,
               opt_AndereWaehrung,
               tf_Umrechnungsfaktor,
               tf_Umrechnungsfaktorwaehrung,
               opt_KeineAngaben};

    fitCaptions();
    // Start state: DM and VAT, no discount.
    opt_Dm->setChecked(true);
    opt_Mwst->setChecked(true);
    Check_Rabatt->setChecked(false);
    updateEnabled();

    for (QRadioButton* option : {opt_Euro, opt_Dm, opt_AndereWaehrung, opt_KeineAngaben, opt_Mwst,
                                 opt_andereSteuerart, opt_keineSteuerart})
        connect(option, &QRadioButton::toggled, this,
                [this, option](bool on) { onOptionToggled(option, on); });
    connect(Check_Rabatt, &QCheckBox::stateChanged, this, &DlgZu_PreisEinst::onRabattChanged);
    for (QLineEdit* field : {tf_Rabatt, tf_mwst, tf_andereSteuerartProzent, tf_Umrechnungsfaktor})
        onFocusLost(field, [this, field] { onFieldLeft(field); });
    connect(btn_weiter, &QPushButton::clicked, this, &DlgZu_PreisEinst::Weiter);
    connect(btn_abbrechen, &QPushButton::clicked, this, &DlgZu_PreisEinst::Abbrechen);
}

void DlgZu_PreisEinst::SpracheUmsetzen(int16_t /*language*/) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    m_frameWaehrung->setTitle(c->LoadString(kTextPreisangabe));
    opt_Euro->setText(c->LoadString(kTextEuro));
    opt_Dm->setText(c->LoadString(kTextDm));
    opt_AndereWaehrung->setText(c->LoadString(kTextAndereWaehrung));
    lbl_Umrechnungsfaktor->setText(c->LoadString(kTextUmrechnungsfaktor));
    opt_KeineAngaben->setText(c->LoadString(kTextKeineAngaben));
    m_frameRabatt->setTitle(c->LoadString(kTextRabatt));
    Check_Rabatt->setText(c->LoadString(kTextRabatt));
    m_frameSteuer->setTitle(c->LoadString(kTextSteuerart));
    opt_Mwst->setText(c->LoadString(kTextMwst));
    opt_andereSteuerart->setText(c->LoadString(kTextAndereSteuerart));
    opt_keineSteuerart->setText(c->LoadString(kTextKeineSteuerart));
    btn_abbrechen->setText(c->LoadString(kTextAbbrechen));
    btn_weiter->setText(c->LoadString(kTextWeiter));
    lbl_Euro->setText(c->LoadString(kTextEuroGleich));
    fitCaptions();
}

// Starts from the designed geometry, stored on the first call, and not from the last result.
// Without that, the widths needed by a language with long captions would remain after a change to
// a shorter one.
void DlgZu_PreisEinst::fitCaptions() {
    const std::initializer_list<QWidget*> moved = {opt_Euro,
                                                   opt_Dm,
                                                   opt_AndereWaehrung,
                                                   opt_KeineAngaben,
                                                   opt_andereSteuerart,
                                                   opt_keineSteuerart,
                                                   lbl_Umrechnungsfaktor,
                                                   lbl_Euro,
                                                   tf_Umrechnungsfaktor,
                                                   tf_Umrechnungsfaktorwaehrung};
    if (m_designedGeometry.isEmpty())
        for (QWidget* w : moved)
            m_designedGeometry.insert(w, w->geometry());
    else
        for (QWidget* w : moved)
            w->setGeometry(m_designedGeometry.value(w));
    // The designed widths were made for another font: a caption is never cut.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             opt_Euro, opt_Dm, opt_AndereWaehrung, opt_KeineAngaben, opt_andereSteuerart, opt_keineSteuerart})
        b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    // The factor row from the left: caption, "1,00 Euro =", then the two boxes, moved right
    // only as far as the captions need.
    int x = opt_AndereWaehrung->x();
    // x moves right by each label's needed width plus a gap of 4 and ends at the first place free
    // for the factor box.
    for (QLabel* label : {lbl_Umrechnungsfaktor, lbl_Euro}) {
        label->setGeometry(x, label->y(), label->sizeHint().width(), label->height());
        x += label->width() + 4;
    }
    // Both boxes stay inside the frame: the factor box gives up width first.
    const int factorLeft = std::max(tf_Umrechnungsfaktor->x(), x);
    // Example in pixels at 15 twips each: the frame is 313 wide, the factor box starts at 192 and
    // is 65 wide, the currency box starts at 264 and is 33 wide. If x has reached 210, the factor
    // box moves there; the currency box would need 210 + 65 + 4 = 279 but is held at 313 - 33 - 6
    // = 274, and the factor box shrinks to 274 - 4 - 210 = 60.
    const int currencyLeft =
        std::min(std::max(tf_Umrechnungsfaktorwaehrung->x(), factorLeft + tf_Umrechnungsfaktor->width() + 4),
                 m_frameWaehrung->width() - tf_Umrechnungsfaktorwaehrung->width() - 6);
    tf_Umrechnungsfaktor->setGeometry(factorLeft, tf_Umrechnungsfaktor->y(),
                                      std::min(tf_Umrechnungsfaktor->width(), currencyLeft - 4 - factorLeft),
                                      tf_Umrechnungsfaktor->height());
    tf_Umrechnungsfaktorwaehrung->move(currencyLeft, tf_Umrechnungsfaktorwaehrung->y());
}

QList<QWidget*> DlgZu_PreisEinst::getCollctr() {
    return collCtr;
}

// Click and focus rules ------------------------------------------------------------------------

void DlgZu_PreisEinst::updateEnabled() {
    // Disabling a field keeps its text, so the entry is there again when the choice returns; it
    // also still takes part in the number check.
    const bool andere = opt_AndereWaehrung->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(lbl_Umrechnungsfaktor), static_cast<QWidget*>(lbl_Euro),
          static_cast<QWidget*>(tf_Umrechnungsfaktor), static_cast<QWidget*>(tf_Umrechnungsfaktorwaehrung)})
        w->setEnabled(andere);
    tf_mwst->setEnabled(opt_Mwst->isChecked());
    tf_andereSteuerart->setEnabled(opt_andereSteuerart->isChecked());
    tf_andereSteuerartProzent->setEnabled(opt_andereSteuerart->isChecked());
    tf_Rabatt->setEnabled(Check_Rabatt->isChecked());
    lbl_prozent1->setEnabled(Check_Rabatt->isChecked());
}

// Choosing another tax or no tax writes to the settings at once, before OK; Cancel takes this back
// from the snapshot. The other options just change which fields are enabled, and their values are
// handed on by Weiter(). The button being switched off reports here too and is ignored.
void DlgZu_PreisEinst::onOptionToggled(QAbstractButton* option, bool on) {
    if (!on) return;
    updateEnabled();
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    Cls_Envirement& env = c->Envirement();
    if (option == opt_andereSteuerart) {
        env.setSteuer(tf_andereSteuerart->text());
        // A percentage that is no number leaves the earlier tax factor in place.
        if (const auto factor = ProzentZuFaktor(tf_andereSteuerartProzent->text()))
            env.setSteuerFaktor(*factor);
    } else if (option == opt_keineSteuerart) {
        env.setSteuer(QString());
        env.setSteuerFaktor(QString());
    }
}

// Switching the discount off sets the factor to 1 at once; switching it on waits for Weiter(),
// when the percentage has been checked.
void DlgZu_PreisEinst::onRabattChanged() {
    updateEnabled();
    if (Check_Rabatt->checkState() != Qt::Unchecked) return;
    if (Cls_Controler* c = controller()) c->Envirement().setRabattFaktor(QStringLiteral("1"));
}

// An emptied VAT field becomes zero in the locale's form, 0,0 with a decimal comma, and the check
// is skipped. Otherwise leaving a field checks all the number fields, provided b_PruefungAktiv is
// set.
void DlgZu_PreisEinst::onFieldLeft(QLineEdit* field) {
    if (field == tf_mwst && tf_mwst->text().trimmed().isEmpty() && opt_Mwst->isChecked()) {
        tf_mwst->setText("0" + separators().dec + "0");
        return;
    }
    if (b_PruefungAktiv) CheckUserValueNumeric();
}

// Checks and reformats the fields in tfZahlen order and stops at the first bad one, so later
// fields keep their text as typed. True can also mean that nothing was checked: without a
// controller, during a running check or while the window is not visible.
bool DlgZu_PreisEinst::CheckUserValueNumeric() {
    Cls_Controler* c = controller();
    // The message box takes the focus from the box: that is no leaving to check again.
    if (c == nullptr || m_checking || m_window == nullptr || !m_window->isVisible()) return true;
    m_checking = true;
    bool valid = true;
    for (int i = 0; i < tfZahlen.size(); ++i) {
        QLineEdit* field = tfZahlen[i];
        QString text = field->text();
        if (c->Envirement().CheckUserValueNumeric(text)) {
            // A valid entry is rewritten in its pattern: 16 in the VAT field becomes 16,0 with a
            // decimal comma.
            const std::optional<double> value = number(text);
            field->setText(value ? formatted(*value, sFormate[i]) : text);
            continue;
        }
        // Moving the focus can make another field lose it; with the flag off, onFieldLeft() starts
        // no further check. A disabled field cannot take the focus, so it is left alone.
        b_PruefungAktiv = false;
        if (field->isEnabled()) field->setFocus();
        b_PruefungAktiv = true;
        valid = false;
        break;
    }
    m_checking = false;
    return valid;
}

// Values ----------------------------------------------------------------------------------------

std::optional<QString> DlgZu_PreisEinst::ProzentZuFaktor(const QString& percent) const {
    // 16 gives 0.16 and 7 gives 0.07: the tax share alone, unlike rabattFaktor(), which gives what
    // remains of the price.
    const std::optional<double> value = number(percent);
    if (!value) return std::nullopt;
    return frimo::formatGeneral(*value / 100.0, separators());
}

std::optional<QString> DlgZu_PreisEinst::rabattFaktor() const {
    const std::optional<double> percent = number(tf_Rabatt->text());
    // A discount of 100 % or more would make every price zero or negative.
    if (!percent || *percent < 0 || *percent >= 100) return std::nullopt;
    // 25 % gives 1 - 0.25 = 0.75, the part of the price that remains; 0 % gives 1.
    return frimo::formatGeneral(1.0 - *percent / 100.0, separators());
}

// Pairs the currency's name with its units per euro. The DM factor is put together from the digits
// before and after the separator, so its text fits the locale. Another currency goes out as typed;
// without a price statement the name is empty and the factor 1.
std::pair<QString, QString> DlgZu_PreisEinst::waehrungItems() const {
    if (opt_Euro->isChecked()) return {QStringLiteral("Euro"), QStringLiteral("1")};
    if (opt_Dm->isChecked())
        return {QStringLiteral("DM"),
                Cls_Definitions::S_EuroInDmV + separators().dec + Cls_Definitions::S_EuroInDmH};
    if (opt_AndereWaehrung->isChecked())
        return {tf_Umrechnungsfaktorwaehrung->text(), tf_Umrechnungsfaktor->text()};
    return {QString(), QStringLiteral("1")};
}

// An unreadable percentage gives an empty factor text, the same as the choice of no tax.
std::pair<QString, QString> DlgZu_PreisEinst::steuerItems() const {
    const Cls_Controler* c = controller();
    if (opt_Mwst->isChecked())
        return {c != nullptr ? c->LoadString(kTextMwst) : QStringLiteral("MWSt"),
                ProzentZuFaktor(tf_mwst->text()).value_or(QString())};
    if (opt_andereSteuerart->isChecked())
        return {tf_andereSteuerart->text(),
                ProzentZuFaktor(tf_andereSteuerartProzent->text()).value_or(QString())};
    return {QString(), QString()};
}

// Looks just at the choices in force: the discount when its box is ticked, the factor when the
// other currency is chosen. The caller must have made sure of the controller, as refuse() uses it
// without a test.
bool DlgZu_PreisEinst::rangesValid() {
    Cls_Controler* c = controller();
    const auto refuse = [&](QLineEdit* field, int16_t messageId) {
        c->ShowMsgbox(c->LoadString(messageId));
        field->setFocus();
        return false;
    };
    if (Check_Rabatt->isChecked() && !rabattFaktor()) return refuse(tf_Rabatt, I_MsgRabattBereich);
    if (opt_AndereWaehrung->isChecked()) {
        const std::optional<double> factor = number(tf_Umrechnungsfaktor->text());
        // Prices are divided by the factor when it changes again.
        if (!factor || !frimo::usableCurrencyFactor(*factor)) {
            c->ShowMsgbox(c->LoadString(I_MsgFaktorBereich)
                              .arg(frimo::formatGeneral(frimo::kLargestCurrencyFactor, separators())));
            tf_Umrechnungsfaktor->setFocus();
            return false;
        }
    }
    return true;
}

void DlgZu_PreisEinst::LetInitialValues() {
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    Cls_Envirement& env = c->Envirement();
    b_PruefungAktiv = true;
    RecordSet rows = env.rstDialogValues.clone();
    Cls_OcxValues().LetInitialValues(rows, c->s_SepDec, S_DialogId, this);
    // A control loaded with the state it already had sends no signal, so the enabling is brought
    // in line by hand.
    updateEnabled();

    env.setAndereWaerung(opt_AndereWaehrung->isChecked() ? 1 : 0);
    const auto [steuer, steuerFaktor] = steuerItems();
    c->SetSteuerItems(steuer, steuerFaktor);
    const auto [waehrung, waehrungFaktor] = waehrungItems();
    c->SetPreisEinstItems(waehrung, waehrungFaktor);
    // A stored factor the page would refuse when typed converts no price: the user is told,
    // and prices stay in euros until a usable factor is entered.
    if (const QString unusable = frimo::currencyFactorProblem(*c); !unusable.isEmpty()) {
        c->ShowMsgbox(unusable + QLatin1Char(' ') + c->LoadString(I_MsgBisDahinEuro),
                      frimo::kStyleExclamation);
        // Overrides the flag and currency passed on above, while the page's controls are not
        // touched. Must come before the old project factor is set below, which reads the currency
        // now in force.
        env.setAndereWaerung(0);
        c->SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
    }
    // The project's stored prices stand in the factor of the currency now in force.
    if (env.AndereWaerungIstEuro()) {
        // A factor that is missing or not above 0 leaves the earlier value untouched.
        env.setOldProkoWahrungsfaktor(1);
    } else if (const std::optional<double> factor = env.getWaehrungAsDouble(); factor && *factor > 0) {
        env.setOldProkoWahrungsfaktor(*factor);
    }
    // A stored discount outside the range, say 120, yields no factor and counts as 1, no discount.
    if (Check_Rabatt->isChecked() && m_window != nullptr)
        m_window->SetRabattFaktor(rabattFaktor().value_or(QStringLiteral("1")));
    else
        c->SetRabattFaktor(QStringLiteral("1"));
}

void DlgZu_PreisEinst::Weiter() {
    Cls_Controler* c = controller();
    if (c == nullptr || m_window == nullptr) return;
    Cls_Envirement& env = c->Envirement();
    b_PruefungAktiv = true;
    // Both checks run before any setting is touched, so a refused entry leaves the page open and
    // the settings as they were.
    if (!CheckUserValueNumeric() || !rangesValid()) return;

    if (ProjectControl* projects = c->getProjectControler()) projects->clearSelection();
    // Has to be read before the new currency is set below; the last call of this method needs the
    // factor that applied until now. A missing factor counts as 1.
    const double oldFactor = env.getWaehrungAsDouble().value_or(1.0);

    RecordSet rows = env.rstDialogValues.clone();
    // Uses the same rows and dialog id as LetInitialValues(); the two must stay in step for the
    // page to find its values again.
    Cls_OcxValues().setControlValues(rows, c->s_SepDec, S_DialogId, this, c);

    env.setAndereWaerung(opt_AndereWaehrung->isChecked() ? 1 : 0);
    const auto [waehrung, waehrungFaktor] = waehrungItems();
    m_window->SetUserdataPreisEinst(waehrung, waehrungFaktor);
    const auto [steuer, steuerFaktor] = steuerItems();
    c->SetSteuerItems(steuer, steuerFaktor);
    m_window->SetRabattFaktor(Check_Rabatt->isChecked() ? rabattFaktor().value_or(QStringLiteral("1"))
                                                        : QStringLiteral("1"));
    // OK makes the new state final: with the snapshot gone, a later Abbrechen() would restore
    // nothing and just hide the window.
    m_shown.reset();
    m_window->Hide();
    m_window->neueWerte();
    c->StartProjektPreisUmstellung(oldFactor);
}

// Cancel ----------------------------------------------------------------------------------------

DlgZu_PreisEinst::Snapshot DlgZu_PreisEinst::snapshot() const {
    // Takes one value per entry of collCtr, in its order: the text of a field, on or off for a
    // button. The three settings go along because the tax options and the discount box write to
    // them before OK.
    Snapshot s;
    for (QWidget* w : collCtr) {
        if (auto* field = qobject_cast<QLineEdit*>(w))
            s.controls << field->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            s.controls << button->isChecked();
    }
    if (Cls_Controler* c = controller()) {
        Cls_Envirement& env = c->Envirement();
        s.steuer = env.Steuer();
        s.steuerFaktor = env.SteuerFaktor();
        s.rabattFaktor = env.RabattFaktor();
    }
    return s;
}

// Takes the state Cancel returns to, so it has to run before the user can change anything.
void DlgZu_PreisEinst::prepareShow() {
    m_shown = snapshot();
}

void DlgZu_PreisEinst::Abbrechen() {
    if (m_shown) {
        for (int i = 0; i < collCtr.size() && i < m_shown->controls.size(); ++i) {
            // Keeps the restored control from running its click handler, which would write to the
            // settings.
            const QSignalBlocker block(collCtr[i]);
            // Radio buttons are restored by checking the one that was on; Qt then unchecks its
            // neighbour in the frame. The neighbour's signal is not blocked, but onOptionToggled()
            // ignores a button going off.
            if (auto* field = qobject_cast<QLineEdit*>(collCtr[i]))
                field->setText(m_shown->controls[i].toString());
            else if (auto* button = qobject_cast<QAbstractButton*>(collCtr[i]);
                     button && m_shown->controls[i].toBool())
                button->setChecked(true);
        }
        // The loop above just switches buttons on, which is enough for radio buttons; the box may
        // have to go back to off, so its state is set directly.
        Check_Rabatt->blockSignals(true);
        Check_Rabatt->setChecked(m_shown->controls[collCtr.indexOf(Check_Rabatt)].toBool());
        Check_Rabatt->blockSignals(false);
        updateEnabled();
        if (Cls_Controler* c = controller()) {
            Cls_Envirement& env = c->Envirement();
            // Undoes what onOptionToggled() and onRabattChanged() wrote while the page was open.
            env.setSteuer(m_shown->steuer);
            env.setSteuerFaktor(m_shown->steuerFaktor);
            env.setRabattFaktor(m_shown->rabattFaktor);
        }
        m_shown.reset();
    }
    if (m_window != nullptr) m_window->Hide();
}

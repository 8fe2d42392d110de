#include "options/DlgZu_Typauswahl.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/db/Cls_DAO_Gruppe.h"
#include "core/db/Cls_DAO_Typ.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"
#include "options/TypeChoiceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <stdexcept>

using namespace frimo::options;
using D = Cls_Definitions;

namespace {

enum TextId : int16_t {
    kTextAbbrechen = 1362,
    kTextWeiter = 1445,
    kTextGeraetetyp = 1387,
    kTextLamellenabstand = 1388,
    kTextTypvorgabe = 1007,
    kTextAnzahlVent = 1389,
    kTextElAbtauung = 1390,
    kTextKatalogleistung = 1391,
    kTextBetriebsArt = 3032,
    kMsgKeinGeraet = 1947,
    kMsgSucheFehler = 3966,
    kMsgKeineBetriebsarten = 3915,
    kMsgTyplisteFehler = 3916,
};

/// Control items of the operating modes.
constexpr int16_t kZugehBetriebsArt = 1110;
/// Designation id of the electric defrost entry.
constexpr int16_t kBezIdElAbtauung = 590;
constexpr int16_t kRefrigerantAmmonia = 717;
/// Groups 0 to 8 are the main (Perlane) series, the later ones the other series.
constexpr int kLastPerlaneGroup = 8;
constexpr int kFansAirCooler = 5;
constexpr int kFansLv = 14;
/// Page width in twips.
constexpr int kPageWidth = 5700;

QComboBox* addCombo(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(frimo::twipsRect(left, top, width, height, combo));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    combo->setFont(font);
    return combo;
}

QCheckBox* addCheck(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(frimo::twipsRect(left, top, width, height, box));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    box->setFont(font);
    return box;
}

bool isR744Group(const QString& code) {
    static const QStringList codes = {QStringLiteral("QXCO"), QStringLiteral("JQCO"), QStringLiteral("JYC2"),
                                      QStringLiteral("QZCO")};
    return codes.contains(code.toUpper());
}

} // namespace

DlgZu_Typauswahl::DlgZu_Typauswahl(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_Typauswahl"));
    // Wider than the layout's 5010 twips: the captions of the check boxes need it in French,
    // Russian and Spanish.
    setSizeTwips(this, kPageWidth, 3840);
    m_lblGeraetetyp = addLabel(this, QStringLiteral("lbl_Geraetetyp"), 240, 120, 2055, 255, true);
    m_comboGeraetetyp = addCombo(this, "Combo_Geraetetyp", 240, 480, 2055, 330);
    m_lblLamellenabstand = addLabel(this, QStringLiteral("lbl_Lamellenabstand"), 2880, 120, 1815, 255, true);
    m_comboLamellenabstand = addCombo(this, "Combo_Lamellenabstand", 2880, 480, 1815, 330);
    m_lblGeraeteauswahl = addLabel(this, QStringLiteral("lbl_Geraeteauswahl"), 240, 960, 1335, 255, true);
    m_listGeraeteauswahl = new QListWidget(this);
    m_listGeraeteauswahl->setObjectName(QStringLiteral("Listbox_Geraeteauswahl"));
    m_listGeraeteauswahl->setGeometry(frimo::twipsRect(240, 1320, 2055, 1740, m_listGeraeteauswahl));
    m_listGeraeteauswahl->setSortingEnabled(true);
    m_lblAnzahlVent = addLabel(this, QStringLiteral("lbl_AnzahlVent"), 2340, 1200, 1440, 615, true);
    m_lblAnzahlVent->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_lblAnzahlVent->setWordWrap(true);
    // Wide enough for "Alle" in every language.
    m_comboAnzahlVent = addCombo(this, "Combo_AnzahlVent", 3840, 1200, 1740, 330);
    m_lblBetriebsArt = addLabel(this, QStringLiteral("lbl_BetriebsArt"), 2880, 1680, 2055, 255, true);
    m_comboBetriebsArt = addCombo(this, "combo_BetriebsArt", 2880, 2880, 1935, 330);
    m_checkElAbtauung = addCheck(this, "Check_elAbtauung", 2880, 2040, kPageWidth - 2940, 375);
    m_checkKatalogleistung = addCheck(this, "Check_Katalogleistung", 2880, 2520, kPageWidth - 2940, 375);
    m_cmdAbbrechen = addButton(this, QStringLiteral("cmd_abbrechen"), 240, 3240, 1815, 375);
    m_cmdOK = addButton(this, QStringLiteral("cmd_OK"), 2880, 3240, 1815, 375);
    UserControl_AddLabelBez(QStringLiteral("Gerätetyp"), QStringLiteral("Lamellenabstand"),
                            QStringLiteral("Typvorgabe"), QStringLiteral("Anzahl Ventilatoren"),
                            QStringLiteral("el. Abtauung"), QStringLiteral("bei Katalogleistung"),
                            QStringLiteral("Abbrechen"), QStringLiteral("Weiter"));
    m_lblBetriebsArt->setText(QStringLiteral("Betriebsart"));
    m_lblBetriebsArt->hide();
    m_comboBetriebsArt->hide();
    m_cmdOK->setEnabled(false);

    connect(m_comboGeraetetyp, &QComboBox::currentIndexChanged, this, [this] { groupChanged(); });
    connect(m_comboLamellenabstand, &QComboBox::currentIndexChanged, this,
            [this] { comboChanged(m_comboLamellenabstand, i_Lam); });
    connect(m_comboAnzahlVent, &QComboBox::currentIndexChanged, this,
            [this] { comboChanged(m_comboAnzahlVent, i_AnzVentIdx); });
    connect(m_comboBetriebsArt, &QComboBox::currentIndexChanged, this,
            [this] { comboChanged(m_comboBetriebsArt, i_BetriebsArt); });
    connect(m_checkElAbtauung, &QCheckBox::clicked, this, [this] { elAbtauClicked(); });
    connect(m_listGeraeteauswahl, &QListWidget::itemSelectionChanged, this, [this] { updateOkEnabled(); });
    connect(m_cmdAbbrechen, &QPushButton::clicked, this, &DlgZu_Typauswahl::Abbrechen);
    connect(m_cmdOK, &QPushButton::clicked, this, &DlgZu_Typauswahl::Weiter);
}

void DlgZu_Typauswahl::UserControl_AddLabelBez(const QString& gruppe, const QString& lamelle,
                                               const QString& liste, const QString& anzahlVent,
                                               const QString& elAbtau, const QString& katalog,
                                               const QString& abbrechen, const QString& weiter) {
    m_lblGeraetetyp->setText(gruppe);
    m_lblLamellenabstand->setText(lamelle);
    m_lblGeraeteauswahl->setText(liste);
    m_lblAnzahlVent->setText(anzahlVent);
    m_checkElAbtauung->setText(elAbtau);
    m_checkKatalogleistung->setText(katalog);
    m_cmdAbbrechen->setText(abbrechen);
    m_cmdOK->setText(weiter);
}

void DlgZu_Typauswahl::SpracheUmsetzen(int16_t /*language*/) {
    // Qt's fonts carry every script: Russian needs no character set of its own.
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    UserControl_AddLabelBez(c->LoadString(kTextGeraetetyp), c->LoadString(kTextLamellenabstand),
                            c->LoadString(kTextTypvorgabe), c->LoadString(kTextAnzahlVent),
                            c->LoadString(kTextElAbtauung), c->LoadString(kTextKatalogleistung),
                            c->LoadString(kTextAbbrechen), c->LoadString(kTextWeiter));
}

int16_t DlgZu_Typauswahl::line() const {
    return m_window != nullptr ? m_window->ViewActiveId : int16_t(-1);
}

bool DlgZu_Typauswahl::isAirCooler() const {
    const int16_t id = line();
    return id == D::I_LKS || id == D::I_LKP || id == D::I_LKR;
}

bool DlgZu_Typauswahl::isLvLine() const {
    return line() == D::I_VFL || line() == D::I_RKL;
}

QString DlgZu_Typauswahl::groupCode() const {
    return i_Gruppe >= 0 && i_Gruppe < sa_GruppeBezId.size() ? sa_GruppeBezId[i_Gruppe] : QString();
}

void DlgZu_Typauswahl::message(int16_t textId) {
    if (Cls_Controler* c = controller()) c->ShowMsgbox(c->LoadString(textId));
}

// Preparing ------------------------------------------------------------------------------------

void DlgZu_Typauswahl::SetControlItems() {
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    if (line() == i_LetzteViewId) {
        i_AnzVentIdx = i_AnzVentSave;
        i_Lam = i_LamSave;
        i_Gruppe = i_GruppeSave;
        i_BetriebsArt = i_BetriebsArtSave;
    } else {
        i_LetzteViewId = line();
        i_GruppeSave = i_LamSave = i_AnzVentSave = i_BetriebsArtSave = 0;
        b_ElAbtauSave = b_KatalogSave = false;
        i_Gruppe = i_Lam = i_AnzVentIdx = i_BetriebsArt = 0;
    }
    FillGeraetetypCombo();
    const FinSpacingChoices fins = finSpacingChoices(*c);
    sa_LamText = fins.texts;
    sa_LamCode = fins.codes;
    m_filling = true;
    m_comboLamellenabstand->clear();
    m_comboLamellenabstand->addItems(sa_LamText);
    m_filling = false;
    LetAuswahl();
}

void DlgZu_Typauswahl::FillGeraetetypCombo() {
    m_filling = true;
    m_comboGeraetetyp->clear();
    sa_GruppeBezId.clear();
    RecordSet groups;
    try {
        groups = Cls_DAO_Gruppe::GetGroupNames(line());
    } catch (const std::exception&) {
        m_filling = false;
        message(kMsgTyplisteFehler);
        return;
    }
    // One entry per designation; its code is that of its first row.
    for (groups.moveFirst(); !groups.eof(); groups.moveNext()) {
        const QString bez = groups.value(QStringLiteral("bez")).toString();
        if (m_comboGeraetetyp->count() > 0 &&
            m_comboGeraetetyp->itemText(m_comboGeraetetyp->count() - 1) == bez)
            continue;
        m_comboGeraetetyp->addItem(bez);
        sa_GruppeBezId << groups.value(QStringLiteral("bez_id")).toString();
    }
    m_filling = false;
}

void DlgZu_Typauswahl::FillAnzahlVentCombo(int highest) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    m_filling = true;
    m_comboAnzahlVent->clear();
    m_comboAnzahlVent->addItems(fanCountChoices(*c, highest));
    m_filling = false;
}

void DlgZu_Typauswahl::SetLayout(int16_t id) {
    const Cls_Controler* c = controller();
    switch (id) {
    case D::I_LKR:
    case D::I_LKS:
    case D::I_LKP:
        m_comboLamellenabstand->show();
        m_lblLamellenabstand->show();
        m_checkElAbtauung->show();
        m_checkElAbtauung->setChecked(false);
        m_checkKatalogleistung->setVisible(id == D::I_LKR);
        m_checkKatalogleistung->setChecked(false);
        m_comboBetriebsArt->hide();
        m_lblBetriebsArt->hide();
        FillAnzahlVentCombo(kFansAirCooler);
        break;
    case D::I_VFL:
    case D::I_RKL:
        m_checkElAbtauung->hide();
        m_checkKatalogleistung->hide();
        m_comboLamellenabstand->hide();
        m_lblLamellenabstand->hide();
        m_comboBetriebsArt->show();
        m_comboBetriebsArt->move(m_comboBetriebsArt->x(), frimo::twipsToPixelsY(480, this));
        m_lblBetriebsArt->show();
        m_lblBetriebsArt->move(m_lblBetriebsArt->x(), frimo::twipsToPixelsY(120, this));
        if (c != nullptr) m_lblBetriebsArt->setText(c->LoadString(kTextBetriebsArt));
        FillAnzahlVentCombo(kFansLv);
        break;
    default:
        break;
    }
}

void DlgZu_Typauswahl::LetAuswahl() {
    m_filling = true;
    if (i_Gruppe < m_comboGeraetetyp->count()) m_comboGeraetetyp->setCurrentIndex(i_Gruppe);
    m_comboLamellenabstand->setCurrentIndex(i_Lam);
    m_filling = false;
    SetLayout(line());
    m_filling = true;
    if (i_AnzVentIdx < m_comboAnzahlVent->count()) m_comboAnzahlVent->setCurrentIndex(i_AnzVentIdx);
    m_filling = false;
    FillBetriebsArtCombo();
    m_checkElAbtauung->setChecked(b_ElAbtauSave);
    m_checkKatalogleistung->setChecked(b_KatalogSave);
    RefreshGeraeteauswahl();
}

bool DlgZu_Typauswahl::FillBetriebsArtCombo() {
    if (!isLvLine()) return true;
    m_filling = true;
    m_comboBetriebsArt->clear();
    m_filling = false;
    Cls_Controler* c = controller();
    RecordSet* items = c != nullptr ? c->RstControlItems(line()) : nullptr;
    const QString group = m_comboGeraetetyp->currentText();
    if (items == nullptr || group.isEmpty() || !items->hasField(group)) return false;
    RecordSet copy = items->clone();
    QStringList modes;
    for (copy.moveFirst(); !copy.eof(); copy.moveNext())
        if (copy.value(QStringLiteral("Zugeh")).toInt() == kZugehBetriebsArt &&
            copy.value(group).toInt() == 1)
            modes << copy.value(QStringLiteral("Bez")).toString();
    if (i_BetriebsArt < 0) i_BetriebsArt = 0;
    // A shorter list than the index recorded for the last group starts on its first entry.
    if (i_BetriebsArt >= modes.size()) i_BetriebsArt = 0;
    m_filling = true;
    m_comboBetriebsArt->addItems(modes);
    if (!modes.isEmpty()) m_comboBetriebsArt->setCurrentIndex(i_BetriebsArt);
    m_filling = false;
    return true;
}

// Choices ------------------------------------------------------------------------------------

void DlgZu_Typauswahl::comboChanged(QComboBox* combo, int16_t& recorded) {
    if (m_filling || combo->currentIndex() == recorded) return;
    recorded = int16_t(combo->currentIndex());
    RefreshGeraeteauswahl();
}

void DlgZu_Typauswahl::groupChanged() {
    if (m_filling || m_comboGeraetetyp->currentIndex() == i_Gruppe) return;
    if (isLvLine()) {
        // A group without modes in the control items cannot be listed: back to the one before.
        Cls_Controler* c = controller();
        RecordSet* items = c != nullptr ? c->RstControlItems(line()) : nullptr;
        const QString group = m_comboGeraetetyp->currentText();
        if (items == nullptr || !items->hasField(group)) {
            m_filling = true;
            m_comboGeraetetyp->setCurrentIndex(i_Gruppe);
            m_filling = false;
            message(kMsgKeineBetriebsarten);
            return;
        }
    }
    i_Gruppe = int16_t(m_comboGeraetetyp->currentIndex());
    RefreshGeraeteauswahl();
}

void DlgZu_Typauswahl::elAbtauClicked() {
    const int remembered = m_listGeraeteauswahl->count() > 0 ? m_listGeraeteauswahl->currentRow() : -1;
    RefreshGeraeteauswahl();
    if (remembered >= 0 && remembered < m_listGeraeteauswahl->count())
        m_listGeraeteauswahl->setCurrentRow(remembered);
}

void DlgZu_Typauswahl::SetTypFilter(int group, int fin, const QString& fanCount) {
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    Cls_UserDataFilter& f = c->UserData();
    QString code = group >= 0 && group < sa_GruppeBezId.size() ? sa_GruppeBezId[group] : QString();
    if (code.compare(QLatin1String("QXI"), Qt::CaseInsensitive) == 0)
        code = GetCodeQXI(line());
    else if (code.compare(QLatin1String("WJ"), Qt::CaseInsensitive) == 0)
        code = GetCodeWJ(line());
    if (group >= 0 && group <= kLastPerlaneGroup) {
        f.VerdamferartPerlane = code;
        f.VerdamferartZyr = QVariant();
    } else if (group > kLastPerlaneGroup && group < sa_GruppeBezId.size()) {
        f.VerdamferartPerlane = QVariant();
        f.VerdamferartZyr = code;
    }
    if (fin >= 0 && fin < sa_LamCode.size()) f.Lamellenart = sa_LamCode[fin];
    QVariant fans = fanCountOf(fanCount);
    f.LetGeraeteDaten(0, fans);
}

QString DlgZu_Typauswahl::GetBetriebsArtBez() const {
    if (!isLvLine()) return {};
    Cls_Controler* c = controller();
    ColumnModel* model = c != nullptr ? c->getViewAdapt(line()) : nullptr;
    if (model == nullptr || m_comboBetriebsArt->currentText().isEmpty()) return {};
    const int16_t id = model->GetBezId(m_comboBetriebsArt->currentText());
    RecordSet german = model->rst_LkBezDt.clone();
    if (german.fieldCount() == 0) return {};
    for (german.moveFirst(); !german.eof(); german.moveNext())
        if (german.value(QStringLiteral("bez_id")).toInt() == id)
            return german.value(QStringLiteral("Bez")).toString();
    return {};
}

void DlgZu_Typauswahl::RefreshGeraeteauswahl() {
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    FillBetriebsArtCombo();
    const int group = m_comboGeraetetyp->currentIndex();
    const int fin = m_comboLamellenabstand->currentIndex();
    const QString fanText = m_comboAnzahlVent->currentText();
    SetTypFilter(group, fin, fanText);
    const Cls_UserDataFilter& f = c->UserData();
    const QString code = (group > kLastPerlaneGroup ? f.VerdamferartZyr : f.VerdamferartPerlane).toString();
    const QString finsOrMode = isAirCooler() ? f.Lamellenart.toString() : GetBetriebsArtBez();

    m_listGeraeteauswahl->clear();
    m_finClassOf.clear();
    if (group >= 0) {
        try {
            Cls_DAO_Typ().GetDataListGeraeteAuswahl(rst_Typliste, code, finsOrMode, fanCountOf(fanText),
                                                    m_checkElAbtauung->isChecked(), line(),
                                                    c->Envirement().WertDestID);
        } catch (const std::exception&) {
            rst_Typliste = RecordSet();
            message(kMsgTyplisteFehler);
        }
        const bool finClass = rst_Typliste.hasField(QStringLiteral("la_id"));
        for (rst_Typliste.moveFirst(); !rst_Typliste.eof(); rst_Typliste.moveNext()) {
            const QString typ = rst_Typliste.value(QStringLiteral("typ")).toString();
            m_listGeraeteauswahl->addItem(typ);
            if (finClass) m_finClassOf.insert(typ, rst_Typliste.value(QStringLiteral("la_id")).toString());
        }
    }
    if (m_listGeraeteauswahl->count() > 0) m_listGeraeteauswahl->setCurrentRow(0);
    updateOkEnabled();
}

void DlgZu_Typauswahl::updateOkEnabled() {
    // Without a group or a selected designation there is nothing to preset.
    m_cmdOK->setEnabled(m_comboGeraetetyp->count() > 0 && m_listGeraeteauswahl->currentItem() != nullptr &&
                        m_listGeraeteauswahl->currentItem()->isSelected());
}

// OK and Cancel ---------------------------------------------------------------------------------

void DlgZu_Typauswahl::Abbrechen() {
    if (m_window != nullptr) m_window->Hide();
}

void DlgZu_Typauswahl::Weiter() {
    Cls_Controler* c = controller();
    if (c == nullptr || m_window == nullptr) return;
    QListWidgetItem* chosen = m_listGeraeteauswahl->currentItem();
    if (m_comboGeraetetyp->count() == 0 || chosen == nullptr || !chosen->isSelected()) return;
    const QString designation = chosen->text();
    const QString group = m_comboGeraetetyp->currentText();
    const int16_t id = line();

    if (id == D::I_VFL) {
        SelectionWindow* view = c->getView(D::I_VFL);
        const bool ammonia = group == QLatin1String("NQH") || group == QLatin1String("NQV");
        if (ammonia) {
            if (view != nullptr) view->ChangeKaeltemittel(kRefrigerantAmmonia);
        } else if (view != nullptr && view->GetKaeltemittelID() == kRefrigerantAmmonia) {
            MainStartup::ShowMeldung(c->LoadString(kMsgKeinGeraet));
            return;
        }
    }

    Cls_UserDataFilter& f = c->UserData();
    const QString mode = GetBetriebsArtBez();
    QString failure;
    BusyGuard busy;
    {
        // The preset holds for this one search, whatever way it ends.
        Cls_UserDataFilter::SearchFlagsGuard preset(f);
        try {
            m_window->Hide();
            if (isAirCooler()) {
                if (id == D::I_LKR) f.b_TypAuswahlDX = true;
                SetTypLK(designation);
            } else {
                SetTypLV();
                f.s_BetriebsArtVorgabe = mode;
                f.b_TypAuswahlAlv = true;
            }
            f.s_TypBezVorgabe = designation;
            c->SetPicVisible(id, QStringLiteral("DlgZu_Kuehlertypen"), groupCode());
            f.b_CheckTableGruppe = true;
            f.b_NoCheckQ = true;
            c->refreshVentCombo(id);
            f.sTypauswahl = group;
            c->StartSearch(id);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
            if (failure.isEmpty()) failure = QStringLiteral("?");
        }
    }

    if (id == D::I_RKL && failure.isEmpty()) {
        if (SelectionWindow* view = c->getView(D::I_RKL)) {
            if (view->calcMode() == D::I_CalcStandardQ) {
                if (const auto capacity = number(view->getTF_Kaelteleistung())) f.Kaelteleistung = *capacity;
            } else if (const auto& set = view->getData(); set && set->Items().hasCurrent()) {
                // Brine flow given: the flow of the unit the search left current. Without one
                // the field and the duty stay as they are.
                bool ok = false;
                const double flow = set->Items().value(QStringLiteral("VC")).toDouble(&ok);
                if (ok) {
                    f.Kaelteleistung = flow;
                    view->SetTfQoVsValue(flow);
                }
            }
        }
    }

    i_GruppeSave = int16_t(m_comboGeraetetyp->currentIndex());
    i_LamSave = int16_t(m_comboLamellenabstand->currentIndex());
    i_AnzVentSave = int16_t(m_comboAnzahlVent->currentIndex());
    i_BetriebsArtSave = int16_t(m_comboBetriebsArt->currentIndex());
    b_ElAbtauSave = m_checkElAbtauung->isChecked();
    b_KatalogSave = m_checkKatalogleistung->isChecked();
    busy.release();
    if (!failure.isEmpty())
        c->ShowMsgbox(c->LoadString(kMsgSucheFehler) + QStringLiteral("\n") + failure, frimo::kStyleCritical);
}

void DlgZu_Typauswahl::SetTypLK(const QString& designation) {
    Cls_Controler* c = controller();
    const int16_t id = line();
    const QString code = groupCode();
    if (isR744Group(code)) {
        if (SelectionWindow* dx = c->getView(D::I_LKR)) dx->Set_QXCO_JQCO();
    }
    c->SetPicVisible(id, QStringLiteral("MachVerdPerlaneN"), code);
    c->SetPicVisible(id, QStringLiteral("MachVerdZyr"), code);
    // The catalogue's own fin class of the unit; the designation's letter only as a fallback.
    QString fin = m_finClassOf.value(designation).trimmed();
    if (fin.isEmpty()) fin = GetLamCode(designation);
    c->SetPicVisible(id, QStringLiteral("MachVerdLam"), fin);
    c->LetControlsStandard(id, QStringLiteral("MachineEquip"));
    if (m_checkElAbtauung->isChecked())
        c->ClickControlItem(id, QStringLiteral("MachineEquip"), c->GetBez(id, kBezIdElAbtauung).toString(),
                            D::I_CtrAbtau, 0, D::I_SAuswahl);
    // Only the DX page offers the box; the other air-cooler pages keep it clear.
    if (m_checkKatalogleistung->isChecked()) c->LetInitialValues(id, true);
}

void DlgZu_Typauswahl::SetTypLV() {
    Cls_Controler* c = controller();
    const int16_t id = line();
    c->SetPicVisible(id, id == D::I_VFL ? QStringLiteral("MachVerdAlv") : QStringLiteral("MachVerdSrk"),
                     groupCode());
    c->LetControlsStandard(id, QStringLiteral("MachineEquip"));
}

// Codes ------------------------------------------------------------------------------------------

QString DlgZu_Typauswahl::GetLamCode(const QString& designation) {
    const QString upper = designation.toUpper();
    const bool xw = upper.startsWith(QLatin1String("XW"));
    if (upper.size() < 3) return xw ? QStringLiteral("K") : QString();
    const QString letter = upper.mid(2, 1);
    if (letter == QLatin1String("P") || letter == QLatin1String("O")) return QStringLiteral("A");
    if (xw) return QStringLiteral("K");
    return letter;
}

QString DlgZu_Typauswahl::GetCodeQXI(int16_t id) {
    switch (id) {
    case D::I_LKS:
        return QStringLiteral("QXIG");
    case D::I_LKP:
        return QStringLiteral("QXIN");
    case D::I_LKR:
        return QStringLiteral("QXIF");
    default:
        return {};
    }
}

QString DlgZu_Typauswahl::GetCodeWJ(int16_t id) {
    switch (id) {
    case D::I_LKS:
        return QStringLiteral("WJIG");
    case D::I_LKP:
        return QStringLiteral("WJIN");
    case D::I_LKR:
        return QStringLiteral("WJIF");
    default:
        return {};
    }
}

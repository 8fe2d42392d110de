/*
 * Hosts the option pages as children of one window and shows one of them at a time, sized and
 * titled for its purpose. When a page with limits or prices is shown, the current values are
 * remembered; the matching setters compare with them, call neueWerte on a difference and then hand
 * the new values to the controller. ViewActiveId decides which line a reset, an altitude or a
 * recalculation applies to. Altitudes are also written to a settings file and read back by
 * InitialValues. Closing merely hides the window, so the pages and their state live on.
 */
#include "options/Form_DlgZu.h"

#include "core/Cls_Controler.h"
#include "core/FileWriteMessage.h"
#include "core/MessageBox.h"
#include "core/SelectionWindow.h"
#include "core/SettingsFileChange.h"
#include "core/Twips.h"
#include "core/WindowTitle.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_OcxValues.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ProgramPaths.h"
#include "core/model/uctr_Units.h"
#include "options/DlgZu_Geodae.h"
#include "options/DlgZu_Import.h"
#include "options/DlgZu_Layout.h"
#include "options/DlgZu_LimitPages.h"
#include "options/DlgZu_PreisEinst.h"
#include "options/DlgZu_Strang.h"
#include "options/DlgZu_Typauswahl.h"
#include "options/DlgZu_ZusatzDaten.h"
#include "options/DlgZu_ZusatzDatenSole.h"

#include <QCloseEvent>
#include <QDir>
#include <QSettings>

#include <algorithm>

namespace {

// Ids for the controller's LoadString. The text of kTextEinstellungNichtGespeichert is filled with
// two arguments, the file's path and the reason of the failure.
enum TextId : int16_t {
    kTextSchall = 1011,
    kTextDruckverlust = 1066,
    kTextTypauswahl = 1202,
    kTextLeistungstoleranzen = 1203,
    kTextPreiszusammenstellung = 1207,
    kTextStrangzahl = 1333,
    kTextAlt = 1334,
    kTextEinheiten = 1447,
    kTextBilderImport = 1382,
    kTextDatenblattVoreinstellungen = 1200,
    kTextGeodHoehe = 1461,
    kTextZusatzDaten = 1052,
    kTextZusatzDatenSole = 2072,
    kTextEinstellungNichtGespeichert = 3739,
};

/// Each line's installation altitude in metres is kept in the program's settings: the project
/// database has no place for it, and the user sets it once for his sites.
QString altitudeKey(int16_t viewId) {
    // A view id of 3 gives "Aufstellhoehe/Geraet3". SetGeodLevel and restoreGeodLevels both build
    // their key here; a changed pattern would leave altitudes already stored unread.
    return QStringLiteral("Aufstellhoehe/Geraet%1").arg(viewId);
}

QString settingsFile() {
    return frimo::configFolder() + QStringLiteral("/frimo.conf");
}

/// A list of controls as a panel with stored values, for the unit chooser's options.
class ControlList : public QWidget, public StoredValueControl {
public:
    // Keeps bare pointers: the controls are neither reparented nor deleted with the list, so it
    // can live on the stack for one call while they stay on their page.
    explicit ControlList(const QList<QWidget*>& controls) : m_controls(controls) {}
    QList<QWidget*> getCollctr() override { return m_controls; }

private:
    QList<QWidget*> m_controls;
};

} // namespace

/// What the unit chooser asks of the window it sits on.
class Form_DlgZu::UnitsHost : public UnitsChooserHost {
public:
    explicit UnitsHost(Form_DlgZu& window) : m_window(window) {}
    Cls_Controler* AppControler() override { return m_window.OptionWindow::AppControler; }
    void setUnitsystemID(int16_t id) override { m_window.setUnitsystemID(id); }
    void setNewUnitText(int16_t id) override { m_window.setNewUnitText(id); }
    // The id goes straight to the selection window of the active view, not through the option
    // window as the unit texts do. Without a controller or a view for that id nothing happens.
    void setNewUnitValues(int16_t id) override {
        Cls_Controler* c = AppControler();
        if (c == nullptr) return;
        if (SelectionWindow* view = c->getView(m_window.ViewActiveId)) view->setNewUnitValues(id);
    }
    void neueWerte() override { m_window.neueWerte(); }
    void Hide() override { m_window.Hide(); }
    void setControlValues(const QString& dialogId, const QList<QWidget*>& controls) override {
        Cls_Controler* c = AppControler();
        if (c == nullptr) return;
        // The list and the cloned rows end with this method, so the call below must not keep a
        // pointer to either.
        ControlList list(controls);
        RecordSet rows = c->Envirement().rstDialogValues.clone();
        Cls_OcxValues().setControlValues(rows, c->s_SepDec, dialogId, &list, c);
    }
    void ocxInit(const QString& dialogId, const QList<QWidget*>& controls) override {
        Cls_Controler* c = AppControler();
        if (c == nullptr) return;
        ControlList list(controls);
        RecordSet rows = c->Envirement().rstDialogValues.clone();
        Cls_OcxValues().LetInitialValues(rows, c->s_SepDec, dialogId, &list);
    }

private:
    Form_DlgZu& m_window;
};

// Creates every page up front and hides it, so that page() has a widget for each id it knows and
// values can be loaded into pages not yet shown. As children of the window they are deleted by Qt.
Form_DlgZu::Form_DlgZu(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form_DlgZu"));
    m_preis = new DlgZu_PreisEinst(this);
    m_preis->setObjectName(QStringLiteral("DlgZu_Preiszusammenstellung1"));
    m_druckverlust = new DlgZu_Druckverlust(this);
    m_druckverlust->setObjectName(QStringLiteral("DlgZu_Druckverlust1"));
    m_faktoren = new DlgZu_Faktoren(this);
    m_faktoren->setObjectName(QStringLiteral("DlgZu_Faktoren1"));
    m_leistung = new DlgZu_Leistung(this);
    m_leistung->setObjectName(QStringLiteral("DlgZu_Leistung1"));
    m_strang = new DlgZu_Strang(this);
    m_strang->setObjectName(QStringLiteral("DlgZu_Strang1"));
    m_geodae = new DlgZu_Geodae(this);
    m_geodae->setObjectName(QStringLiteral("DlgZu_Geodae1"));
    m_units = new uctr_Units(this);
    m_units->setObjectName(QStringLiteral("uctr_Units1"));
    m_typauswahl = new DlgZu_Typauswahl(this);
    m_typauswahl->setObjectName(QStringLiteral("DlgZu_Typauswahl1"));
    m_layout = new DlgZu_Layout(this);
    m_layout->setObjectName(QStringLiteral("DlgZu_Layout1"));
    m_import = new DlgZu_Import(this);
    m_import->setObjectName(QStringLiteral("DlgZu_Import1"));
    m_zusatz = new DlgZu_ZusatzDaten(this);
    m_zusatz->setObjectName(QStringLiteral("DlgZu_ZusatzDaten1"));
    m_zusatzSole = new DlgZu_ZusatzDatenSole(this);
    m_zusatzSole->setObjectName(QStringLiteral("DlgZu_ZusatzDatenSole1"));
    // The window owns the host; the chooser receives a plain pointer, which the destructor takes
    // back.
    m_unitsHost = std::make_unique<UnitsHost>(*this);
    m_units->setHost(m_unitsHost.get());
    // These pages get a pointer back to the window, which they need for instance to hide it from
    // their OK button. The unit chooser is not among them, since it reaches the window through its
    // host.
    for (DlgZu_Page* p : std::initializer_list<DlgZu_Page*>{m_preis, m_druckverlust, m_faktoren, m_leistung,
                                                            m_strang, m_geodae, m_typauswahl, m_layout,
                                                            m_import, m_zusatz, m_zusatzSole})
        p->setWindow(this);
    // Ids without a page give null and are skipped. A page with an id above I_PageZusatzDatenSole
    // would be missed here and in the loop of UserControlshowhide, so a new highest id has to
    // change both bounds.
    for (int16_t id = 0; id <= I_PageZusatzDatenSole; ++id)
        if (QWidget* p = page(id)) p->hide();
    // The window opens in the top left corner of the screen.
    move(0, 0);
}

Form_DlgZu::~Form_DlgZu() {
    // The host is a member and is destroyed before the QWidget base deletes the child pages.
    // Detaching it first keeps the chooser from holding a dangling pointer during that time.
    m_units->setHost(nullptr);
}

// m_shownPage keeps its value while the window is hidden, so the visibility test is what limits
// the undo to a price page still on the screen.
void Form_DlgZu::closeEvent(QCloseEvent* event) {
    // The price clicks write settings at once: closing must undo them as Cancel does.
    if (m_shownPage == I_PagePreis && m_preis->isVisible()) m_preis->Abbrechen();
    // Ignoring the event leaves the window and its pages alive for the next showing.
    event->ignore();
    hide();
}

// The one mapping from page id to widget; a new page needs its case here to be hidden, shown or
// found. Null for an unknown id is relied on by the callers.
QWidget* Form_DlgZu::page(int16_t pageId) const {
    switch (pageId) {
    case I_PagePreis:
        return m_preis;
    case I_PageDruckverlust:
        return m_druckverlust;
    case I_PageSchall:
        return m_faktoren;
    case I_PageLeistung:
        return m_leistung;
    case I_PageStrang:
        return m_strang;
    case I_PageGeodae:
        return m_geodae;
    case I_PageUnits:
        return m_units;
    case I_PageTypauswahl:
        return m_typauswahl;
    case I_PageLayout:
        return m_layout;
    case I_PageImport:
        return m_import;
    case I_PageZusatzDaten:
        return m_zusatz;
    case I_PageZusatzDatenSole:
        return m_zusatzSole;
    default:
        return nullptr;
    }
}

// Keeps the pages usable before a controller is set, with I_Sp_D as the language.
int16_t Form_DlgZu::language() const {
    return AppControler != nullptr ? AppControler->i_spracheflag : int16_t(Cls_Definitions::I_Sp_D);
}

QString Form_DlgZu::text(int16_t id) const {
    return AppControler != nullptr ? AppControler->LoadString(id) : QString();
}

// Switches to a page, remembers the values it starts from, sets its texts and fits the window to
// it. ViewActiveId must be set beforehand, because the altitude and the further results depend on
// it. An unknown id returns before the shown page changes, though a minimised or maximised state
// has been cleared by then. The window itself is not made visible here.
void Form_DlgZu::UserControlshowhide(int16_t pageId) {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    QWidget* shown = page(pageId);
    if (shown == nullptr) return;
    for (int16_t id = 0; id <= I_PageZusatzDatenSole; ++id)
        if (QWidget* p = page(id)) p->setVisible(p == shown);
    shown->move(0, 0);
    m_shownPage = pageId;

    // Default size in twips, used as it stands by the pressure-drop, sound, capacity and altitude
    // pages; the circuit page changes the height alone.
    int width = 4800;
    int height = 2000;
    QString caption;
    Cls_UserDataFilter* filter = AppControler != nullptr ? &AppControler->UserData() : nullptr;
    switch (pageId) {
    case I_PagePreis:
        m_preis->SpracheUmsetzen(language());
        width = 5000;
        height = 5500;
        caption = text(kTextPreiszusammenstellung);
        if (AppControler != nullptr) {
            // The starting point for SetUserdataPreisEinst, taken before the page is prepared and
            // can be clicked, because its clicks change the settings at once.
            s_WaehrungAlt = AppControler->Envirement().Waehrung();
            s_WaehrungFaktorAlt = AppControler->Envirement().WaehrungFaktor();
        }
        m_preis->prepareShow();
        break;
    case I_PageDruckverlust:
        m_druckverlust->SpracheUmsetzen(language());
        caption = text(kTextDruckverlust);
        break;
    case I_PageSchall:
        // Its texts normally come with the unit texts; a page never given them still reads.
        m_faktoren->SpracheUmsetzen(language());
        caption = text(kTextSchall);
        if (filter != nullptr) {
            // The starting point for SetSchallItems: opened with a margin of 3 and confirmed with
            // 3, the results stay; confirmed with 5, they are dropped.
            d_SchallObenAlt = filter->SchallOben();
            d_SchallentfAlt = filter->Schallentf();
        }
        break;
    case I_PageLeistung:
        m_leistung->SpracheUmsetzen(language());
        caption = text(kTextLeistungstoleranzen);
        if (filter != nullptr) {
            d_LeistungObenAlt = filter->LeistungOben();
            d_LeistungUntenAlt = filter->LeistungUnten();
        }
        break;
    case I_PageStrang:
        m_strang->SpracheUmsetzen(language());
        height = 1800;
        // The caption carries the count last given to SetStrangzahl, such as 12 at its end, so
        // that call has to come before the page is shown.
        caption = text(kTextStrangzahl) + QStringLiteral(" (") + text(kTextAlt) + QStringLiteral("): ") +
                  QString::number(i_StrangzahlAlt);
        m_strang->SetStrangzahlDefault(i_StrangzahlAlt);
        break;
    case I_PageGeodae:
        m_geodae->SpracheUmsetzen(language());
        caption = text(kTextGeodHoehe);
        if (filter != nullptr) {
            // Each line has its own altitude in the filter. For another view the page keeps the
            // level it had.
            switch (ViewActiveId) {
            case Cls_Definitions::I_VFL:
                m_geodae->setInitialLevel(filter->levelALV);
                break;
            case Cls_Definitions::I_RKL:
                m_geodae->setInitialLevel(filter->levelSRK);
                break;
            case Cls_Definitions::I_LKR:
                m_geodae->setInitialLevel(filter->levelLKR);
                break;
            case Cls_Definitions::I_LKS:
                m_geodae->setInitialLevel(filter->levelSLK);
                break;
            case Cls_Definitions::I_LKP:
                m_geodae->setInitialLevel(filter->levelPLK);
                break;
            default:
                break;
            }
        }
        break;
    case I_PageUnits:
        m_units->SpracheUmsetzen(language());
        width = 5685;
        height = 3000;
        caption = text(kTextEinheiten);
        break;
    case I_PageImport:
        m_import->SpracheUmsetzen(language());
        // The page opens where the logo lies, its pictures listed.
        m_import->openAt(m_layout->logopfad());
        width = 8700;
        height = 4700;
        // The page's own heading: the table has no title for it.
        caption = text(kTextBilderImport);
        break;
    case I_PageLayout:
        m_layout->SpracheUmsetzen(language());
        width = 6000;
        height = 5700;
        caption = text(kTextDatenblattVoreinstellungen);
        break;
    case I_PageZusatzDaten:
        m_zusatz->SetRollValues();
        m_zusatz->SpracheUmsetzen(language(), ViewActiveId);
        width = 5450;
        // The height follows the same role test that places the OK button in SetRollValues. For
        // the internal role the button ends at 7440 + 375 = 7815 twips, within 8250; otherwise at
        // 4920 + 375 = 5295, within 5750.
        height = AppControler != nullptr && AppControler->GetRollId() == Cls_Definitions::I_RollIntern ? 8250
                                                                                                       : 5750;
        caption = text(kTextZusatzDaten);
        break;
    case I_PageZusatzDatenSole:
        m_zusatzSole->SpracheUmsetzen(language());
        // The page's own size of 5565 by 4125 twips plus room around it; a change to the size in
        // its constructor has to be repeated here.
        width = 5565 + 200;
        height = 4125 + 400;
        caption = text(kTextZusatzDatenSole);
        break;
    case I_PageTypauswahl:
        move(0, 0);
        m_typauswahl->SpracheUmsetzen(language());
        // Room for the page, whose captions need more than the layout's 5000 twips.
        width = 5800;
        height = 4150;
        caption = text(kTextTypauswahl);
        break;
    default:
        break;
    }
    // A caption longer than the page is wide (the circuit page's, with the old count) widens
    // the window, so that the title bar shows it whole.
    resize(std::max(frimo::twipsToPixelsX(width, this), frimo::widthForTitle(*this, caption)),
           frimo::twipsToPixelsY(height, this));
    setWindowTitle(caption);
    // Runs once the page has its texts and the window its final size and title.
    if (pageId == I_PageTypauswahl) m_typauswahl->SetControlItems();
}

QWidget* Form_DlgZu::pageWidget(int16_t pageId) const {
    return page(pageId);
}

// The holder is itself an object of one of the limit page classes, and its class picks the page of
// this window that takes over its values. Null or another class matches no cast and is ignored.
void Form_DlgZu::LetLimitPageValues(QWidget* holder) {
    if (auto* leistung = qobject_cast<DlgZu_Leistung*>(holder))
        m_leistung->LetInitialValues(leistung);
    else if (auto* faktoren = qobject_cast<DlgZu_Faktoren*>(holder))
        m_faktoren->LetInitialValues(faktoren);
    else if (auto* druckverlust = qobject_cast<DlgZu_Druckverlust*>(holder))
        m_druckverlust->LetInitialValues(druckverlust);
}

// The controller must be set before this call, or the stored altitudes are passed over.
void Form_DlgZu::InitialValues() {
    m_layout->LetInitialValues();
    m_preis->LetInitialValues();
    m_units->LetInitialValues();
    restoreGeodLevels();
}

void Form_DlgZu::restoreGeodLevels() {
    if (AppControler == nullptr) return;
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    // A line needs an id from I_LKS to I_VFL to get its altitude back. A missing key or a text
    // that is no number leaves ok false, and the line keeps the altitude it has.
    for (int16_t line = Cls_Definitions::I_LKS; line <= Cls_Definitions::I_VFL; ++line) {
        bool ok = false;
        const int metres = settings.value(altitudeKey(line)).toInt(&ok);
        // A value edited by hand outside the sites the ratings serve is not taken.
        if (ok && DlgZu_Geodae::isSiteAltitude(metres)) AppControler->SetGeodLevel(line, int16_t(metres));
    }
}

// The layout page holds the path, and the import page takes its opening folder from there the next
// time it is shown.
void Form_DlgZu::setlogopfad(const QString& path) {
    m_layout->setlogopfad(path);
}

// The pages of this window are renewed first; the controller then receives the change together
// with the active view.
void Form_DlgZu::setNewUnitText(int16_t unitSystemId) {
    m_faktoren->SpracheUmsetzen(language());
    // The distance follows the unit system: shown again from the holder's metres.
    if (DlgZu_LimitPage* holder = m_faktoren->holder()) m_faktoren->LetInitialValues(holder);
    m_geodae->SpracheUmsetzen(language());
    m_zusatz->SpracheUmsetzen(language());
    if (AppControler != nullptr) AppControler->setNewUnitText(unitSystemId, ViewActiveId);
}

void Form_DlgZu::SetStrangzahl(int16_t current, const QVector<int16_t>& possible) {
    // Remembered for the caption and the default that the circuit page gets when it is shown.
    i_StrangzahlAlt = current;
    m_strang->setPosibleX(current, possible);
}

void Form_DlgZu::SetLeistungsgrenze(double lower, double upper) {
    if (AppControler == nullptr) return;
    // Both bounds are compared exactly with those read when the page was shown, so even a rounding
    // difference counts as a change. With -5 and 10 at the start, confirming -5 and 15 resets
    // once, confirming -3 and 15 twice. The reset comes before the new limits are handed over.
    if (lower != d_LeistungUntenAlt) neueWerte();
    if (upper != d_LeistungObenAlt) neueWerte();
    AppControler->SetLeistungsgrenze(lower, upper);
}

void Form_DlgZu::SetSchallItems(double margin, double distance) {
    if (AppControler == nullptr) return;
    // The old pair is not renewed here: a second call without showing the page again still
    // compares with the values from its opening.
    if (margin != d_SchallObenAlt) neueWerte();
    if (distance != d_SchallentfAlt) neueWerte();
    AppControler->SetSchallItems(margin, distance);
}

void Form_DlgZu::SetUserdataPreisEinst(const QString& currency, const QString& factor) {
    if (AppControler == nullptr) return;
    // Currency and factor are compared as text, so "1,0" against "1,00" counts as a change and
    // drops the results.
    if (currency != s_WaehrungAlt) neueWerte();
    if (factor != s_WaehrungFaktorAlt) neueWerte();
    AppControler->SetPreisEinstItems(currency, factor);
}

// Unlike the currency and its factor, the discount factor is passed on without a comparison and
// without calling neueWerte.
void Form_DlgZu::SetRabattFaktor(const QString& factor) {
    if (AppControler != nullptr) AppControler->SetRabattFaktor(factor);
}

// Applies to the line of the active view, both in the controller and in the settings file.
void Form_DlgZu::SetGeodLevel(int16_t level) {
    if (AppControler == nullptr) return;
    AppControler->SetGeodLevel(ViewActiveId, level);
    const frimo::FileWriteResult written =
        frimo::changeSettingsFile(settingsFile(), [this, level](QSettings& settings) {
            // Written as a plain whole number under the line's key, the form restoreGeodLevels
            // reads back with toInt.
            settings.setValue(altitudeKey(ViewActiveId), int(level));
        });
    // The altitude serves this run all the same; the user learns that it is not kept.
    if (!written)
        AppControler->ShowMsgbox(AppControler->LoadString(kTextEinstellungNichtGespeichert)
                                     .arg(QDir::toNativeSeparators(settingsFile()),
                                          frimo::fileWriteFailureText(*AppControler, written)),
                                 frimo::kStyleExclamation);
    // Every OK drops the result, changed or not.
    AppControler->neueWerte(ViewActiveId);
}

// Drops the results of the active view; without a controller it does nothing.
void Form_DlgZu::neueWerte() {
    if (AppControler != nullptr) AppControler->neueWerte(ViewActiveId);
}

// The view id goes along so that the recalculation with the new circuit count reaches the line the
// window was opened for.
void Form_DlgZu::Xcalc(int16_t circuitCount) {
    if (AppControler != nullptr) AppControler->Xcalc(circuitCount, ViewActiveId);
}

void Form_DlgZu::setDistanceProp(bool visible) {
    m_faktoren->setDistanceProp(visible);
}

// Records the id in the environment and nothing more; texts and values shown in the old units
// change through the separate calls setNewUnitText and setNewUnitValues.
void Form_DlgZu::setUnitsystemID(int16_t unitSystemId) {
    if (AppControler != nullptr) AppControler->Envirement().setUnitsystemID(unitSystemId);
}

/*
 * Holds the settings that the running program shares and turns them into what documents, price
 * queries and dialogs need. The constructor sets the defaults and fills the page layout tables, so
 * the layout getters work at once; price factors, unit rows and the version arrive later through
 * setters. The exchange and discount factors stay text and become numbers only when asked for,
 * read with the separators of AppControler, or of the system locale while that pointer is null.
 * Methods that use the controller check the pointer first, so they can run before it is assigned.
 */
#include "core/model/Cls_Envirement.h"

#include "core/Cls_Controler.h"
#include "core/model/CatalogueSizeText.h"
#include "core/model/Cls_Units.h"
#include "core/model/NumberFormat.h"
#include "core/model/NumericInputCheck.h"
#include "core/model/ProgramPaths.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QSettings>

#include <stdexcept>

namespace {

// Passes the controller's texts on unchanged; the fallback for a decimal separator that is still
// empty is made in separators(), not here.
frimo::Separators separatorsOf(const Cls_Controler* controller) {
    if (controller == nullptr) return frimo::Separators::system();
    return frimo::Separators{controller->s_SepDec, controller->s_SepThou};
}

} // namespace

// An empty unit table is installed here and setRstUnitData only swaps in another one, which is why
// getUnitTable never hands out null.
Cls_Envirement::Cls_Envirement() : m_unitTable(std::make_shared<const UnitTable>()) {
    // Until the price settings are read, prices stand unconverted.
    m_waehrungFaktor = QStringLiteral("1");
    fillPageLayouts();
    // The four folders are derived once, from the data folder as it stands at construction; they
    // do not follow a later change of it.
    const QString base = frimo::projectDataFolder();
    UserPathDownload = base + "/user/download";
    UserPathReport = base + "/user/report";
    UserPathProject = base + "/user/project";
    UserPathResult = base + "/user/result";

    // The columns must exist under these names before a lookup, because getAnschlussSrk finds them
    // by name. ANS is numeric since it is the search key; the others are only copied into texts.
    rstAnschlussValues.appendField("ANS", RecordSet::FieldType::Double);
    rstAnschlussValues.appendField("ANS_CU_NIPPEL", RecordSet::FieldType::Text);
    rstAnschlussValues.appendField("ANS_CU_NIPPEL_EINHEIT", RecordSet::FieldType::Text);
    rstAnschlussValues.appendField("ANS_V4A", RecordSet::FieldType::Text);
    rstAnschlussValues.appendField("ANS_V4A_EINHEIT", RecordSet::FieldType::Text);
}

// The reference stays good for the life of this object, since m_env is never replaced once
// created.
Cls_Definitions& Cls_Envirement::env() {
    if (!m_env) m_env = std::make_unique<Cls_Definitions>();
    return *m_env;
}

// Price settings --------------------------------------------------------------------------

QString Cls_Envirement::RabattFaktor() {
    // The default is written back into the member, so neither this getter nor PreisFaktorAll,
    // which calls it, can be const.
    if (m_rabattFaktor.isEmpty()) m_rabattFaktor = QStringLiteral("1");
    return m_rabattFaktor;
}

std::optional<double> Cls_Envirement::getWaehrungAsDouble() const {
    return frimo::parseLocaleNumber(m_waehrungFaktor, separatorsOf(AppControler));
}

// The comparison is exact and case-sensitive, so "euro" or "EUR" answers false.
bool Cls_Envirement::AndereWaerungIstEuro() const {
    return m_waehrung == QLatin1String("Euro") && m_andereWaerung != 0;
}

std::optional<double> Cls_Envirement::PreisFaktorAll() {
    const frimo::Separators seps = separatorsOf(AppControler);
    const auto currency = frimo::parseLocaleNumber(m_waehrungFaktor, seps);
    // The discount is read through RabattFaktor() so that an unset one counts as 1 instead of
    // voiding the product. With a decimal comma, "1,1" and "0,9" give 1.1 x 0.9 = 0.99.
    const auto discount = frimo::parseLocaleNumber(RabattFaktor(), seps);
    // One unreadable factor voids the whole product, so callers must test the result before they
    // multiply with it.
    if (!currency || !discount) return std::nullopt;
    return *currency * *discount;
}

// Units and settings ----------------------------------------------------------------------------

void Cls_Envirement::setRstUnitData(const RecordSet& rst) {
    m_unitData = rst;
    // A new table is built instead of altering the old one: a caller still holding the earlier
    // pointer keeps a complete table with the earlier rows. Both members change together so that
    // the rows and their index agree.
    m_unitTable = std::make_shared<const UnitTable>(rst);
}

frimo::Separators Cls_Envirement::separators() const {
    // Before start-up has taken the locale's separators, the system locale's serve.
    if (AppControler != nullptr && AppControler->s_SepDec.isEmpty()) return frimo::Separators::system();
    return separatorsOf(AppControler);
}

QString Cls_Envirement::getVerkaufTelefon() const {
    // The optional tells "not read yet" from "read and empty", so a missing setting is not looked
    // up again at each call. A number given through setVerkaufTelefon first keeps the file from
    // being read, and later edits of the file do not reach this object.
    if (!m_verkaufTelefon) {
        const QSettings settings(frimo::configFolder() + QStringLiteral("/frimo.conf"), QSettings::IniFormat);
        m_verkaufTelefon = settings.value(QStringLiteral("Verkauf/Telefon")).toString().trimmed();
    }
    return *m_verkaufTelefon;
}

QStringList Cls_Envirement::standardCompanyTexts() const {
    const QSettings settings(frimo::configFolder() + QStringLiteral("/frimo.conf"), QSettings::IniFormat);
    const auto text = [&settings](const char* key, const QString& builtIn) {
        const QString value = settings.value(QLatin1String(key)).toString();
        // An empty setting counts as absent, so the file can replace a built-in text but not blank
        // it.
        return value.isEmpty() ? builtIn : value;
    };
    return {text("Firma/Kopfzeile1", QStringLiteral("Velgo")),
            text("Firma/Kopfzeile2", QStringLiteral("Kältetechnik GmbH")),
            text("Firma/Fusszeile", QStringLiteral("Velgo Kältetechnik GmbH"))};
}

bool Cls_Envirement::LogoAnzeigen() const {
    bool ok = false;
    const double flag = WertCheckLogo.trimmed().toDouble(&ok);
    return ok && flag == 1;
}

void Cls_Envirement::GetDataDlg() {
    if (AppControler != nullptr) AppControler->GetDataDlg();
}

// Version and download ----------------------------------------------------------------------

bool Cls_Envirement::setVersion(RecordSet& rst) {
    // Moves the caller's cursor to the first row. On a false answer the version stored before is
    // kept, so an empty result does not erase it.
    rst.moveFirst();
    if (!rst.hasCurrent() || rst.fieldCount() < 2) return false;
    m_version = rst.value(1).toString();
    return true;
}

bool Cls_Envirement::setDownloadFilename(RecordSet& rst) {
    rst.moveFirst();
    // Two fields are required because the name is taken from the second one, index 1; on false the
    // earlier name stays.
    if (!rst.hasCurrent() || rst.fieldCount() < 2) return false;
    m_downloadFilename = rst.value(1).toString();
    return true;
}

// Pipe connections ---------------------------------------------------------------------------

QString Cls_Envirement::getAnschlussAlv(float val, int16_t anz) const {
    const frimo::Separators seps = separatorsOf(AppControler);
    // A count of 0 or below is treated like 1. Only a multiple is rounded to a whole number: 76.1
    // with a count of 2 becomes "2x76".
    if (anz <= 1) return frimo::formatGeneral(val, seps, 7);
    return QString::number(anz) + "x" + frimo::formatNumber(val, "0", seps);
}

QString Cls_Envirement::getAnschlussSrk(float val, int16_t anz, QString* unit) const {
    QString text;
    const int ans = rstAnschlussValues.fieldIndex("ANS");
    const int nippel = rstAnschlussValues.fieldIndex("ANS_CU_NIPPEL");
    const int nippelUnit = rstAnschlussValues.fieldIndex("ANS_CU_NIPPEL_EINHEIT");
    // Only visible rows are searched and the first match ends the search, so among rows of equal
    // size the earliest decides both text and unit.
    for (int row : rstAnschlussValues.visibleRows()) {
        const QVariant key = rstAnschlussValues.rowValue(row, ans);
        bool ok = false;
        const double number = key.toDouble(&ok);
        // A null or non-numeric ANS is passed over, because its conversion yields 0 and would
        // otherwise match a val of 0. The comparison has no tolerance: 54.0f meets a stored 54.
        if (!key.isValid() || key.isNull() || !ok || number != static_cast<double>(val)) continue;
        // The catalogue writes its sizes with a decimal comma ("76,1"); documents and answers
        // write numbers in the locale's form.
        text = frimo::catalogueSizeText(rstAnschlussValues.rowValue(row, nippel).toString(),
                                        separatorsOf(AppControler));
        // Without a match *unit keeps what the caller put there, so it needs a value before the
        // call.
        if (unit != nullptr) *unit = rstAnschlussValues.rowValue(row, nippelUnit).toString();
        break;
    }
    if (anz == 1) return text;
    return QString::number(anz) + "x" + text;
}

// Page layouts --------------------------------------------------------------------------------

void Cls_Envirement::fillPageLayouts() {
    // Data sheet and offer: A4 upright; the condenser sheets have a narrower left margin.
    for (int device = Cls_Definitions::I_LKS; device <= Cls_Definitions::I_VFL; ++device) {
        for (int sheet : {Cls_Definitions::I_GERAETEBLATT, Cls_Definitions::I_ANGEBOTSBLATT}) {
            m_deviceLayout[Orientation][device][sheet] = 1;
            // There are 1440 twips to the inch, so the condenser sheets start half an inch from
            // the left edge and the others a full inch.
            m_deviceLayout[MarginL][device][sheet] = device == Cls_Definitions::I_VFL ? 720 : 1440;
            m_deviceLayout[MarginR][device][sheet] = 500;
            m_deviceLayout[MarginT][device][sheet] = 500;
            m_deviceLayout[MarginB][device][sheet] = 500;
            // A4 in twips: 210 mm / 25.4 x 1440 is about 11906, and 297 mm gives about 16837.
            m_deviceLayout[Width][device][sheet] = 11906;
            m_deviceLayout[Height][device][sheet] = 16837;
        }
        m_viewLayout[Orientation][device] = 2;
        m_viewLayout[MarginL][device] = 1440;
        m_viewLayout[MarginR][device] = 500;
        m_viewLayout[MarginT][device] = 500;
        m_viewLayout[MarginB][device] = 500;
        m_viewLayout[Width][device] = 11906;
        m_viewLayout[Height][device] = 16837;
    }
    // The values stand in the order of LayoutValue: orientation, left, right, top and bottom
    // margin, width, height. A change of the enum's order needs the same change in both rows. For
    // landscape the A4 measures are swapped, 16837 wide and 11906 high.
    const int16_t project[LayoutValueCount] = {2, 850, 850, 1440, 850, 16837, 11906};
    const int16_t articleList[LayoutValueCount] = {1, 1440, 567, 567, 567, 11906, 16837};
    for (int v = 0; v < LayoutValueCount; ++v) {
        m_projectLayout[v] = project[v];
        m_articleListLayout[v] = articleList[v];
    }
}

// Project sheet and article list have one layout for all devices, so they are answered before
// deviceType is looked at; the view sheet checks the device only. The other sheets need both
// indexes in range. A pair in range that fillPageLayouts did not fill answers 0 from the zeroed
// table and does not throw.
int16_t Cls_Envirement::pageLayout(LayoutValue value, int16_t sheetType, int16_t deviceType) const {
    if (sheetType == Cls_Definitions::I_PROJECTBLATT) return m_projectLayout[value];
    if (sheetType == Cls_Definitions::I_VIEWBLATT) {
        if (deviceType < 0 || deviceType >= kDevices) throw std::out_of_range("page layout: device type");
        return m_viewLayout[value][deviceType];
    }
    if (sheetType == Cls_Definitions::I_ARTIKELLISTE) return m_articleListLayout[value];
    if (deviceType < 0 || deviceType >= kDevices || sheetType < 0 || sheetType >= kSheets)
        throw std::out_of_range("page layout: device or sheet type");
    return m_deviceLayout[value][deviceType][sheetType];
}

// This getter and the six below differ only in the table row they name. Both ids are int16_t, so
// the compiler cannot notice a swap: the sheet comes first, then the device.
QVariant Cls_Envirement::GetOrientation(int16_t DruckblattId, int16_t i_GeraeteId) const {
    return QVariant::fromValue<qint16>(pageLayout(Orientation, DruckblattId, i_GeraeteId));
}
QVariant Cls_Envirement::GetPageMarginL(int16_t DruckblattId, int16_t i_GeraeteId) const {
    return QVariant::fromValue<qint16>(pageLayout(MarginL, DruckblattId, i_GeraeteId));
}
QVariant Cls_Envirement::GetPageMarginR(int16_t DruckblattId, int16_t i_GeraeteId) const {
    return QVariant::fromValue<qint16>(pageLayout(MarginR, DruckblattId, i_GeraeteId));
}
QVariant Cls_Envirement::GetPageMarginT(int16_t DruckblattId, int16_t i_GeraeteId) const {
    return QVariant::fromValue<qint16>(pageLayout(MarginT, DruckblattId, i_GeraeteId));
}
QVariant Cls_Envirement::GetPageMarginB(int16_t DruckblattId, int16_t i_GeraeteId) const {
    return QVariant::fromValue<qint16>(pageLayout(MarginB, DruckblattId, i_GeraeteId));
}
QVariant Cls_Envirement::GetPageWidth(int16_t DruckblattId, int16_t i_GeraeteId) const {
    return QVariant::fromValue<qint16>(pageLayout(Width, DruckblattId, i_GeraeteId));
}
QVariant Cls_Envirement::GetPageHeight(int16_t DruckblattId, int16_t i_GeraeteId) const {
    return QVariant::fromValue<qint16>(pageLayout(Height, DruckblattId, i_GeraeteId));
}

// Typed numbers -------------------------------------------------------------------------------

bool Cls_Envirement::CheckUserValueNumeric(QString& s_value) {
    const frimo::NumericCheckResult check = frimo::checkNumericInput(s_value, separatorsOf(AppControler));
    // Written back before the outcome is known, so the caller's text may change even when the
    // answer is false.
    s_value = check.value;
    if (check.passed()) return true;

    QString message;
    for (const int16_t id : check.messageIds) {
        message += AppControler != nullptr ? AppControler->LoadString(id) : QString::number(id);
        // The grouping and decimal-separator faults end in a line break; the others stand alone.
        if (id == 1976 || id == 1977) message += QStringLiteral("\r\n");
    }
    // Override cursors form a stack, so all are popped, or the message box could appear under a
    // busy cursor; callers must not expect theirs to survive a fault. The cursor calls need a GUI
    // application, hence the cast, which also yields null when no application object exists.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    if (AppControler != nullptr) AppControler->ShowMsgbox(message);
    return false;
}

bool Cls_Envirement::CheckUserValueNumeric(QLineEdit* s_value) {
    if (s_value == nullptr) return false;
    QString text = s_value->text();
    const bool ok = CheckUserValueNumeric(text);
    // Runs after a failed check too. setText clears the box's undo history and emits textChanged
    // when the text differs, so a slot on that signal which calls this check will be entered
    // again.
    s_value->setText(text);
    return ok;
}

QString Cls_Envirement::dbDblAusString(const QString& Wert) const {
    const frimo::Separators seps = separatorsOf(AppControler);
    QString text = Wert;
    // Grouping goes first: "1.234,5" becomes "1234,5", then "1234.5". In the other order the new
    // "." would be removed as grouping and leave "12345". When both separators are equal nothing
    // is removed, since that would take the decimal separator too.
    if (!seps.thou.isEmpty() && seps.thou != seps.dec) text.remove(seps.thou);
    if (seps.dec == QLatin1String(".")) return text;
    const qsizetype at = text.indexOf(seps.dec, 0, Qt::CaseInsensitive);
    if (at < 0) return text;
    return text.left(at) + "." + text.mid(at + seps.dec.size());
}

// Ignores the locale, unlike dbDblAusString, and leaves grouping alone; later commas stay, so
// "1,234,5" becomes "1.234,5".
QString Cls_Envirement::StrKommaInStrPunkt(const QString& Wert) {
    const qsizetype at = Wert.indexOf(',');
    if (at < 0) return Wert;
    return Wert.left(at) + "." + Wert.mid(at + 1);
}

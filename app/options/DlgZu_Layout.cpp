/*
 * Edits the data sheet's logo and its header and footer texts, which live in the controller's
 * environment object. LetInitialValues keeps a pointer to that object and fills the fields, and
 * Weiter writes the fields back. Between the two, the logo check box drives logoRoutine, which
 * enables the import button and settles path and preview. A logo path that cannot be used is
 * replaced in the environment by the default at once, without waiting for Weiter. The import page
 * is opened from here, and setlogopfad puts a path into the field.
 */
#include "options/DlgZu_Layout.h"

#include "core/Cls_Controler.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

using namespace frimo::options;

namespace {

// The order must match the positions that UserControl_AddLabelBez reads, not the numbers: the
// tenth entry, 1362, becomes the cancel button's text.
constexpr int16_t kCaptionIds[] = {1200, 1370, 1371, 1372, 1373, 1374, 1375, 1376, 1379, 1362, 1377, 1445};
/// The logo's picture path names no file.
constexpr int16_t kTextBildpfadFehlt = 3717;
/// What a path field holds while there is no path.
const QString kNoPath = QStringLiteral(" ");

bool isFile(const QString& path) {
    return !path.trimmed().isEmpty() && QFileInfo(path).isFile();
}

// A plain text edit would take Tab as a character, so Tab is set to move on to the next field
// instead. Positions are in twips.
QPlainTextEdit* addLineField(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(frimo::twipsRect(left, top, width, height, field));
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field->setTabChangesFocus(true);
    return field;
}

} // namespace

DlgZu_Layout::DlgZu_Layout(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_Layout"));
    setSizeTwips(this, 5880, 5190);
    m_lblDatenblatt = addLabel(this, QStringLiteral("lbl_datenblatt"), 120, 120, 5640, 375, true);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(12);
    heading.setBold(true);
    m_lblDatenblatt->setFont(heading);
    m_lblLogo = addLabel(this, QStringLiteral("lbl_logo"), 120, 600, 1500, 255, true);
    m_checkLogo = new QCheckBox(this);
    m_checkLogo->setObjectName(QStringLiteral("check_Logo"));
    m_checkLogo->setGeometry(frimo::twipsRect(120, 900, 3000, 315, m_checkLogo));
    // Set while the toggled signal is still unconnected. logoRoutine works on the path field and
    // the preview, which are created further down.
    m_checkLogo->setChecked(true);
    m_lblLogoImport = addLabel(this, QStringLiteral("lbl_LogoImport"), 120, 1320, 1980, 255, false);
    // A tool button, as browse buttons are: it is only as wide as its three dots.
    m_cmdLogoimport = new QToolButton(this);
    m_cmdLogoimport->setObjectName(QStringLiteral("cmd_logoimport"));
    m_cmdLogoimport->setGeometry(frimo::twipsRect(2160, 1230, 615, 375, m_cmdLogoimport));
    m_cmdLogoimport->setText(QStringLiteral("..."));
    QFont dots(QStringLiteral("Arial"));
    dots.setPointSizeF(9.75);
    dots.setBold(true);
    m_cmdLogoimport->setFont(dots);
    // The import controls start disabled although the box is ticked; logoRoutine or
    // LetInitialValues enables them.
    m_lblLogoImport->setEnabled(false);
    m_cmdLogoimport->setEnabled(false);
    m_imagePreview = new QLabel(this);
    m_imagePreview->setObjectName(QStringLiteral("Image_preview"));
    m_imagePreview->setGeometry(frimo::twipsRect(3360, 600, 2295, 1335, m_imagePreview));
    m_imagePreview->setFrameShape(QFrame::Box);
    m_imagePreview->setScaledContents(true);
    m_lblBildPfad = addLabel(this, QStringLiteral("lbl_bildPfad"), 120, 2100, 3000, 255, true);
    m_tfLogopfad = addField(this, QStringLiteral("tf_logopfad"), 120, 2400, 5535, 315, QString());
    m_tfLogopfad->setReadOnly(true);
    // Read-only alone would leave the text looking editable, so it takes the colour of disabled
    // text. The field itself stays enabled, and its text can still be selected and copied.
    QPalette inactive = m_tfLogopfad->palette();
    inactive.setColor(QPalette::Text, inactive.color(QPalette::Disabled, QPalette::WindowText));
    m_tfLogopfad->setPalette(inactive);
    m_lblKopfzeileRechts = addLabel(this, QStringLiteral("lbl_kopfzeilerechts"), 120, 2880, 2400, 255, true);
    m_tfKopfzeileRechts = addLineField(this, "tf_kopfzeilerechts", 2580, 2820, 3075, 375);
    m_lblKopfzeileUnten = addLabel(this, QStringLiteral("lbl_kopfzeileunten"), 120, 3360, 2400, 255, true);
    m_tfKopfzeileUnten = addLineField(this, "tf_kopfzeileunten", 2580, 3300, 3075, 375);
    m_lblKopfzeileLinks = addLabel(this, QStringLiteral("lbl_kopfzeilelinks"), 120, 3840, 2400, 255, true);
    m_tfKopfzeileLinks = addLineField(this, "tf_kopfzeilelinks", 2580, 3780, 3075, 375);
    addRule(this, 120, 5655, 4320);
    m_cmdAbbrechen = addButton(this, QStringLiteral("cmd_abbrechen"), 120, 4440, 1695, 375);
    m_cmdStandard = addButton(this, QStringLiteral("cmd_standard"), 2040, 4440, 1695, 375);
    m_cmdWeiter = addButton(this, QStringLiteral("cmd_weiter"), 3960, 4440, 1695, 375);
    // These stand until SpracheUmsetzen finds a controller. The list needs all twelve entries, or
    // it is ignored.
    UserControl_AddLabelBez({QStringLiteral("Datenblatt Voreinstellungen"), QStringLiteral("Seitenränder"),
                             QStringLiteral("Logo"), QStringLiteral("Logo anzeigen"),
                             QStringLiteral("Datei importieren"), QStringLiteral("Bildpfad"),
                             QStringLiteral("Kopfzeile 1"), QStringLiteral("Kopfzeile 2"),
                             QStringLiteral("Fußzeile"), QStringLiteral("Abbrechen"),
                             QStringLiteral("Standard"), QStringLiteral("Weiter")});

    connect(m_checkLogo, &QCheckBox::toggled, this, &DlgZu_Layout::logoRoutine);
    connect(m_cmdLogoimport, &QToolButton::clicked, this, &DlgZu_Layout::LogoImport);
    connect(m_cmdAbbrechen, &QPushButton::clicked, this, &DlgZu_Layout::Abbrechen);
    connect(m_cmdStandard, &QPushButton::clicked, this, &DlgZu_Layout::Standard);
    connect(m_cmdWeiter, &QPushButton::clicked, this, &DlgZu_Layout::Weiter);
}

QString DlgZu_Layout::defaultLogoPath() {
    return Cls_Definitions().S_QIMLOGO;
}

// Takes captions by position. A shorter list is dropped whole, before any label changes, so no
// index runs past its end. The second caption has no label here and is only stored.
void DlgZu_Layout::UserControl_AddLabelBez(const QStringList& captions) {
    if (captions.size() < 12) return;
    m_lblDatenblatt->setText(captions[0]);
    m_captionSeitenraender = captions[1];
    m_lblLogo->setText(captions[2]);
    m_checkLogo->setText(captions[3]);
    m_lblLogoImport->setText(captions[4]);
    m_lblBildPfad->setText(captions[5]);
    m_lblKopfzeileRechts->setText(captions[6]);
    m_lblKopfzeileUnten->setText(captions[7]);
    m_lblKopfzeileLinks->setText(captions[8]);
    m_cmdAbbrechen->setText(captions[9]);
    m_cmdStandard->setText(captions[10]);
    m_cmdWeiter->setText(captions[11]);
}

void DlgZu_Layout::SpracheUmsetzen(int16_t /*language*/) {
    // Qt's fonts carry every script: Russian needs no character set of its own.
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    QStringList captions;
    for (int16_t id : kCaptionIds)
        captions << c->LoadString(id);
    UserControl_AddLabelBez(captions);
}

// Without a controller the message is dropped silently and the caller carries on.
void DlgZu_Layout::message(int16_t textId) {
    if (Cls_Controler* c = controller()) c->ShowMsgbox(c->LoadString(textId));
}

// The picture replaces the preview only after it has loaded; on false the earlier one is still
// shown, and the caller decides what follows.
bool DlgZu_Layout::loadPreview(const QString& path) {
    QPixmap picture;
    if (!isFile(path) || !picture.load(path)) return false;
    m_imagePreview->setPixmap(picture);
    return true;
}

void DlgZu_Layout::clearPreview() {
    m_imagePreview->clear();
}

// Setting the state the box already has emits no signal, so callers cannot count on logoRoutine
// having run.
void DlgZu_Layout::setLogoChecked(bool on) {
    // The box's toggled signal runs the logo routine when the state changes.
    m_checkLogo->setChecked(on);
}

// Switching off blanks the path field, and Weiter would then store that blank as the path.
// Switching on takes the path from the environment again, so whatever the field held before is
// lost. Before an environment is known, only the import controls are enabled.
void DlgZu_Layout::logoRoutine(bool on) {
    m_lblLogoImport->setEnabled(on);
    m_cmdLogoimport->setEnabled(on);
    if (!on) {
        m_tfLogopfad->setText(kNoPath);
        clearPreview();
        return;
    }
    m_imagePreview->setVisible(true);
    if (m_env == nullptr) return;
    m_tfLogopfad->setText(m_env->WertLogoPfad);
    // A missing file is reported and replaced by the default in the environment as well as in the
    // field, so the two stay equal.
    if (!isFile(m_env->WertLogoPfad)) {
        message(kTextBildpfadFehlt);
        m_env->WertLogoPfad = defaultLogoPath();
        m_tfLogopfad->setText(m_env->WertLogoPfad);
    }
    m_imagePreview->setEnabled(true);
    if (!loadPreview(m_tfLogopfad->text())) {
        // A file that is no picture: the program's logo, without a word.
        m_env->WertLogoPfad = defaultLogoPath();
        m_tfLogopfad->setText(m_env->WertLogoPfad);
    }
}

// Fills the page from the environment and keeps its address for logoRoutine and Weiter, so the
// object has to outlive its use here. Without a controller nothing changes.
void DlgZu_Layout::LetInitialValues() {
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    m_env = &c->GetEnvt();
    // The field names do not match the values they hold: the "Rechts" field shows
    // WertKopfzeileLinksOben and the "Links" field the footer. Weiter must write back by the same
    // pairs.
    m_tfKopfzeileRechts->setPlainText(m_env->WertKopfzeileLinksOben);
    m_tfKopfzeileUnten->setPlainText(m_env->WertKopfzeileLinksUnten);
    m_tfKopfzeileLinks->setPlainText(m_env->WertFusszeileLinksUnten);

    const bool exists = isFile(m_env->WertLogoPfad);
    // Only a logo that is to be shown needs a path: with the logo off (a flag of "0", a blank
    // or any other text) the stored " " is no missing file to complain about.
    if (!m_env->LogoAnzeigen()) {
        setLogoChecked(false);
        // Set here as well, because a box that was already off emits no signal and logoRoutine
        // does not run.
        m_tfLogopfad->setText(kNoPath);
        m_imagePreview->setVisible(true);
        if (exists)
            m_imagePreview->setEnabled(false);
        else
            clearPreview();
        return;
    }
    if (!exists) {
        message(kTextBildpfadFehlt);
        m_env->WertLogoPfad = defaultLogoPath();
    }
    m_tfLogopfad->setText(m_env->WertLogoPfad);
    if (!m_checkLogo->isChecked()) {
        // Switched on here: what the logo routine enables, without testing the path again.
        const QSignalBlocker quiet(m_checkLogo);
        m_checkLogo->setChecked(true);
        m_lblLogoImport->setEnabled(true);
        m_cmdLogoimport->setEnabled(true);
    }
    m_imagePreview->setVisible(true);
    m_imagePreview->setEnabled(true);
    if (!loadPreview(m_tfLogopfad->text())) m_env->WertLogoPfad = defaultLogoPath();
}

// Puts the default logo and company texts into the fields. The texts reach the environment only
// through Weiter.
void DlgZu_Layout::Standard() {
    // Has to come first: if the box was off, logoRoutine runs now, enables the import controls and
    // writes the path field. The lines below then override both.
    setLogoChecked(true);
    m_lblLogoImport->setEnabled(false);
    m_cmdLogoimport->setEnabled(false);
    m_tfLogopfad->setText(defaultLogoPath());
    Cls_Controler* c = controller();
    // Without a controller, a temporary environment object supplies the texts. A list with fewer
    // than three entries leaves the remaining fields empty, since value gives an empty string past
    // the end.
    const QStringList company =
        c != nullptr ? c->GetEnvt().standardCompanyTexts() : Cls_Envirement().standardCompanyTexts();
    m_tfKopfzeileRechts->setPlainText(company.value(0));
    m_tfKopfzeileUnten->setPlainText(company.value(1));
    m_tfKopfzeileLinks->setPlainText(company.value(2));
    loadPreview(m_tfLogopfad->text());
}

// Stores what the fields hold, then hides the window. The environment is fetched here if
// LetInitialValues has not done so; if there is still none, nothing is stored but the window is
// hidden all the same.
void DlgZu_Layout::Weiter() {
    if (m_env == nullptr) {
        if (Cls_Controler* c = controller()) m_env = &c->GetEnvt();
    }
    if (m_env != nullptr) {
        m_env->WertKopfzeileLinksOben = m_tfKopfzeileRechts->toPlainText();
        m_env->WertKopfzeileLinksUnten = m_tfKopfzeileUnten->toPlainText();
        m_env->WertFusszeileLinksUnten = m_tfKopfzeileLinks->toPlainText();
        // The flag is kept as text, "1" or "0"; LetInitialValues asks LogoAnzeigen for it when the
        // page is filled again.
        m_env->WertCheckLogo = m_checkLogo->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        m_env->WertLogoPfad = m_tfLogopfad->text();
    }
    if (m_window != nullptr) m_window->Hide();
}

// Edited texts and the logo flag are dropped simply by not being written, as Weiter is the place
// where the page stores them.
void DlgZu_Layout::Abbrechen() {
    if (m_window != nullptr) m_window->Hide();
}

void DlgZu_Layout::LogoImport() {
    if (m_window != nullptr) m_window->UserControlshowhide(Form_DlgZu::I_PageImport);
}

QString DlgZu_Layout::logopfad() const {
    return m_tfLogopfad->text();
}

// Changes the field and the preview only; the environment gets the path when Weiter runs. If the
// picture does not load, the path is still shown and the old preview stays.
void DlgZu_Layout::setlogopfad(const QString& path) {
    m_tfLogopfad->setText(path);
    loadPreview(path);
}

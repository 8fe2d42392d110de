#include "core/FormStartup.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/MainStartup.h"
#include "core/MessageBox.h"
#include "core/QtTranslations.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "core/model/Globals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

const QString FormStartup::S_WebSite = QStringLiteral("www.velgo.example");

namespace {

/// Command, text id and device type of the five line items, in the menu's order.
struct LineItem {
    const char* command;
    int16_t textId;
    int16_t deviceType;
};
const LineItem kLineItems[] = {
    {"TXTLKR", 2113, Cls_Definitions::I_LKR}, {"TXTSLK", 2114, Cls_Definitions::I_LKS},
    {"TXTPLK", 2115, Cls_Definitions::I_LKP}, {"TXTALV", 2118, Cls_Definitions::I_VFL},
    {"TXTSRK", 2119, Cls_Definitions::I_RKL},
};

/// The language commands with the language's own name (the same in every language).
struct LanguageItem {
    const char* command;
    const char* name;
    int16_t language;
};
const LanguageItem kLanguageItems[] = {
    {"DEUTSCH", "Deutsch", Cls_Definitions::I_Sp_D},   {"ENGLISH", "English", Cls_Definitions::I_Sp_E},
    {"FRANCAIS", "Français", Cls_Definitions::I_Sp_F}, {"RUSSKI", "Русский", Cls_Definitions::I_Sp_R},
    {"ESPANOL", "Español", Cls_Definitions::I_Sp_S},
};

/// The question before a language switch closes open selection windows.
constexpr int16_t kTextCloseSelectionWindows = 3944;
/// The CD with the article of its language ("The CD", "Le CD").
constexpr int16_t kTextTheCd = 3271;
/// What to insert and where the program looked for it.
constexpr int16_t kTextInsertTheCd = 3884;

const char* const kDocumentCommands[] = {"MNU11", "MNU12", "MNU13", "MNU14"};

const char* const kStyle = R"(
FormStartup { background: #f3f5f8; }
QFrame#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0b3d6e, stop:1 #1f74b8); }
QLabel#title { color: white; font-size: 22pt; font-weight: 600; background: transparent; }
QLabel#subtitle { color: #d6e6f5; font-size: 10pt; background: transparent; }
QLabel[heading="true"] { color: #0b3d6e; font-weight: 600; font-size: 10pt; padding-top: 4px; }
QPushButton[line="true"] { text-align: left; padding: 10px 14px; font-size: 11pt; font-weight: 600;
    color: #0b3d6e; background: white; border: 1px solid #b9c7d6; border-radius: 6px; }
QPushButton[line="true"]:hover { background: #e5f0fa; border-color: #1f74b8; }
QPushButton[line="true"]:focus { border: 2px solid #1f74b8; }
QPushButton[line="true"]:disabled { color: #9aa5b1; background: #eef1f4; border-color: #d5dbe1; }
QPushButton[service="true"] { text-align: left; padding: 6px 10px; color: #1b2a38; background: transparent;
    border: none; border-radius: 4px; }
QPushButton[service="true"]:hover { background: #dde9f5; }
QPushButton[service="true"]:disabled { color: #a0a8b0; }
QPushButton[language="true"] { padding: 4px 10px; min-width: 64px; border: 1px solid transparent; border-radius: 4px;
    background: transparent; color: #1b2a38; }
QPushButton[language="true"]:checked { border-color: #1f74b8; background: white; font-weight: 600; }
QPushButton#BEENDEN { padding: 6px 22px; }
)";

QLabel* heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setProperty("heading", true);
    return label;
}

} // namespace

QIcon FormStartup::programIcon() {
    // A snow crystal on the maker's blue: drawn, so that no picture file is needed.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x74, 0xb8));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.translate(32, 32);
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(0, 0), QPointF(0, -22));
        p.drawLine(QPointF(0, -13), QPointF(-7, -19));
        p.drawLine(QPointF(0, -13), QPointF(7, -19));
        p.rotate(60);
    }
    return QIcon(pixmap);
}

QIcon FormStartup::imlToolbarIcons(const QString& key) {
    const QStyle* style = QApplication::style();
    const struct {
        const char* key;
        const char* theme;
        QStyle::StandardPixmap fallback;
    } images[] = {
        {"Save", "document-save", QStyle::SP_DialogSaveButton},
        {"Open", "document-open", QStyle::SP_DialogOpenButton},
        {"Print", "document-print", QStyle::SP_FileIcon},
        {"Preview", "document-print-preview", QStyle::SP_FileDialogContentsView},
        {"calc", "accessories-calculator", QStyle::SP_ComputerIcon},
        {"Helpbook", "help-contents", QStyle::SP_DialogHelpButton},
        {"lt", "go-previous", QStyle::SP_ArrowLeft},
    };
    for (const auto& image : images)
        if (key == QLatin1String(image.key))
            return QIcon::fromTheme(QLatin1String(image.theme), style->standardIcon(image.fallback));
    return {};
}

FormStartup::FormStartup(Cls_Controler& controller, QWidget* parent)
    : QWidget(parent), AppControler(&controller) {
    setObjectName(QStringLiteral("FormStartup"));
    setWindowTitle(QStringLiteral("Velgo"));
    const QIcon icon = programIcon();
    setWindowIcon(icon);
    // Every window of the program takes the start window's icon.
    QApplication::setWindowIcon(icon);
    setStyleSheet(QLatin1String(kStyle));
    setAttribute(Qt::WA_StyledBackground);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* banner = new QFrame(this);
    banner->setObjectName(QStringLiteral("banner"));
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(24, 18, 24, 18);
    auto* logo = new QLabel(banner);
    logo->setPixmap(icon.pixmap(56, 56));
    logo->setStyleSheet(QStringLiteral("background: transparent;"));
    bannerLayout->addWidget(logo);
    auto* titles = new QVBoxLayout;
    m_title = new QLabel(banner);
    m_title->setObjectName(QStringLiteral("title"));
    m_subtitle = new QLabel(banner);
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    bannerLayout->addSpacing(12);
    bannerLayout->addLayout(titles, 1);
    root->addWidget(banner);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(24, 16, 24, 8);
    body->setSpacing(28);
    root->addLayout(body, 1);

    // The product lines: air coolers, then the condenser and the dry cooler.
    auto* lines = new QVBoxLayout;
    lines->setSpacing(8);
    for (int i = 0; i < 5; ++i) {
        if (i == 3) lines->addSpacing(14);
        QPushButton* b = addCommand(this, kLineItems[i].command);
        b->setProperty("line", true);
        b->setMinimumHeight(50);
        lines->addWidget(b);
    }
    lines->addStretch(1);
    body->addLayout(lines, 3);

    // Documents and services.
    m_servicePanel = new QWidget(this);
    auto* services = new QVBoxLayout(m_servicePanel);
    services->setContentsMargins(0, 0, 0, 0);
    services->setSpacing(2);
    m_docHeading = heading(m_servicePanel);
    services->addWidget(m_docHeading);
    for (const char* command : kDocumentCommands) {
        QPushButton* b = addCommand(m_servicePanel, command);
        b->setProperty("service", true);
        services->addWidget(b);
    }
    services->addSpacing(10);
    for (const char* command : {"MNU20", "MNU40", "MNU51", "MNU52"}) {
        QPushButton* b = addCommand(m_servicePanel, command);
        b->setProperty("service", true);
        services->addWidget(b);
    }
    services->addStretch(1);
    body->addWidget(m_servicePanel, 2);

    // Languages and the end.
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(24, 6, 24, 16);
    m_languagePanel = new QWidget(this);
    auto* languages = new QHBoxLayout(m_languagePanel);
    languages->setContentsMargins(0, 0, 0, 0);
    languages->setSpacing(4);
    for (const LanguageItem& item : kLanguageItems) {
        QPushButton* b = addCommand(m_languagePanel, item.command);
        b->setText(QString::fromUtf8(item.name));
        b->setProperty("language", true);
        b->setCheckable(true);
        languages->addWidget(b);
    }
    footer->addWidget(m_languagePanel);
    footer->addStretch(1);
    footer->addWidget(addCommand(this, "BEENDEN"));
    root->addLayout(footer);

    resize(frimo::twipsToPixelsX(11940, this), frimo::twipsToPixelsY(7785, this));

    // Load: the caller's menu and the start language.
    Cls_Controler& c = *AppControler;
    if (c.IsTaviAufrufer) {
        const QString coolerType = c.Auswahlkriterien.KuehlerTyp();
        if (coolerType == QLatin1String("aircooler")) m_showMenu = QStringLiteral("luftkuehler");
        if (coolerType == QLatin1String("liquefier")) m_showMenu = QStringLiteral("verfluessiger");
        m_servicePanel->hide();
        m_languagePanel->hide();
        if (m_showMenu == QLatin1String("verfluessiger")) {
            for (int i = 0; i < 3; ++i)
                button(kLineItems[i].command)->hide();
        } else if (m_showMenu == QLatin1String("luftkuehler")) {
            for (int i = 3; i < 5; ++i)
                button(kLineItems[i].command)->hide();
        }
    }
    const int16_t language = c.IsTaviAufrufer ? c.i_spraceFlagAusInputDatei : c.Envirement().WertSprachID;
    updateEnabled();
    SetSprache(language);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

FormStartup::~FormStartup() {
    delete m_ersatz.data();
}

QPushButton* FormStartup::addCommand(QWidget* parent, const char* command) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(command));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    const QString name = QLatin1String(command);
    connect(b, &QPushButton::clicked, this, [this, name] { FSCommand(name); });
    return b;
}

QPushButton* FormStartup::button(const char* command) const {
    return findChild<QPushButton*>(QLatin1String(command));
}

void FormStartup::updateEnabled() {
    // A line or window that is not part of the program yet is offered disabled, not faked.
    const frimo::Components& parts = frimo::components();
    for (const LineItem& item : kLineItems)
        button(item.command)->setEnabled(bool(parts.selectionWindow[item.deviceType]));
    button("MNU20")->setEnabled(bool(parts.sparePartsWindow));
}

void FormStartup::applyTexts() {
    Cls_Controler& c = *AppControler;
    m_title->setText(g_SystemName.isEmpty() ? QStringLiteral("Frimo") : g_SystemName);
    m_subtitle->setText(windowTitle());
    m_docHeading->setText(c.LoadString(2074));
    for (const LineItem& item : kLineItems)
        button(item.command)->setText(c.LoadString(item.textId));
    button("MNU11")->setText(c.LoadString(2075));
    button("MNU12")->setText(c.LoadString(2076));
    button("MNU13")->setText(c.LoadString(2077));
    button("MNU14")->setText(c.LoadString(2078));
    button("MNU20")->setText(c.LoadString(2079));
    button("MNU40")->setText(c.LoadString(2080));
    button("MNU51")->setText(S_WebSite);
    button("MNU52")->setText(c.LoadString(2016));
    button("BEENDEN")->setText(c.LoadString(1006));
    for (const LanguageItem& item : kLanguageItems)
        button(item.command)->setChecked(item.language == c.i_spracheflag);
}

void FormStartup::FSCommand(const QString& command) {
    const QString cmd = command.toUpper();
    QPushButton* item = findChild<QPushButton*>(cmd);
    if (item == nullptr || !item->isEnabled()) return;
    Cls_Controler& c = *AppControler;
    for (const LineItem& line : kLineItems)
        if (cmd == QLatin1String(line.command)) return ShowGeraeteTyp(line.deviceType);
    if (cmd == QLatin1String("BEENDEN")) return ProgrammBeenden();
    if (c.IsTaviAufrufer) return;
    for (const char* document : kDocumentCommands)
        if (cmd == QLatin1String(document)) return ShowCDDokumente();
    if (cmd == QLatin1String("MNU20")) {
        if (!m_ersatz) m_ersatz = frimo::components().sparePartsWindow(c);
        if (m_ersatz) {
            m_ersatz->show();
            m_ersatz->raise();
        }
        return;
    }
    if (cmd == QLatin1String("MNU40")) return c.ShowDownload();
    if (cmd == QLatin1String("MNU51")) return ShowInternet();
    if (cmd == QLatin1String("MNU52")) return c.ShowMail();
    for (const LanguageItem& language : kLanguageItems)
        if (cmd == QLatin1String(language.command)) {
            SetSprache(language.language);
            return;
        }
}

bool FormStartup::SetSprache(int16_t language) {
    if (language > Cls_Definitions::I_Sp_S || language < Cls_Definitions::I_Sp_D)
        language = Cls_Definitions::I_Sp_D;
    Cls_Controler& c = *AppControler;
    if (!UnloadAllViews()) {
        // The user kept a selection window, or the project window kept its unsaved changes:
        // the program stays in its language.
        applyTexts();
        return false;
    }
    c.i_spracheflag = language;
    frimo::installQtTranslations(language);
    c.ResetProjectControler();
    applyTexts();
    return true;
}

bool FormStartup::UnloadAllViews() {
    Cls_Controler& c = *AppControler;
    // An open selection window loses its inputs and results: the user says whether that is
    // what he wants before anything closes.
    bool selectionWindowOpen = false;
    for (int16_t line = 0; line < frimo::kLineCount; ++line)
        if (SelectionWindow* view = c.getView(line); view != nullptr && view->isLoaded())
            selectionWindowOpen = true;
    if (selectionWindowOpen && c.ShowMsgbox(c.LoadString(kTextCloseSelectionWindows),
                                            frimo::kStyleYesNo + frimo::kStyleQuestion) != frimo::kMsgYes)
        return false;
    // The project window next: it asks about unsaved changes, and Cancel keeps it open.
    if (!c.releaseProjectWindow()) return false;
    for (int16_t line = 0; line < frimo::kLineCount; ++line)
        if (SelectionWindow* view = c.getView(line); view != nullptr && view->isLoaded())
            c.finalizeView(line);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
    return true;
}

void FormStartup::ShowGeraeteTyp(int16_t deviceType) {
    BusyGuard busy(this);
    Cls_Controler& c = *AppControler;
    c.ShowView(deviceType);
    c.initialFormQXI(0);
    if (c.IsTaviAufrufer) c.UserData().setTypauswahl(deviceType);
}

QString FormStartup::GetCDLaufwerk() {
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QByteArray type = volume.fileSystemType().toLower();
        if (volume.isValid() && volume.isReady() && (type == "iso9660" || type == "udf"))
            return volume.rootPath();
    }
    Cls_Controler& c = *AppControler;
    // "The CD", "Le CD": the name with the article its language needs.
    c.ShowMsgbox(frimo::notAvailableMessage([&c](int16_t id) { return c.LoadString(id); }, c.i_spracheflag,
                                            c.LoadString(kTextTheCd)) +
                 QStringLiteral("\n\n") + c.LoadString(kTextInsertTheCd));
    return {};
}

void FormStartup::ShowCDDokumente() {
    const QString root = GetCDLaufwerk();
    if (root.isEmpty()) return;
    const QString page = QDir(root).filePath(QStringLiteral("download/download.htm"));
    MainStartup::ShellOpenFile(page, this, [this, page](MainStartup::OpenResult result) {
        if (result == MainStartup::OpenResult::Opened) return;
        Cls_Controler& c = *AppControler;
        c.ShowMsgbox(MainStartup::openFailureText(c, result, page) + QStringLiteral("\n\n") +
                     c.LoadString(2036));
    });
}

void FormStartup::ShowInternet() {
    const QString address = QStringLiteral("https://") + S_WebSite;
    MainStartup::ShellOpenFile(address, this, [this, address](MainStartup::OpenResult result) {
        if (result == MainStartup::OpenResult::Opened) return;
        // The address, so that the user can open the site by hand.
        Cls_Controler& c = *AppControler;
        c.ShowMsgbox(MainStartup::openFailureText(c, result, address) + QStringLiteral("\n\n") +
                     c.LoadString(2037) + QLatin1Char('\n') + S_WebSite);
    });
}

void FormStartup::ProgrammBeenden() {
    Cls_Controler& c = *AppControler;
    c.Envirement().WertSprachID = c.i_spracheflag;
    m_ending = true;
    const bool ended = c.finalize();
    m_ending = false;
    if (ended) hide();
}

void FormStartup::closeEvent(QCloseEvent* event) {
    // The close box ends the program as the end command does; when the project window refuses,
    // the start window still closes and the program goes on with the project window.
    if (!m_ending) ProgrammBeenden();
    event->accept();
}

/*
 * Builds a panel of limits, accessories and option lists for a detailed device search, and writes
 * its sound limit into the user's filter. buildControls creates the widgets first and connects the
 * handlers last, so the starting values trigger nothing. Captions come from a list of text ids
 * whose order must match the list of target widgets. The sound box, its two options and their
 * fields all write the same filter entries, so the latest action decides which kind of level
 * counts. Host, controller and filter are fetched on each use and may be null.
 */
#include "selection/MachVerdprofi.h"

#include "selection/BlockHost.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

namespace {

using D = Cls_Definitions;

/// Arial 8.25 as designed; where Arial is missing a face of the same width, else a narrow one.
QFont panelFont(bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// Returns the widget with its own type, so creation, naming and placing fit in one expression.
template <class W> W* place(W* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    frimo::placeTwips(widget, left, top, width, height);
    return widget;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height) {
    auto* box = place(new QGroupBox(caption, parent), name, left, top, width, height);
    // Child widgets inherit a font set on their frame, which is why the helpers below give each
    // control its own font instead of leaving it bold.
    box->setFont(panelFont(true));
    // The frames stand on the outer frame's darker ground in the window's own colour.
    QPalette own = box->palette();
    own.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    box->setPalette(own);
    box->setAutoFillBackground(true);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height) {
    auto* box = place(new QCheckBox(caption, parent), name, left, top, width, height);
    box->setFont(panelFont(false));
    return box;
}

QLineEdit* textField(QWidget* parent, const QString& name, const QString& text, int maxLength, int left,
                     int top, int width, int height) {
    auto* field = place(new QLineEdit(text, parent), name, left, top, width, height);
    field->setFont(panelFont(false));
    // Fields start disabled; the limit handlers in buildControls flip this state and depend on it
    // as the starting point.
    field->setEnabled(false);
    frimo::limitTypedLength(field, maxLength);
    return field;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
              int height, bool bold = false) {
    auto* result = place(new QLabel(text, parent), name, left, top, width, height);
    result->setFont(panelFont(bold));
    return result;
}

/// Re-spaces an option caption whose blank runs make room for text fields laid over it, so
/// that the text after each field starts just right of it in whatever font the screen has.
/// `fields` holds one entry per blank run, nullptr for a run without a field.
void alignCaptionToFields(QRadioButton* option, const QList<QLineEdit*>& fields) {
    // Treats each run of blanks as one gap. "Lpa   dB(A)  in   m" gives four words and three gaps,
    // which is why the Lpa option passes three entries: a field, nullptr and a field.
    static const QRegularExpression blanks(QStringLiteral(" +"));
    const QString caption = option->text();
    QStringList words;
    QList<int> runs;
    qsizetype from = 0;
    for (auto match = blanks.globalMatch(caption); match.hasNext();) {
        const QRegularExpressionMatch run = match.next();
        words << caption.mid(from, run.capturedStart() - from);
        runs << int(run.capturedLength());
        from = run.capturedEnd();
    }
    // The rest after the last gap, possibly empty, so there is one word more than there are runs
    // and words[gap + 1] below stays in range.
    words << caption.mid(from);
    if (runs.size() != fields.size()) return; // not the designed caption: left as it is
    const QFontMetrics metrics(option->font());
    // The caption does not begin at the widget's left edge but after the round indicator and its
    // spacing, both taken from the current style.
    const int textStart = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                          option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    QString text = words[0];
    for (int gap = 0; gap < runs.size(); ++gap) {
        if (fields[gap] == nullptr) {
            // A gap without a field keeps its original number of blanks.
            text += QString(runs[gap], QLatin1Char(' '));
        } else {
            // Option and field have the same parent, so their positions can be subtracted. With a
            // field ending at 150, the option at 100 and the text starting 20 further in, the text
            // must reach 150 + 3 - 100 - 20 = 33 pixels.
            const int target = fields[gap]->geometry().right() + 3 - option->x() - textStart;
            text += QLatin1Char(' ');
            // Measures the whole text so far, not just the gap, so rounding and earlier words are
            // counted. If the text is already past the field, the single blank above remains.
            while (metrics.horizontalAdvance(text) < target)
                text += QLatin1Char(' ');
        }
        text += words[gap + 1];
    }
    option->setText(text);
    const int room = option->parentWidget()->width() - option->x() - 2;
    // Grows to the new text but stops 2 pixels before the parent's edge: width 170, wanted 200 and
    // room 190 give 190.
    option->resize(std::min(std::max(option->width(), option->sizeHint().width()), room), option->height());
}

} // namespace

void MachVerdprofi::fitCaption(QAbstractButton* button) {
    // A caption from the item table may be longer than its box: the box grows to the frame's
    // edge, then the font shrinks a little; the text itself stays whole, for it is read back.
    button->setFont(panelFont(false));
    const int room = button->parentWidget()->width() - button->x() - 2;
    // The box keeps at least its present width: width 100, wanted 160 and room 140 give 140, while
    // a short caption leaves it at 100.
    button->resize(std::max(button->width(), std::min(button->sizeHint().width(), room)), button->height());
    QFont font = button->font();
    // Going from 8.25 down to 6.5 takes at most seven steps of 0.25. The lower bound also ends the
    // loop for a caption that fits at no size.
    while (button->sizeHint().width() > button->width() && font.pointSizeF() > 6.5) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        button->setFont(font);
    }
    // The tooltip shows the whole caption when even the smallest type is cut, and is cleared
    // otherwise so no older text lingers.
    button->setToolTip(button->sizeHint().width() > button->width() ? button->text() : QString());
}

namespace {

const QString kLwaCaption = QStringLiteral("Lwa              dB(A)");
const QString kLpaDesignCaption = QStringLiteral("Lpa               dB(A)  in          m");
// Differs from the design caption in its "#3#", which LoadUnit replaces with the current length
// unit. Both need the same number of blank runs, or alignCaptionToFields leaves the text as it is.
const QString kLpaCaption = QStringLiteral("Lpa               dB(A)  in          #3#");

} // namespace

// Entry i belongs to target i in UserControl_AddLabelBez: 1340 goes to the device data frame, 1345
// to the dimensions frame and 1353 to the sound box. The numbers are not in sequence at the start,
// so do not sort them.
const std::array<int16_t, 20> MachVerdprofi::kCaptionIds = {1340, 1331, 1330, 1332, 1341, 1342, 1344,
                                                            1345, 1346, 1347, 1348, 1349, 1350, 1351,
                                                            1352, 1353, 1354, 1355, 1356, 1357};

MachVerdprofi::MachVerdprofi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MachVerdprofi"));
    // Looked up before the controls are built, since the handlers and the tolerance text reach the
    // controller through it.
    host = frimo::hostWindowOf(this);
    frimo::placeTwips(this, 0, 0, 9255, 6495);
    setFont(panelFont(false));
    buildControls();
}

void MachVerdprofi::buildControls() {
    m_frame1 = place(new QGroupBox(this), QStringLiteral("Frame1"), 0, 0, 8655, 6405);
    QPalette ground = m_frame1->palette();
    ground.setColor(QPalette::Window, QColor(180, 180, 180)); // the active window border's colour
    m_frame1->setPalette(ground);
    m_frame1->setAutoFillBackground(true);

    // Device data
    QGroupBox* data = m_frameGeraetedaten = frame(m_frame1, QStringLiteral("Frame_geraetedaten"),
                                                  QStringLiteral("Gerätedaten :"), 120, 120, 4150, 1695);
    // The unit labels reach to the frame's edge: unit texts such as "m³/h" need more than
    // the designed width in some fonts.
    m_luftstrom = {checkBox(data, QStringLiteral("Check_geraetluftstrommin"),
                            QStringLiteral("min. Luftstrom :"), 120, 270, 1935, 255),
                   textField(data, QStringLiteral("tf_geraetluftstrommin"), QStringLiteral("1"), 6, 2280, 240,
                             660, 250)};
    // A placeholder that UserControl_AddLabelBez later replaces with the unit text.
    m_lblM3h = label(data, QStringLiteral("lbl_m3h"), QStringLiteral("#6#"), 3000, 240, 1090, 255);
    m_flaeche = {
        checkBox(data, QStringLiteral("Check_geraetflaeche"), QStringLiteral("min. Fläche :"), 120, 525, 2055,
                 255),
        textField(data, QStringLiteral("tf_geraetflaeche"), QStringLiteral("1"), 4, 2280, 510, 660, 250)};
    m_lblM2 = label(data, QStringLiteral("lbl_m2"), QStringLiteral("m²"), 3000, 540, 1090, 255);
    m_blasweite = {
        checkBox(data, QStringLiteral("Check_BlasweiteMin"), QStringLiteral("min. Blasweite:"), 120, 800,
                 2055, 255),
        textField(data, QStringLiteral("tf_BlasweiteMin"), QStringLiteral("1"), 3, 2280, 795, 660, 255)};
    m_lblM = label(data, QStringLiteral("lbl_m"), QStringLiteral("m"), 3000, 840, 1090, 255);
    m_schallBox = checkBox(data, QStringLiteral("Check_geraetschallmax"), QStringLiteral("max. Schall :"),
                           120, 1080, 1335, 255);
    // The sound fields lie on the blank stretches of the option captions.
    m_optLwa = place(new QRadioButton(kLwaCaption, data), QStringLiteral("opt_geraetschallmaxlwa"), 1560,
                     1080, 1815, 255);
    // Both options have the same parent, and Qt makes such radio buttons exclude each other;
    // moving one into another container would end that.
    m_optLpa = place(new QRadioButton(kLpaDesignCaption, data), QStringLiteral("opt_geraetschallmaxlpa"),
                     1560, 1320, 2535, 255);
    for (QRadioButton* option : {m_optLwa, m_optLpa}) {
        option->setFont(panelFont(false));
        option->setEnabled(false);
    }
    // Created after the options on purpose: later siblings lie on top, so the fields cover the
    // captions and receive the clicks.
    m_tfLwa = textField(data, QStringLiteral("tf_geraetschallmaxlwa"), QStringLiteral("99"), 3, 2280, 1080,
                        420, 250);
    m_tfLpa = textField(data, QStringLiteral("tf_geraetschallmaxlpa"), QStringLiteral("99"), 3, 2280, 1320,
                        420, 250);
    m_tfEntf = textField(data, QStringLiteral("tf_geraetschallmaxlpaentf"), QStringLiteral("5"), 3, 3480,
                         1320, 345, 250);
    // Needs the final font and the placed fields, so it has to follow both.
    alignCaptionToFields(m_optLwa, {m_tfLwa});
    alignCaptionToFields(m_optLpa, {m_tfLpa, nullptr, m_tfEntf});
    // Under the sound box: the tolerance the rating adds to the limit, from the options.
    m_lblSchallToleranz = label(data, QStringLiteral("lbl_schalltoleranz"), QString(), 120, 1350, 1440, 240);

    // Housing dimensions
    QGroupBox* dims = m_frameAbmessungen =
        frame(m_frame1, QStringLiteral("Frame_abmessungen"), QStringLiteral("Gehäuse Abmessungen :"), 4320,
              120, 4215, 1455);
    m_breite = {
        checkBox(dims, QStringLiteral("Check_gehaeusebreite"), QStringLiteral("max. Breite:"), 120, 360, 2295,
                 210),
        textField(dims, QStringLiteral("tf_gehaeusebreite"), QStringLiteral("6000"), 4, 3000, 330, 540, 250)};
    m_lblMm[0] = label(dims, QStringLiteral("Label1"), QStringLiteral("mm"), 3720, 360, 375, 255);
    m_hoehe = {
        checkBox(dims, QStringLiteral("Check_gehaeusehoehe"), QStringLiteral("max. Höhe:"), 120, 600, 2295,
                 210),
        textField(dims, QStringLiteral("tf_gehaeusehoehe"), QStringLiteral("1500"), 4, 3000, 600, 540, 250)};
    m_lblMm[1] = label(dims, QStringLiteral("Label2"), QStringLiteral("mm"), 3720, 600, 375, 255);
    m_tiefe = {
        checkBox(dims, QStringLiteral("Check_gehaeusetief"), QStringLiteral("max. Tiefe"), 120, 840, 2415,
                 210),
        textField(dims, QStringLiteral("tf_gehaeusetief"), QStringLiteral("1500"), 4, 3000, 840, 540, 250)};
    m_lblMm[2] = label(dims, QStringLiteral("Label3"), QStringLiteral("mm"), 3720, 840, 375, 255);
    m_ventAnzahl = {
        checkBox(dims, QStringLiteral("Check_ventilatoranzahl"), QStringLiteral("min. Ventilatoranzahl:"),
                 120, 1080, 2775, 210),
        textField(dims, QStringLiteral("tf_ventilatoranzahl"), QStringLiteral("2"), 3, 3000, 1080, 420, 250)};

    // Housing options and accessories
    struct Group {
        // References to the panel's members: the loop below fills m_frameGehaeuse, m_gehaeuse and
        // the others directly through the table.
        QGroupBox*& frame;
        QList<QCheckBox*>& boxes;
        const char* name;
        const char* caption;
        int top;
        int height;
        // Object name and caption of each box. The order fixes the index in the member list, and
        // the handlers use it: m_zbhLuft[0] is the textile adapter and m_zbhLuft[1] is Ventaxil.
        QList<QPair<const char*, const char*>> members;
    };
    const Group groups[] = {
        {m_frameGehaeuse,
         m_gehaeuse,
         "Frame_gehaeuse",
         "Gehäuse",
         1560,
         1245,
         {{"Check_gehaeusetopfwisoliert", ""},
          {"Check_gehaeuseventklappbar", ""},
          {"Check_gehaeusetopfwklappbar", ""},
          {"Check_gehaeuseedelstahl", ""}}},
        {m_frameAbtauung,
         m_zbhAbtau,
         "frame_abtauung",
         "Zubehör für Abtauung",
         2880,
         1245,
         {{"Check_abtauzbhvusken", "VUSK-EN"},
          {"Check_abtauzbhansaughaube", "Ansaughaube"},
          {"Check_abtauzbhjorumvask", "Jorum-Vask"},
          {"Check_abtauzbhventringheiz", "Ventilatorringbeheizung"}}},
        {m_frameLuft,
         m_zbhLuft,
         "frame_luftseitigesZbh",
         "luftseitiges Zubehör",
         4200,
         1005,
         {{"Check_LuftZbhTextiladapter", "Textilschlauchadapter"},
          {"Check_LuftZbhVentaxil", "Ventaxil"},
          {"Check_LuftZbhLuftfilter", "Luftfilter am Lufteintritt"}}},
        {m_frameVent,
         m_zbhVent,
         "frame_VenZbH",
         "Zubehör für Ventilatoren",
         5280,
         1005,
         {{"Check_VentZbhreparaturschalter", "Reparaturschalter pro Ventilator (und verdrahtet)"},
          {"Check_VentZbhklemmdose", "Klemmdose pro Ventilator (und verdrahtet)"},
          {"Check_VentZbhstufenschalter", "Stufenschalter"}}},
    };
    for (const Group& group : groups) {
        group.frame = frame(m_frame1, QString::fromLatin1(group.name), QString::fromUtf8(group.caption), 4320,
                            group.top, 4215, group.height);
        int top = 240;
        for (const auto& [name, caption] : group.members) {
            // True for the first housing box alone, which is made 120 twips narrower than the
            // rest.
            const int width = group.boxes.isEmpty() && &group.boxes == &m_gehaeuse ? 3735 : 3855;
            group.boxes << checkBox(group.frame, QString::fromLatin1(name), QString::fromUtf8(caption), 240,
                                    top, width, 255);
            // Called once the box has its place, since the room up to the frame's edge is worked
            // out from its position.
            fitCaption(group.boxes.back());
            top += 240;
        }
    }

    // Option lists
    struct List {
        // A reference again, so the loop stores each new combo box in its member.
        QComboBox*& list;
        const char* listName;
        const char* headingName;
        const char* heading;
        int top;
    };
    // The order also numbers m_listHeadings, and through it the caption ids: heading 0 is the fan
    // list and gets id 1331.
    const List lists[] = {
        {m_comboVent, "combo_ventilator", "lbl_ventilator", "Ventilator(en)", 1920},
        {m_comboAbtau, "Combo_abtauung", "lbl_abtauung", "Abtauung", 2625},
        {m_comboRost, "Combo_rostschutz", "lbl_rostschutz", "Korrosionsschutz", 3330},
        {m_comboBefest, "Combo_befestigung", "lbl_befestigung", "Befestigung", 4035},
        {m_comboHeiz, "Combo_heizregister", "lbl_heizregister", "Heizregister", 4740},
        {m_comboRegler, "Combo_Regler", "lbl_regler", "Regler", 5445},
    };
    int heading = 0;
    for (const List& list : lists) {
        // As wide as the list below: "Corrosion protection" needs more than the designed width.
        m_listHeadings[heading++] = label(m_frame1, QString::fromLatin1(list.headingName),
                                          QString::fromUtf8(list.heading), 120, list.top, 2895, 255, true);
        // The list stands 195 twips under its heading: 1920 for the first heading gives 2115.
        list.list = place(new QComboBox(m_frame1), QString::fromLatin1(list.listName), 120, list.top + 195,
                          2895, 330);
        list.list->setFont(panelFont(false));
    }

    // Handlers
    for (const LimitField& limit :
         {m_luftstrom, m_flaeche, m_blasweite, m_breite, m_hoehe, m_tiefe, m_ventAnzahl}) {
        // The pair of pointers is captured by copy, because the loop's own list is gone when the
        // box is toggled later. The handler flips the field rather than reading the box, so
        // enabling a limit field anywhere else would put the two out of step.
        connect(limit.box, &QCheckBox::toggled, this, [this, limit] {
            // The field follows its box; each change of the box, the program's too, comes here.
            if (limit.field->isEnabled()) {
                limit.field->setEnabled(false);
            } else {
                limit.field->setEnabled(true);
                focusField(limit.field);
            }
        });
        // Lets eventFilter select the content when the field gets the focus, so typing replaces
        // the old number.
        limit.field->installEventFilter(this);
    }
    m_tfEntf->installEventFilter(this);
    connect(m_schallBox, &QCheckBox::toggled, this, &MachVerdprofi::soundBoxClicked);
    // Choosing one option switches the other off and both emit toggled; reacting just to the one
    // going on writes the filter once per change.
    connect(m_optLwa, &QRadioButton::toggled, this, [this](bool on) {
        if (on) lwaOptionClicked();
    });
    connect(m_optLpa, &QRadioButton::toggled, this, [this](bool on) {
        if (on) lpaOptionClicked();
    });
    // textChanged also fires when the program sets the text, so loading a value into the field
    // writes the filter as well.
    connect(m_tfLwa, &QLineEdit::textChanged, this, &MachVerdprofi::lwaTextChanged);
    connect(m_tfLpa, &QLineEdit::textChanged, this, &MachVerdprofi::lpaTextChanged);
    // The signal comes from index changes made by the program too, for instance when the first
    // item enters an empty list.
    connect(m_comboAbtau, &QComboBox::currentIndexChanged, this, &MachVerdprofi::defrostChanged);
    connect(m_comboHeiz, &QComboBox::currentIndexChanged, this, &MachVerdprofi::heaterChanged);
    connect(m_comboVent, &QComboBox::currentIndexChanged, this, &MachVerdprofi::fanChanged);
    connect(m_zbhAbtau[0], &QCheckBox::toggled, this, &MachVerdprofi::vuskenClicked);
    connect(m_zbhLuft[1], &QCheckBox::toggled, this, &MachVerdprofi::ventaxilClicked);
    connect(m_zbhLuft[0], &QCheckBox::toggled, this, &MachVerdprofi::textileAdapterClicked);
}

// Helpers -----------------------------------------------------------------------------------------

Cls_Controler* MachVerdprofi::AppControler() const {
    return host != nullptr ? host->AppControler : nullptr;
}

int16_t MachVerdprofi::ViewActiveId() const {
    // -1 tells callers that there is no window to ask.
    return host != nullptr ? host->viewId() : int16_t(-1);
}

Cls_UserDataFilter* MachVerdprofi::userFilter() const {
    Cls_Controler* controler = AppControler();
    // Points into the controller's own user data: callers must not delete it and have to check for
    // null.
    return controler != nullptr ? &controler->UserData() : nullptr;
}

std::optional<double> MachVerdprofi::number(const QLineEdit* field) const {
    Cls_Controler* controler = AppControler();
    const frimo::Separators seps =
        controler != nullptr ? controler->GetEnvt().separators() : frimo::Separators::system();
    // Reads the text with the same separators the program shows; the result is empty when the text
    // is not a number.
    return frimo::parseLocaleNumber(field->text(), seps);
}

void MachVerdprofi::focusField(QLineEdit* field) {
    // A field that cannot take the focus (panel hidden) is left as it is.
    field->setFocus(Qt::OtherFocusReason);
}

bool MachVerdprofi::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            // After the focus event, so that a mouse click does not undo the selection.
            QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
    // The event is passed on, not consumed, so the field still handles its focus normally.
    return QWidget::eventFilter(watched, event);
}

// Captions and units ---------------------------------------------------------------------------------

void MachVerdprofi::UserControl_AddLabelBez(const QStringList& captions) {
    // Parallel to kCaptionIds: a widget added or moved here needs the same change there.
    QWidget* targets[] = {m_frameGeraetedaten, m_listHeadings[0], m_listHeadings[1], m_listHeadings[2],
                          m_listHeadings[3],   m_listHeadings[4], m_listHeadings[5], m_frameAbmessungen,
                          m_frameGehaeuse,     m_frameAbtauung,   m_frameLuft,       m_frameVent,
                          m_luftstrom.box,     m_flaeche.box,     m_blasweite.box,   m_schallBox,
                          m_breite.box,        m_hoehe.box,       m_tiefe.box,       m_ventAnzahl.box};
    // Stops at the shorter of the two lists: missing captions leave the remaining widgets
    // unchanged, and surplus ones are ignored.
    for (int i = 0; i < captions.size() && i < int(std::size(targets)); ++i) {
        // The targets are held as plain widgets, so the cast finds which setter applies: group
        // boxes have a title, while labels and buttons have a text.
        if (auto* box = qobject_cast<QGroupBox*>(targets[i]))
            box->setTitle(captions[i]);
        else if (auto* text = qobject_cast<QLabel*>(targets[i]))
            text->setText(captions[i]);
        else if (auto* button = qobject_cast<QAbstractButton*>(targets[i]))
            button->setText(captions[i]);
    }
    Cls_Controler* controler = AppControler();
    if (controler == nullptr) return;
    m_lblM3h->setText(controler->LoadUnit(QStringLiteral("#6#")));
    m_lblM2->setText(controler->LoadUnit(QStringLiteral("#4#")));
    m_lblM->setText(controler->LoadUnit(QStringLiteral("#3#")));
    // The new text brings back the designed blanks and perhaps a longer unit, so the alignment
    // below has to be done again after each change.
    m_optLpa->setText(controler->LoadUnit(kLpaCaption));
    alignCaptionToFields(m_optLpa, {m_tfLpa, nullptr, m_tfEntf});
    showSoundTolerance();
    for (QLabel* mm : m_lblMm)
        mm->setText(controler->LoadUnit(QStringLiteral("#2#")));
}

void MachVerdprofi::SpracheUmsetzen(int16_t language) {
    // The controller answers in its current language; Qt picks the script of each text itself,
    // so the argument (a Cyrillic character set for Russian) needs nothing here.
    (void)language;
    Cls_Controler* controler = AppControler();
    if (controler == nullptr) return;
    QStringList captions;
    for (int16_t id : kCaptionIds)
        captions << controler->LoadString(id);
    // Passing the captions on also refreshes the units and the tolerance text, so a change of
    // language needs no further call.
    UserControl_AddLabelBez(captions);
}

QList<QWidget*> MachVerdprofi::getCollUnitLblTxt() {
    // The Lpa option is among the unit labels because its caption contains the unit of the
    // distance; the Lwa caption has no length in it.
    return {m_lblM3h, m_lblM2, m_lblM, m_optLpa, m_lblMm[0], m_lblMm[1], m_lblMm[2]};
}

// Reports no fields: both lists come back exactly as the caller passed them.
void MachVerdprofi::getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) {
    (void)tfUnit;
    (void)tfUnitID;
}

// Sound choice ----------------------------------------------------------------------------------------

void MachVerdprofi::showSoundTolerance() {
    Cls_Controler* controler = AppControler();
    // The label is created after the other controls used below, so once it exists they do too. The
    // check matters because change events can arrive while the panel is still being built.
    if (controler == nullptr || m_lblSchallToleranz == nullptr) return;
    // The rating lists units up to the limit plus the options' tolerance: the limit says so.
    const QString tolerance =
        frimo::formatGeneral(controler->UserData().SchallOben(), controler->Envirement().separators(), 7);
    // The loaded text needs a place marker such as %1, which arg replaces with the tolerance.
    const QString note = controler->LoadString(kTextSoundTolerance).arg(tolerance);
    for (QWidget* control : std::initializer_list<QWidget*>{m_schallBox, m_optLwa, m_optLpa, m_tfLwa, m_tfLpa,
                                                            m_lblSchallToleranz})
        control->setToolTip(note);
    const QString label = controler->LoadString(kTextSoundToleranceLabel).arg(tolerance);
    m_lblSchallToleranz->setText(label);
    // The room beside the sound box is fixed: a longer text (a tolerance with decimals, a long
    // language) takes a smaller type rather than being cut.
    QFont font = panelFont(false);
    // Starts from the full size on each call, so a shorter text gets its larger type back. Steps
    // of 0.5 from 8.25 reach 6.25 and then 5.75, where the loop ends even if the text is still too
    // wide.
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(label) > m_lblSchallToleranz->width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    m_lblSchallToleranz->setFont(font);
}

void MachVerdprofi::changeEvent(QEvent* event) {
    // The options dialog, which sets the tolerance, is modal: when it closes, the window is
    // active again and the label shows the tolerance now in force.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange)
        showSoundTolerance();
    QWidget::changeEvent(event);
}

void MachVerdprofi::showEvent(QShowEvent* event) {
    // The tolerance may have changed while the panel was hidden, so it is read again before the
    // panel appears.
    showSoundTolerance();
    QWidget::showEvent(event);
}

void MachVerdprofi::soundBoxClicked() {
    showSoundTolerance();
    const bool on = m_schallBox->isChecked();
    // Has to come before an option is chosen below: choosing one moves the focus into its field,
    // and a disabled field cannot take it.
    for (QWidget* control : std::initializer_list<QWidget*>{m_optLwa, m_optLpa, m_tfLwa, m_tfLpa, m_tfEntf})
        control->setEnabled(on);
    Cls_UserDataFilter* filter = userFilter();
    if (!on) {
        if (filter != nullptr) {
            // Switching off resets the two mode entries; the level entries in the filter and the
            // texts in the fields are left as they are.
            filter->setModLpaLwa(-1);
            filter->setSchallArtProfi(0);
        }
        return;
    }
    // The first switch-on has no option yet, so Lwa becomes the default. setChecked runs
    // lwaOptionClicked at once, before the lines below write the same values again together with
    // the sound kind. An earlier choice is kept.
    if (!m_optLwa->isChecked() && !m_optLpa->isChecked()) m_optLwa->setChecked(true);
    if (filter == nullptr) return;
    // An invalid QVariant clears the entry of the kind not chosen, so the filter does not carry
    // two sound limits after this call.
    QVariant empty;
    if (m_optLwa->isChecked()) {
        // The level is passed on as the text typed, not as a parsed number.
        QVariant level = m_tfLwa->text();
        filter->LetGeraeteDaten(D::I_GerLpa, empty);
        filter->LetGeraeteDaten(D::I_GerLwa, level);
        filter->setModLpaLwa(D::i_Lwa);
        filter->setSchallArtProfi(D::i_Lwa);
    } else {
        QVariant level = m_tfLpa->text();
        filter->LetGeraeteDaten(D::I_GerLwa, empty);
        filter->LetGeraeteDaten(D::I_GerLpa, level);
        filter->setModLpaLwa(D::i_Lpa);
        filter->setSchallArtProfi(D::i_Lpa);
    }
}

void MachVerdprofi::lwaOptionClicked() {
    // Without a filter the choice still moves the focus below, so the panel stays usable without a
    // controller.
    if (Cls_UserDataFilter* filter = userFilter()) {
        QVariant empty;
        QVariant level = m_tfLwa->text();
        // The other kind is cleared first, then the level from this option's field is entered and
        // the mode follows.
        filter->LetGeraeteDaten(D::I_GerLpa, empty);
        filter->LetGeraeteDaten(D::I_GerLwa, level);
        filter->setModLpaLwa(D::i_Lwa);
    }
    focusField(m_tfLwa);
}

// Mirror image of lwaOptionClicked: clears the Lwa entry, enters the Lpa level and switches the
// mode to Lpa.
void MachVerdprofi::lpaOptionClicked() {
    if (Cls_UserDataFilter* filter = userFilter()) {
        QVariant empty;
        QVariant level = m_tfLpa->text();
        filter->LetGeraeteDaten(D::I_GerLwa, empty);
        filter->LetGeraeteDaten(D::I_GerLpa, level);
        filter->setModLpaLwa(D::i_Lpa);
    }
    focusField(m_tfLpa);
}

void MachVerdprofi::lwaTextChanged() {
    Cls_UserDataFilter* filter = userFilter();
    if (filter == nullptr) return;
    QVariant level = m_tfLwa->text();
    // Taken over on each keystroke as raw text, so an emptied field enters an empty string.
    filter->LetGeraeteDaten(D::I_GerLwa, level);
    filter->setModLpaLwa(D::i_Lwa);
    filter->setSchallArtProfi(D::i_Lwa);
}

void MachVerdprofi::lpaTextChanged() {
    Cls_UserDataFilter* filter = userFilter();
    const std::optional<double> level = number(m_tfLpa);
    // Text that is not a number, such as a field just emptied, changes nothing: the filter keeps
    // the last level that could be read.
    if (filter == nullptr || !level) return;
    // Stored as a number: with a decimal comma set, "45,5" arrives as 45.5.
    QVariant value = *level;
    filter->LetGeraeteDaten(D::I_GerLpa, value);
    filter->setModLpaLwa(D::i_Lpa);
    filter->setSchallArtProfi(D::i_Lpa);
}

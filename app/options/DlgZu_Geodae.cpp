/*
 * Lets the user enter one site altitude and hands it, as whole metres, to the window that hosts
 * the page. The value lives in metres outside the page and as text in the current length unit
 * inside it, so the controller converts it on the way in and again on the way out. OK checks the
 * number format first, then the range in the unit shown, and only then converts; the window
 * receives a value only after all three steps succeed. Without a controller the page still shows
 * metres, but OK does nothing.
 */
#include "options/DlgZu_Geodae.h"

#include "core/Cls_Controler.h"
#include "core/model/NumericInputCheck.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"
#include "rating/common/SiteAltitude.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace frimo::options;

namespace {

enum TextId : int16_t {
    kTextAbbrechen = 1362,
    kTextOk = 1378,
    kTextAufstellhoehe = 1462,
    kMsgFalscheEingabe = 1952,
    kMsgAusserhalbBereich = 3322,
    kTextBis = 3323
};
constexpr int16_t kUnitLength = 3;
/// The sites the rating libraries serve (they refuse any other altitude): from below the lowest
/// shores on land to high mountain sites.
constexpr double kLowestMetres = rating::kLowestSiteAltitude;
constexpr double kHighestMetres = rating::kHighestSiteAltitude;
/// Whole metres (or feet): the field holds at most five characters.
const QString kFormatLevel = QStringLiteral("0");

} // namespace

// The German texts set here stand until SpracheUmsetzen finds a controller to replace them.
DlgZu_Geodae::DlgZu_Geodae(QWidget* parent) : DlgZu_Page(parent) {
    setObjectName(QStringLiteral("DlgZu_Geodae"));
    setSizeTwips(this, 4800, 1695);
    m_lblAufstellhoeheMeer =
        addLabel(this, QStringLiteral("lbl_AufstellhoeheMeer"), 120, 360, 3180, 540, true);
    // The caption wraps rather than run under the field.
    m_lblAufstellhoeheMeer->setWordWrap(true);
    m_tfAufstellhoeheMeer = addField(this, QStringLiteral("tf_AufstellhoeheMeer"), 3360, 480, 615, 285,
                                     QStringLiteral("0"), 5, true);
    m_lblMeter =
        addLabel(this, QStringLiteral("lbl_Meter"), 4080, 480, 600, 255, true, QStringLiteral("[m]"));
    m_lblAufstellhoeheMeer->raise();
    m_tfAufstellhoeheMeer->raise();
    addRule(this, 120, 4560, 1080);
    m_btnAbbrechen = addButton(this, QStringLiteral("btn_abbrechen"), 120, 1200, 1335, 375);
    m_btnWeiter = addButton(this, QStringLiteral("btn_weiter"), 3240, 1200, 1335, 375);
    m_btnAbbrechen->setText(QStringLiteral("Abbrechen"));
    m_btnWeiter->setText(QStringLiteral("OK"));
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &DlgZu_Geodae::Abbrechen);
    connect(m_btnWeiter, &QPushButton::clicked, this, &DlgZu_Geodae::Weiter);
    connect(m_tfAufstellhoeheMeer, &QLineEdit::returnPressed, this, &DlgZu_Geodae::Weiter);
}

void DlgZu_Geodae::SpracheUmsetzen(int16_t /*language*/) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    m_btnAbbrechen->setText(c->LoadString(kTextAbbrechen));
    m_btnWeiter->setText(c->LoadString(kTextOk));
    m_lblAufstellhoeheMeer->setText(c->LoadString(kTextAufstellhoehe));
    m_lblMeter->setText(c->LoadUnit(QStringLiteral("[#3#]")));
}

void DlgZu_Geodae::setInitialValue(const QString& text) {
    m_tfAufstellhoeheMeer->setText(text);
}

// The stored metres pass through the controller's conversion and appear as a whole number. With no
// controller to name a unit, the metres are shown unconverted.
void DlgZu_Geodae::setInitialLevel(int16_t metres) {
    const Cls_Controler* c = controller();
    if (c == nullptr) {
        setInitialValue(QString::number(metres));
        return;
    }
    setInitialValue(c->LoadUnitVal(double(metres), kUnitLength, {kFormatLevel, kFormatLevel}).toString());
}

void DlgZu_Geodae::LetInitialValues() {
    setInitialLevel(0);
}

QList<QWidget*> DlgZu_Geodae::getCollUnitLblTxt() {
    return {m_lblMeter};
}

// Converts both limits into the unit shown, falling back to the metre value if the conversion
// gives no finite number. Rounding goes inwards: if the unit is feet, -500 m is about -1640.4 and
// becomes -1640, and 5000 m is about 16404.2 and becomes 16404. Rounding outwards would name a
// limit that lies outside the range.
std::pair<double, double> DlgZu_Geodae::shownRange() const {
    const Cls_Controler* c = controller();
    const auto shown = [c](double metres) {
        const QVariant value = c != nullptr ? c->LoadUnitVal(metres, kUnitLength) : QVariant(metres);
        bool ok = false;
        const double converted = value.toDouble(&ok);
        return ok && std::isfinite(converted) ? converted : metres;
    };
    // Whole units inside the range, so that every value the message names is taken.
    return {std::ceil(shown(kLowestMetres)), std::floor(shown(kHighestMetres))};
}

// Both kinds of refusal return before the window is hidden, so the page stays open for another
// try.
void DlgZu_Geodae::Weiter() {
    Cls_Controler* c = controller();
    if (c == nullptr || m_window == nullptr) return;
    // The number check first: "2,5" under English separators is no 25.
    const QString typed = m_tfAufstellhoeheMeer->text();
    std::optional<double> shown;
    // A text that fails the check leaves the optional empty, just like one that number cannot
    // read, so both end in the same message.
    if (frimo::checkNumericInput(typed, separators()).passed()) shown = number(typed);
    if (!shown) {
        c->ShowMsgbox(c->LoadString(kMsgFalscheEingabe));
        LetInitialValues();
        return;
    }
    const auto [lowest, highest] = shownRange();
    std::optional<int16_t> metres;
    // Comparing in the shown unit keeps the test in step with the message, which prints these same
    // two limits. Both ends are accepted.
    if (*shown >= lowest && *shown <= highest) {
        const QVariant si = c->LoadUnitValSI(*shown, kUnitLength);
        // Halves go to the even neighbour.
        if (si.isValid() && !si.isNull()) metres = frimo::toInt16(si.toDouble());
    }
    if (!metres) {
        // The range in the unit the page shows; the typed value stays for correction.
        c->ShowMsgbox(c->LoadString(kMsgAusserhalbBereich) + QStringLiteral("\r\n") +
                      formatted(lowest, kFormatLevel) + ' ' + c->LoadString(kTextBis) + ' ' +
                      formatted(highest, kFormatLevel) + ' ' + m_lblMeter->text());
        m_tfAufstellhoeheMeer->setFocus(Qt::OtherFocusReason);
        m_tfAufstellhoeheMeer->selectAll();
        return;
    }
    m_window->SetGeodLevel(*metres);
    m_window->Hide();
}

// Tests whole metres against the library limits directly, both ends included, without the unit
// rounding of shownRange.
bool DlgZu_Geodae::isSiteAltitude(int metres) {
    return metres >= kLowestMetres && metres <= kHighestMetres;
}

void DlgZu_Geodae::Abbrechen() {
    if (m_window != nullptr) m_window->Hide();
}

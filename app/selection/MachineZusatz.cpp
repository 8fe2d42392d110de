/*
 * Shows up to six additional figures of a result row, each as a caption, a disabled field and a
 * unit. showRow reads the row through a lookup function and picks the setter by the object name of
 * the host's widget: FormPlk, FormSrk or any other. The setters write into fixed rows addressed by
 * the enum Row, and for the other windows the DTM row carries the flow regime in words.
 * SpracheUmsetzen brings the title and units from the controller and rearranges the panel for
 * FormSrk. Without a controller the built-in units, a default number format and the system
 * separators serve.
 */
#include "selection/MachineZusatz.h"

#include "selection/BlockHost.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// The quantity and unit texts are UTF-8, because of signs such as ° and ³, and are read with
// fromUtf8; the object names are read as Latin-1. The top is in twips.
struct RowSpec {
    const char* quantityName;
    const char* quantity;
    const char* boxName;
    const char* unitName;
    const char* unit;
    int top;
};
const RowSpec kRows[6] = {
    {"lbl_TL2", "TL2 = ", "tf_TL2", "Label7", "[°C]", 240},
    {"lbl_Phi2", "Phi2 = ", "tf_Phi2", "Label8", "[%]", 480},
    {"lbl_DTM", "DTM = ", "tf_DTM", "Label14", "[K]", 740},
    {"lbl_FG", "FG = ", "tf_fg", "Label9", "[-]", 990},
    {"lbl_WS", "ws = ", "tf_WS", "Label10", "[m/s]", 1250},
    {"lbl_VS", "Vs =", "tf_Vs", "Label20", "[m³/h]", 1500},
};
// Index into kRows and the three widget arrays, so the order must match the table: WS is 4, and
// kRows[4] is the row with "ws = ".
enum Row { TL2, Phi2, DTM, FG, WS, VS };

} // namespace

MachineZusatz::MachineZusatz(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MachineZusatz"));
    host = frimo::hostWindowOf(this);
    frimo::placeTwips(this, 0, 0, 3075, 1800);
    m_title = new QLabel(QStringLiteral("Zusatz-Daten :"), this);
    m_title->setObjectName(QStringLiteral("lbl_zusatzdaten"));
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    m_title->setFont(bold);
    frimo::placeTwips(m_title, 0, 0, 3075, 255);
    for (int row = 0; row < 6; ++row) {
        const RowSpec& spec = kRows[row];
        m_quantity[row] = new QLabel(QString::fromUtf8(spec.quantity), this);
        m_quantity[row]->setObjectName(QString::fromLatin1(spec.quantityName));
        // Room for a quantity named in words ("Strömung" in the brine line) in every language.
        frimo::placeTwips(m_quantity[row], 120, spec.top, 1050, 255);
        // Empty until a result row fills it: no value is shown that no row gave.
        m_value[row] = new QLineEdit(this);
        m_value[row]->setObjectName(QString::fromLatin1(spec.boxName));
        m_value[row]->setAlignment(Qt::AlignRight);
        m_value[row]->setEnabled(false);
        frimo::placeTwips(m_value[row], 1185, spec.top, 1065, 285);
        m_unit[row] = new QLabel(QString::fromUtf8(spec.unit), this);
        m_unit[row]->setObjectName(QString::fromLatin1(spec.unitName));
        frimo::placeTwips(m_unit[row], 2280, spec.top, 975, 255);
    }
}

void MachineZusatz::UserControl_AddLabelBez(const QString& title) {
    m_title->setText(title);
    // The window is recognised by its object name. Without a host the name is empty, neither
    // branch applies and the captions stay.
    const QString hostName = host != nullptr ? host->widget()->objectName() : QString();
    if (hostName == QLatin1String("FormPlk")) {
        m_quantity[WS]->setText(QStringLiteral("wR="));
        m_quantity[VS]->setText(QStringLiteral("VR="));
    } else if (hostName == QLatin1String("FormSrk")) {
        m_quantity[WS]->setText(QStringLiteral("Ws="));
        dryCoolerLayout();
    }
    // Leaves the units from kRows in place when no controller can supply them.
    if (host == nullptr || host->AppControler == nullptr) return;
    const Cls_Controler& controler = *host->AppControler;
    m_unit[TL2]->setText(controler.LoadUnit(QStringLiteral("#1#")));
    m_unit[WS]->setText(controler.LoadUnit(QStringLiteral("#9#")));
    m_unit[DTM]->setText(controler.LoadUnit(QStringLiteral("#12#")));
    m_unit[VS]->setText(controler.LoadUnit(QStringLiteral("#13#")));
    fitQuantities();
}

void MachineZusatz::fitQuantities() {
    // Has to run after each change of a caption, since the room needed depends on the text.
    for (QLabel* label : m_quantity)
        frimo::fitCaption(*label, font().pointSizeF());
}

void MachineZusatz::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Fitted again with the font size the panel has when it is shown, which may differ from that
    // at the time the captions were set.
    fitQuantities();
}

void MachineZusatz::SpracheUmsetzen(int16_t language) {
    (void)language;
    // Without a controller the present title is passed back in, so the captions and layout for the
    // window are still set.
    const QString title = host != nullptr && host->AppControler != nullptr
                              ? host->AppControler->LoadString(1052)
                              : m_title->text();
    UserControl_AddLabelBez(title);
}

void MachineZusatz::dryCoolerLayout() {
    for (int row : {Phi2, FG}) {
        m_quantity[row]->hide();
        m_value[row]->hide();
        m_unit[row]->hide();
    }
    // Indexed by Row; the zeros belong to the hidden Phi2 and FG and are not read. The other rows
    // close the gaps: DTM goes from 740 to 480, WS from 1250 to 740 and VS from 1500 to 980.
    const int tops[6] = {240, 0, 480, 0, 740, 980};
    // The captions take more room: the dry cooler's brine flow is named as the unit's.
    for (int row : {TL2, DTM, WS, VS}) {
        frimo::placeTwips(m_quantity[row], 120, tops[row], 1140, 255);
        frimo::placeTwips(m_value[row], 1320, tops[row], 900, 285);
        frimo::placeTwips(m_unit[row], 2280, tops[row], 720, 255);
    }
}

QString MachineZusatz::patternFormatted(double value, const QString& pattern) const {
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    const frimo::Separators seps =
        controler != nullptr ? controler->GetEnvt().separators() : frimo::Separators::system();
    return frimo::formatNumber(value, pattern, seps);
}

QString MachineZusatz::unitFormatted(double value, int16_t unitId) const {
    const QString format = host != nullptr && host->AppControler != nullptr
                               ? host->AppControler->LoadUnitFormat(unitId)
                               : QString();
    // An empty format, whether from the controller or for want of one, falls back to one decimal
    // place.
    return patternFormatted(value, format.isEmpty() ? QStringLiteral("0.0") : format);
}

void MachineZusatz::SetZusatzValues(float tl2, float phi2, double fg, float velocity, double flowRegime,
                                    double volumeFlow) {
    // Fills the fields common to both layouts. The 0 for DTM is only a filler, because that field
    // is overwritten with the flow regime below.
    SetZusatzValuesPlk(tl2, phi2, fg, velocity, 0, volumeFlow);
    // Rounded first because the regime arrives as a double and is compared exactly. 0.4 becomes 0
    // and takes text 1519; 1.6 becomes 2 and takes text 1520.
    const double regime = frimo::roundHalfEven(flowRegime);
    // Stays empty for a regime other than 0, 1 or 2, and without a controller, which also clears
    // the filler from the field.
    QString text;
    if (host != nullptr && host->AppControler != nullptr) {
        if (regime == 0) text = host->AppControler->LoadString(1519);
        if (regime == 1 || regime == 2) text = host->AppControler->LoadString(1520);
    }
    m_value[DTM]->setText(text);
    // The flow regime in words ("laminar") in every language.
    frimo::fitFieldText(*m_value[DTM], font().pointSizeF());
}

void MachineZusatz::SetZusatzValuesPlk(float tl2, float phi2, double fg, float velocity, double dtm,
                                       double volumeFlow) {
    // The ids 1, 9 and 13 are the numbers under which UserControl_AddLabelBez loads the units, so
    // number format and unit belong together.
    m_value[TL2]->setText(unitFormatted(tl2, 1));
    m_value[Phi2]->setText(patternFormatted(phi2, QStringLiteral("###,##0")));
    m_value[FG]->setText(patternFormatted(fg, QStringLiteral("###,##0.00")));
    m_value[WS]->setText(unitFormatted(velocity, 9));
    m_value[VS]->setText(unitFormatted(volumeFlow, 13));
    m_value[DTM]->setText(patternFormatted(dtm, QStringLiteral("###,##0.00")));
}

void MachineZusatz::SetZusatzValSrk(float tl2, float velocity, double dtm, double volumeFlow) {
    m_value[TL2]->setText(unitFormatted(tl2, 1));
    m_value[WS]->setText(unitFormatted(velocity, 9));
    m_value[DTM]->setText(patternFormatted(dtm, QStringLiteral("###,##0.00")));
    m_value[VS]->setText(unitFormatted(volumeFlow, 13));
    // Repeats the hiding done in dryCoolerLayout, so the two rows are also gone if values arrive
    // before the captions are set.
    for (int row : {Phi2, FG}) {
        m_quantity[row]->hide();
        m_value[row]->hide();
        m_unit[row]->hide();
    }
    for (QWidget* widget : {static_cast<QWidget*>(m_quantity[VS]), static_cast<QWidget*>(m_value[VS]),
                            static_cast<QWidget*>(m_unit[VS])})
        widget->show();
}

void MachineZusatz::showRow(const std::function<QVariant(const char*)>& value) {
    // A row without a typ changes nothing, so the fields keep the values shown before.
    if (value("typ").toString().isEmpty()) return;
    const QString hostName = host != nullptr ? host->widget()->objectName() : QString();
    if (hostName == QLatin1String("FormPlk")) {
        SetZusatzValuesPlk(value("tL2").toFloat(), value("Phi2").toFloat(), value("FG").toDouble(),
                           value("wC").toFloat(), value("DTM").toDouble(), value("VC").toDouble());
    } else if (hostName == QLatin1String("FormSrk")) {
        SetZusatzValSrk(value("tL2").toFloat(), value("wC").toFloat(), value("DTM").toDouble(),
                        value("VC").toDouble());
    } else {
        // Equat is passed as the flow regime, and the DTM column of the row is not read in this
        // branch.
        SetZusatzValues(value("tL2").toFloat(), value("Phi2").toFloat(), value("FG").toDouble(),
                        value("wC").toFloat(), value("Equat").toDouble(), value("VC").toDouble());
        // Follows each row, because a language change in between writes the controller's unit 12
        // back into the DTM row.
        setLks1();
    }
}

// Turns the DTM row into the flow-regime row by changing its caption and unit; its field was
// filled by SetZusatzValues. Without a controller the caption stays and only the unit changes.
void MachineZusatz::setLks1() {
    if (host != nullptr && host->AppControler != nullptr)
        m_quantity[DTM]->setText(host->AppControler->LoadString(1508));
    m_unit[DTM]->setText(QStringLiteral("[-]"));
    // The new caption may need more room than the old one, so the captions are fitted once more.
    fitQuantities();
}

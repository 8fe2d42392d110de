#include "selection/DlgZu_SchallVorg.h"

#include "selection/BlockHost.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_LineAuswahlkrit.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "core/model/NumberFormat.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int16_t kLengthUnit = 3;

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    frimo::placeTwips(result, left, top, width, 255);
    return result;
}

QLineEdit* field(QWidget* parent, const QString& name, const QString& text, int maxLength, int left, int top,
                 int width) {
    auto* result = new QLineEdit(text, parent);
    result->setObjectName(name);
    // Stored values the window restores may be longer ("4.6"); formatValues rounds them.
    frimo::limitTypedLength(result, maxLength);
    frimo::placeTwips(result, left, top, width, 285);
    return result;
}

bool isWholeNumberIn(const QString& text, int low, int high) {
    static const QRegularExpression plain(QStringLiteral("^[1-9][0-9]*$"));
    if (!plain.match(text).hasMatch() || text.size() > 5) return false;
    const int value = text.toInt();
    return value >= low && value <= high;
}

} // namespace

DlgZu_SchallVorg::DlgZu_SchallVorg(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DlgZu_SchallVorg"));
    host = frimo::hostWindowOf(this);
    frimo::placeTwips(this, 0, 0, 2085, 1530);
    m_title = label(this, QStringLiteral("lbl_Schallvorgabe"), QStringLiteral("Schallvorgaben"), 0, 0, 3375);
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    m_title->setFont(bold);
    m_optLwa = new QRadioButton(this);
    m_optLwa->setObjectName(QStringLiteral("opt_geraetschallmaxlwa"));
    frimo::placeTwips(m_optLwa, 120, 360, 255, 255);
    m_lblLwa = label(this, QStringLiteral("Lbl1_0"), QStringLiteral("LWA:"), 360, 360, 495);
    m_txtLwa = field(this, QStringLiteral("Txt_Lwa"), QStringLiteral("99"), 3, 840, 360, 375);
    label(this, QStringLiteral("Lbl2_0"), QStringLiteral("dB(A)"), 1320, 360, 645);
    m_optLpa = new QRadioButton(this);
    m_optLpa->setObjectName(QStringLiteral("opt_geraetschallmaxlpa"));
    frimo::placeTwips(m_optLpa, 120, 720, 255, 255);
    m_lblLpa = label(this, QStringLiteral("Lbl1_1"), QStringLiteral("LpA:"), 360, 720, 495);
    m_txtLpa = field(this, QStringLiteral("Txt_Lpa"), QStringLiteral("99"), 3, 840, 720, 375);
    label(this, QStringLiteral("Lbl2_1"), QStringLiteral("dB(A)"), 1320, 720, 645);
    m_atLabel = label(this, QStringLiteral("Lbl3"), QStringLiteral("in"), 960, 1080, 255);
    m_txtAbstd = field(this, QStringLiteral("Txt_Abstd"), QStringLiteral("5"), 2, 1200, 1080, 495);
    m_unitLabel = label(this, QStringLiteral("Lbl4"), QStringLiteral("m"), 1800, 1080, 255);
    m_optLwa->setChecked(true);

    for (QLineEdit* edit : {m_txtLwa, m_txtLpa, m_txtAbstd}) {
        connect(edit, &QLineEdit::textChanged, this, &DlgZu_SchallVorg::inputChanged);
        edit->installEventFilter(this);
    }
    m_lblLwa->installEventFilter(this);
    m_lblLpa->installEventFilter(this);
    connect(m_optLwa, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        focusField(m_txtLwa);
        inputChanged();
    });
    connect(m_optLpa, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        focusField(m_txtLpa);
        inputChanged();
    });
    const QString designDistance = m_txtAbstd->text();
    applyCallerSound();
    m_shownSystem = unitSystem();
    // The design distance is in metres: a panel made under US units shows it in feet (5 m as
    // 16 ft) and hands on the metres. A stored distance put in later is in the user's units.
    if (m_shownSystem > 1 && m_txtAbstd->text() == designDistance) {
        Cls_Controler* controler = host->AppControler;
        const std::optional<double> metres = number(m_txtAbstd);
        if (metres) {
            const QString text = frimo::formatNumber(
                std::clamp(std::round(controler->LoadUnitVal(*metres, kLengthUnit).toDouble()), 1.0, 99.0),
                QStringLiteral("0"), separators());
            m_txtAbstd->setText(text);
            m_keptText = text;
            m_keptMetres = *metres;
        }
    }
}

int16_t DlgZu_SchallVorg::unitSystem() const {
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    return controler != nullptr ? controler->GetEnvt().getUnitSystemID() : int16_t(0);
}

std::optional<double> DlgZu_SchallVorg::distanceMetres(int16_t system) const {
    if (m_keptMetres && m_txtAbstd->text() == m_keptText) return m_keptMetres;
    const std::optional<double> typed = number(m_txtAbstd);
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    if (!typed || controler == nullptr || system <= 1) return typed;
    Cls_Units units;
    units.init(controler->GetEnvt());
    const std::optional<double> perMetre = units.calcNumber(kLengthUnit, system, 1.0);
    if (!perMetre || *perMetre <= 0) return typed;
    return *typed / *perMetre;
}

void DlgZu_SchallVorg::followUnitSystem() {
    const int16_t system = unitSystem();
    if (system == 0 || system == m_shownSystem) return;
    const int16_t from = m_shownSystem;
    m_shownSystem = system;
    if (from == 0) return;
    const std::optional<double> metres = distanceMetres(from);
    if (!metres) return;
    Cls_Controler* controler = host->AppControler;
    // The field takes whole numbers from 1 to 99; a distance beyond them stands for the limit.
    const double exact = std::round(controler->LoadUnitVal(*metres, kLengthUnit).toDouble());
    const double shown = std::clamp(exact, 1.0, 99.0);
    const QString text = frimo::formatNumber(shown, QStringLiteral("0"), separators());
    const QSignalBlocker quiet(m_txtAbstd);
    m_txtAbstd->setText(text);
    m_keptText = text;
    m_keptMetres = shown == exact ? *metres : controler->LoadUnitValSI(shown, kLengthUnit).toDouble();
}

void DlgZu_SchallVorg::applyCallerSound() {
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    if (controler == nullptr || !host->IsTaviAufrufer() || controler->Auswahlkriterien.IsErsterAuftruf())
        return;
    const int16_t view = host->viewId();
    if (view != Cls_Definitions::I_RKL && view != Cls_Definitions::I_VFL) return;
    const Cls_LineAuswahlkrit& k = controler->LineAuswahlkriterien(view);
    const bool condenser = view == Cls_Definitions::I_VFL;
    const frimo::Separators seps = separators();
    // The key the caller gave for a value (the condensers know two names for their levels).
    const auto givenKey = [&k](std::initializer_list<const char*> keys) -> QString {
        for (const char* key : keys)
            if (k.GegebeneSchluessel.contains(QLatin1String(key))) return QLatin1String(key);
        return {};
    };
    const auto put = [&](QLineEdit* field, const QString& key, double value, bool distance) {
        if (key.isEmpty()) return;
        const QString text = frimo::formatFieldNumber(value, seps);
        if (distance ? isValidDistance(text) : isValidLevel(text))
            field->setText(text);
        else
            controler->Auswahlkriterien.addNichtUebernommen(key, frimo::formatGeneral(value, seps));
    };
    put(m_txtLwa, condenser ? givenKey({"P_lwa", "P_modLwa"}) : givenKey({"P_lwa"}),
        condenser ? k.ModLwa : k.LWA, false);
    put(m_txtLpa, condenser ? givenKey({"P_lpa", "P_modLpa"}) : givenKey({"P_lpa"}),
        condenser ? k.ModLpa : k.LPA, false);
    // The caller writes metres; the field shows the user's unit. In another unit system the
    // distance the metres field would take shows as whole feet and goes on in its metres, as
    // the design distance does (10 m as 33 ft).
    const QString distanceKey = givenKey({"P_sounddist"});
    if (!distanceKey.isEmpty()) {
        const QString metres = frimo::formatGeneral(k.Schallentf, seps);
        const bool converted = unitSystem() > 1;
        const double shown = controler->LoadUnitVal(k.Schallentf, kLengthUnit).toDouble();
        const QString text = frimo::formatFieldNumber(converted ? std::round(shown) : shown, seps);
        if (isValidDistance(text) &&
            (!converted || isValidDistance(frimo::formatFieldNumber(k.Schallentf, seps)))) {
            m_txtAbstd->setText(text);
            if (converted) {
                m_keptText = text;
                m_keptMetres = k.Schallentf;
            }
        } else {
            controler->Auswahlkriterien.addNichtUebernommen(distanceKey, metres);
        }
    }
    if (!givenKey({"P_modLpaLwa"}).isEmpty()) {
        if (k.ModLpaLwa == Cls_Definitions::i_Lpa)
            m_optLpa->setChecked(true);
        else if (k.ModLpaLwa == Cls_Definitions::i_Lwa)
            m_optLwa->setChecked(true);
        else
            controler->Auswahlkriterien.addNichtUebernommen(QStringLiteral("P_modLpaLwa"),
                                                            QString::number(k.ModLpaLwa));
    }
}

void DlgZu_SchallVorg::inputChanged() {
    if (host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
        host->CallNeueWerteIfFilterChange();
}

void DlgZu_SchallVorg::focusField(QLineEdit* field) {
    // A field that cannot take the focus yet (window not shown) is simply left.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

bool DlgZu_SchallVorg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lblLwa || watched == m_lblLpa) {
        if (event->type() == QEvent::MouseButtonPress)
            (watched == m_lblLwa ? m_optLwa : m_optLpa)->setChecked(true);
        return QWidget::eventFilter(watched, event);
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The distance belongs to the sound pressure.
        (edit == m_txtLwa ? m_optLwa : m_optLpa)->setChecked(true);
        edit->selectAll();
        break;
    case QEvent::FocusIn:
        if (edit == m_txtLpa && m_optLwa->isChecked()) focusField(m_txtLwa);
        if (edit == m_txtLwa && m_optLpa->isChecked()) focusField(m_txtLpa);
        break;
    case QEvent::FocusOut: {
        // Checked when the focus moves on inside the window, not when the window loses it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!m_checking && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            validateField(edit);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool DlgZu_SchallVorg::isValidLevel(const QString& text) {
    return isWholeNumberIn(text, 1, 200);
}

bool DlgZu_SchallVorg::isValidDistance(const QString& text) {
    return isWholeNumberIn(text, 1, 99);
}

bool DlgZu_SchallVorg::validateField(QLineEdit* field) {
    const bool distance = field == m_txtAbstd;
    if (distance ? isValidDistance(field->text()) : isValidLevel(field->text())) return true;
    m_checking = true;
    if (host != nullptr && host->AppControler != nullptr)
        host->AppControler->ShowMsgbox(host->AppControler->LoadString(distance ? 1096 : 1095), 64);
    focusField(field);
    m_checking = false;
    return false;
}

frimo::Separators DlgZu_SchallVorg::separators() const {
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    return controler != nullptr ? controler->GetEnvt().separators() : frimo::Separators::system();
}

std::optional<double> DlgZu_SchallVorg::number(const QLineEdit* field) const {
    return frimo::parseLocaleNumber(field->text(), separators());
}

void DlgZu_SchallVorg::canonicalForCaller() {
    // The caller's values as whole numbers, under the kind the panel shows.
    auto whole = [this](QLineEdit* edit) {
        if (const auto value = number(edit))
            edit->setText(frimo::formatNumber(*value, QStringLiteral("0"), separators()));
    };
    if (m_optLwa->isChecked()) {
        m_optLpa->setChecked(false);
        whole(m_txtLwa);
    } else {
        whole(m_txtLpa);
    }
    if (const auto value = number(m_txtAbstd))
        m_txtAbstd->setText(frimo::formatFieldNumber(*value, separators()));
}

Cls_UserDataFilter& DlgZu_SchallVorg::ControlValues(Cls_UserDataFilter& filter) {
    if (host != nullptr && host->IsTaviAufrufer()) canonicalForCaller();
    QVariantList slotValues = filter.GeraeteDaten.toList();
    while (slotValues.size() < Cls_UserDataFilter::kGeraeteDatenSlots)
        slotValues << QVariant();
    // The distance is typed in the user's unit system; the filter holds metres.
    followUnitSystem();
    QVariant distance;
    if (const auto metres = distanceMetres(unitSystem())) distance = *metres;
    auto valueOf = [this](const QLineEdit* edit) {
        const auto value = number(edit);
        return value ? QVariant(*value) : QVariant();
    };
    int16_t kind = Cls_Definitions::i_Lwa;
    if (m_optLwa->isChecked()) {
        slotValues[Cls_Definitions::I_GerLwa] = valueOf(m_txtLwa);
        slotValues[Cls_Definitions::I_GerEntfProfi] = QVariant();
        slotValues[Cls_Definitions::I_GerLpa] = QVariant();
    } else {
        kind = Cls_Definitions::i_Lpa;
        slotValues[Cls_Definitions::I_GerLwa] = QVariant();
        slotValues[Cls_Definitions::I_GerEntfProfi] = distance;
        slotValues[Cls_Definitions::I_GerLpa] = valueOf(m_txtLpa);
    }
    filter.setModLpaLwa(kind);
    filter.setSchallentf(distance.toDouble());
    filter.GeraeteDaten = slotValues;
    return filter;
}

void DlgZu_SchallVorg::getSoundData(int16_t& kind, double& level, double& distance) {
    if (m_optLwa->isChecked()) {
        kind = Cls_Definitions::i_Lwa;
        level = number(m_txtLwa).value_or(0);
        return;
    }
    kind = Cls_Definitions::i_Lpa;
    level = number(m_txtLpa).value_or(0);
    distance = number(m_txtAbstd).value_or(0);
}

void DlgZu_SchallVorg::setSoundData(int16_t kind, double level, double distance) {
    const frimo::Separators seps = separators();
    if (kind == Cls_Definitions::i_Lwa) {
        m_txtLwa->setText(frimo::formatFieldNumber(level, seps));
        m_optLwa->setChecked(true);
    } else if (kind == Cls_Definitions::i_Lpa) {
        m_txtLpa->setText(frimo::formatFieldNumber(level, seps));
        m_txtAbstd->setText(frimo::formatFieldNumber(distance, seps));
        m_optLpa->setChecked(true);
    }
}

void DlgZu_SchallVorg::SpracheUmsetzen(int16_t language) {
    (void)language;
    if (host == nullptr || host->AppControler == nullptr) return;
    m_title->setText(host->AppControler->LoadString(1468));
    m_atLabel->setText(host->AppControler->LoadString(1467));
    // The symbols as the grid and the documents spell them, with the language's colon.
    m_lblLwa->setText(frimo::withColon(host->AppControler->i_spracheflag, QStringLiteral("LWA")));
    m_lblLpa->setText(frimo::withColon(host->AppControler->i_spracheflag, QStringLiteral("LpA")));
    for (QLabel* symbol : {m_lblLwa, m_lblLpa})
        frimo::fitCaption(*symbol, font().pointSizeF());
    const QString unit = host->AppControler->LoadUnit(QStringLiteral("#3#"));
    if (!unit.isEmpty()) m_unitLabel->setText(unit);
    followUnitSystem();
}

QList<QWidget*> DlgZu_SchallVorg::getCollctr() {
    return {m_optLpa, m_optLwa, m_txtAbstd, m_txtLpa, m_txtLwa};
}

void DlgZu_SchallVorg::formatValues() {
    for (QLineEdit* edit : {m_txtAbstd, m_txtLpa, m_txtLwa})
        if (const auto value = number(edit))
            edit->setText(frimo::formatNumber(*value, QStringLiteral("0"), separators()));
}

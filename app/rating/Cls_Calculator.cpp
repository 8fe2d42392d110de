#include "rating/Cls_Calculator.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/RatingContext.h"
#include "rating/RatingPass.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace {
using D = Cls_Definitions;

/// Keeps the line's window disabled while a pass lets the event loop run, so that no command of
/// the window starts in the middle of the pass; the loop runs at most every 100 ms.
class PassYield {
public:
    explicit PassYield(QWidget* window) : m_window(window) {
        if (m_window && m_window->isEnabled()) {
            m_window->setEnabled(false);
            m_reenable = true;
        }
        m_timer.start();
    }
    ~PassYield() {
        if (m_reenable && m_window) m_window->setEnabled(true);
    }
    void maybeYield() {
        if (m_timer.elapsed() < 100 || QCoreApplication::instance() == nullptr) return;
        QCoreApplication::processEvents();
        m_timer.restart();
    }

private:
    QPointer<QWidget> m_window;
    bool m_reenable = false;
    QElapsedTimer m_timer;
};

bool typeIsEmpty(const RecordSet& items) {
    const QVariant typ = items.value(QStringLiteral("Typ"));
    if (!typ.isValid() || typ.isNull()) return true;
    const QString text = typ.toString().trimmed();
    return text.isEmpty() || text == QLatin1String("0");
}
} // namespace

// ---------------------------------------------------------------------------------------------
int16_t toInt16OrThrow(double value) {
    if (auto v = frimo::toInt16(value)) return *v;
    throw RatingError(RatingError::kOverflow, QStringLiteral("Overflow"));
}

int32_t toInt32OrThrow(double value) {
    if (auto v = frimo::toInt32(value)) return *v;
    throw RatingError(RatingError::kOverflow, QStringLiteral("Overflow"));
}

double parseOrThrow(const QString& text, const frimo::Separators& seps) {
    if (auto v = frimo::parseLocaleNumber(text, seps)) return *v;
    throw RatingError(RatingError::kTypeMismatch, QStringLiteral("Type mismatch"));
}

RatingPass::RatingPass(Cls_Calculator& calculator, Cls_ResultSet& resultSet, RatingContext& ctx,
                       int16_t device)
    : calc(calculator), set(resultSet), items(resultSet.Items()), context(ctx), filter(ctx.userData()),
      trace(calculator.trace()), deviceType(device), seps(ctx.separators()) {}

double RatingPass::number(const QString& name) const {
    const QVariant v = items.value(name);
    if (!v.isValid() || v.isNull())
        throw RatingError(RatingError::kInvalidNull, QStringLiteral("Invalid use of Null (%1)").arg(name));
    if (v.typeId() == QMetaType::QString) return parseOrThrow(v.toString(), seps);
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) throw RatingError(RatingError::kTypeMismatch, QStringLiteral("Type mismatch (%1)").arg(name));
    return d;
}

bool RatingPass::isEmptyOrZero(const QString& name) const {
    const QVariant v = items.value(name);
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) {
        const auto d = frimo::parseLocaleNumber(v.toString(), seps);
        return v.toString().trimmed().isEmpty() || (d && *d == 0);
    }
    return v.toDouble() == 0;
}

QString RatingPass::text(const QString& name) const {
    const QVariant v = items.value(name);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

int16_t RatingPass::int16(const QString& name) const {
    return toInt16OrThrow(number(name));
}
int32_t RatingPass::int32(const QString& name) const {
    return toInt32OrThrow(number(name));
}

void RatingPass::put(const QString& name, double number) {
    items.setValue(name, std::isfinite(number) ? QVariant(number) : QVariant());
}

QString RatingPass::val(const QVariant& v) const {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) return num(v.toDouble());
    if (v.typeId() == QMetaType::Float) return numF(v.toFloat());
    if (v.typeId() == QMetaType::Bool) return flag(v.toBool());
    return v.toString();
}

bool RatingPass::remove(bool countsAsCapacity) {
    if (removed || filter.b_NoCheckQ) return false;
    items.deleteCurrent();
    removed = true;
    if (countsAsCapacity) ++capacityRemovals;
    return true;
}

bool RatingPass::groupCheck(double T, const QString& series, const QString& finClass, int16_t foldDevice) {
    if (removed) return false;
    QString code = series;
    const double tlMax =
        Cls_Calculator::getGruppeTlGrenzen(group, QStringLiteral("Tl_Max"), code, finClass, T, foldDevice);
    const double tlMin =
        Cls_Calculator::getGruppeTlGrenzen(group, QStringLiteral("Tl_Min"), code, finClass, T, foldDevice);
    if (T >= tlMin && T <= tlMax) return false;
    if (filter.b_NoCheckQ && !filter.b_CheckTableGruppe) return false;
    items.deleteCurrent();
    removed = true;
    return true;
}

double RatingPass::geraeteDaten(int16_t index) {
    const QVariant v = filter.getGeraeteDaten(index);
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) return frimo::parseLocaleNumber(v.toString(), seps).value_or(0);
    return v.toDouble();
}

void RatingPass::takeSoundDistance() {
    soundDistance = toInt16OrThrow(filter.Schallentf());
    if (context.auswahlId(deviceType) == Cls_Definitions::I_PAuswahl && filter.ModLpaLwa() == 1)
        soundDistance = toInt16OrThrow(geraeteDaten(Cls_Definitions::I_GerEntfProfi));
}

void RatingPass::soundLimit(bool ok, double lwa, double lpa) {
    if (removed || !ok) return;
    const int16_t mode = filter.ModLpaLwa();
    if (mode == 0 && lwa > filter.SchallOben() + geraeteDaten(D::I_GerLwa))
        remove(false);
    else if (mode == 1 && lpa > filter.SchallOben() + geraeteDaten(D::I_GerLpa))
        remove(false);
}

void RatingPass::deviceLimits(bool ok) {
    if (removed || !ok) return;
    if (number(QStringLiteral("Luftstrom")) < geraeteDaten(D::I_GerLuftStrom)) {
        remove(false);
        return;
    }
    if (number(QStringLiteral("Wurf")) < geraeteDaten(D::I_GerBlasweite)) remove(false);
}

int16_t RatingPass::soundPressure() {
    auto soundPressureFn = calc.libraries().entry<rating::SoundPressureFn>(rating::kVelgoVE, "SoundPressure");
    int16_t lpa = 0;
    soundPressureFn(int32(QStringLiteral("Width")), int32(QStringLiteral("Height")),
                    int32(QStringLiteral("Depth")), static_cast<float>(soundDistance),
                    int16(QStringLiteral("Lwa")), &lpa);
    return lpa;
}

// ---------------------------------------------------------------------------------------------
Cls_Calculator::Cls_Calculator(std::unique_ptr<RatingContext> context, const void* libraryAnchor)
    : m_context(std::move(context)), m_libs(libraryAnchor) {}

Cls_Calculator::~Cls_Calculator() = default;

std::function<std::unique_ptr<RatingContext>(Cls_Configurator*)>& Cls_Calculator::contextResolver() {
    static std::function<std::unique_ptr<RatingContext>(Cls_Configurator*)> resolver;
    return resolver;
}

RatingContext& Cls_Calculator::context() {
    if (!m_context && contextResolver()) m_context = contextResolver()(AppConfigurator);
    if (!m_context) throw RatingError(91, QStringLiteral("Object variable not set (rating context)"));
    return *m_context;
}

void Cls_Calculator::commonTraceHead(RatingPass& pass) {
    const QString dashes(37, QLatin1Char('-'));
    pass.in(QStringLiteral("pVLMinMalFakt ; Faktor "));
    pass.in(QStringLiteral("pVLMaxMalFakt ; Faktor "));
    pass.in(dashes);
    pass.out(pass.filter.pVLMinMalFakt + QStringLiteral(" ; ") + pass.filter.pVLMinFakt);
    pass.out(pass.filter.pVLMaxMalFakt + QStringLiteral(" ; ") + pass.filter.pVLMaxFakt);
    pass.out(dashes);
}

void Cls_Calculator::runPass(Cls_ResultSet& set, const Line& line) {
    RatingContext& ctx = context();
    RatingPass pass(*this, set, ctx, line.deviceType);
    const bool showTrace = ctx.wertDestId() >= D::I_debugLimit;
    pass.tracing = !line.traceOnlyWhenShown || showTrace;
    if (pass.tracing) {
        m_trace.clear();
        if (line.traceHead)
            line.traceHead(pass);
        else
            commonTraceHead(pass);
    }
    pass.group = ctx.groupSet(line.groupDevice);
    if (line.begin) line.begin(pass);

    std::unique_ptr<PassYield> yield;
    if (line.yields) yield = std::make_unique<PassYield>(ctx.lineWindow(line.deviceType));

    RecordSet& items = pass.items;
    if (!line.sort.isEmpty()) items.setSort(line.sort);
    items.moveFirst();
    const int n = items.recordCount() - (set.hasTrailingEmptyRecord() ? 1 : 0);
    for (int i = 0; i < n && !items.eof(); ++i) {
        // A row without a type (the placeholder of an empty query) is not rated; the walk goes
        // on, so no later row stays unrated.
        if (typeIsEmpty(items)) {
            if (line.dropEmptyRows) items.deleteCurrent();
            items.moveNext();
            continue;
        }
        pass.removed = false;
        line.row(pass);
        pass.alignTrace();
        ++pass.rated;
        items.moveNext();
        // Against the rated rows, not the query's records: the sets hold one row per fan speed.
        set.b_AllRecDeleteByPower = pass.capacityRemovals == pass.rated;
        if (yield) yield->maybeYield();
    }
    yield.reset();
    if (line.end) line.end(pass);
    pass.alignTrace();
    items.moveFirst();
    if (showTrace) m_trace.show(line.caption);
    if (pass.noticeId != 0) ctx.showMessage(ctx.loadString(pass.noticeId), 48);
}

// Shared routines --------------------------------------------------------------------------------
double Cls_Calculator::getGruppeTlGrenzen(RecordSet* group, const QString& limitField, QString& series,
                                          const QString& finClass, double T, int16_t deviceId) {
    static const QString foldA[D::I_NGeraete + 1] = {
        QStringLiteral("QXIG"), QStringLiteral("QXIN"), QStringLiteral("QXIF"), {}, {}, {}};
    static const QString foldB[D::I_NGeraete + 1] = {
        QStringLiteral("WJIG"), QStringLiteral("WJIN"), QStringLiteral("WJIF"), {}, {}, {}};
    if (deviceId >= 0 && deviceId <= D::I_NGeraete) {
        if (!foldA[deviceId].isEmpty() && series == foldA[deviceId]) series = QStringLiteral("QXI");
        if (!foldB[deviceId].isEmpty() && series == foldB[deviceId]) series = QStringLiteral("WJ");
    }
    const QString kindName = limitField.toUpper();
    const int kind = kindName == QLatin1String("TL_MIN") ? -1 : kindName == QLatin1String("TL_MAX") ? 1 : 0;
    double value = 0;
    if (group != nullptr && sucheGruppe(*group, limitField, series, finClass, value)) return value;
    return T + kind;
}

bool Cls_Calculator::sucheGruppe(RecordSet& group, const QString& limitField, const QString& series,
                                 const QString& finClass, double& value) {
    const QString code = series.toUpper();
    const QString fin = finClass.toUpper();
    group.moveFirst();
    const int count = group.recordCount();
    for (int i = 0; i < count && !group.eof(); ++i) {
        const QVariant bez = group.value(QStringLiteral("Bez_Id"));
        const QVariant la = group.value(QStringLiteral("La_Id"));
        if (bez.toString().toUpper() == code && la.toString().toUpper() == fin) {
            const QVariant limit = group.value(limitField);
            value = limit.isValid() && !limit.isNull() ? limit.toDouble() : 0;
            return true;
        }
        group.moveNext();
    }
    return false;
}

float Cls_Calculator::getWurfFaktor(RecordSet& rows) {
    if (!rows.hasField(QStringLiteral("VenTaxil_Aend_Wurf"))) return 1.0f;
    const QVariant v = rows.value(QStringLiteral("VenTaxil_Aend_Wurf"));
    if (!v.isValid() || v.isNull()) return 1.0f;
    if (v.typeId() == QMetaType::QString) {
        if (v.toString().isEmpty()) return 0.0f;
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? static_cast<float>(d) : 1.0f;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? static_cast<float>(d) : 1.0f;
}

Cls_Calculator::CalcMode Cls_Calculator::getCalcModeLks(const Cls_UserDataFilter& filter, bool xOptimumOfRow,
                                                        float rowX, const CalcMode& previous) {
    CalcMode m = previous;
    m.entry = D::I_USE_SLKQRH;
    m.handled = false;
    m.writesRowX = false;
    m.xOptimum = xOptimumOfRow;
    m.x = rowX;
    const float capacity = static_cast<float>(filter.Kaelteleistung);
    auto capacityGiven = [&](int16_t code) {
        m.modeCode = code;
        m.capacity = capacity;
        m.flow = 0;
        m.handled = true;
    };
    auto flowGiven = [&](int16_t code) {
        m.modeCode = code;
        m.capacity = 0;
        m.flow = filter.Kaelteleistung;
        m.handled = true;
    };
    if (filter.ModeCalc == D::I_CalcStandard) {
        if (filter.ModeCalcStandard == D::I_CalcStandardQ)
            capacityGiven(0);
        else if (filter.ModeCalcStandard == D::I_CalcStandardV)
            flowGiven(1);
    } else if (filter.ModeCalc == D::I_CalcNach) {
        m.xOptimum = false;
        m.x = static_cast<float>(filter.xNachrechnen);
        m.writesRowX = true;
        switch (filter.ModeCalcNach) {
        case D::I_CalcNachQrTs2:
            capacityGiven(0);
            break;
        case D::I_CalcNachVrTs2:
            flowGiven(1);
            break;
        case D::I_CalcNachQr:
            capacityGiven(2);
            m.entry = D::I_USE_SLKQDT1;
            break;
        case D::I_CalcNachVr:
            flowGiven(3);
            m.entry = D::I_USE_SLKQDT1;
            break;
        default:
            break;
        }
    } else if (filter.ModeCalc == D::I_CalcXAendern) {
        m.xOptimum = false;
        if (filter.ModeCalcStandard == D::I_CalcStandardQ)
            capacityGiven(0);
        else if (filter.ModeCalcStandard == D::I_CalcStandardV)
            flowGiven(1);
    }
    return m;
}

Cls_Calculator::CalcMode Cls_Calculator::getCalcModeSrk(const Cls_UserDataFilter& filter, float rowX,
                                                        const CalcMode& previous) {
    // The same table as the brine line but for the optimum flag: a search always lets the
    // library choose the circuit count.
    CalcMode m = getCalcModeLks(filter, filter.ModeCalc == D::I_CalcStandard, rowX, previous);
    if (filter.ModeCalc == D::I_CalcXAendern) m.xOptimum = false;
    return m;
}

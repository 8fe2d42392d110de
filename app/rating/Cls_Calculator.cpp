#include "rating/Cls_Calculator.h"

#include "core/WorkerThreads.h"
#include "core/db/QueryParts.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/RatingContext.h"
#include "rating/RatingPass.h"

#include "platform/WarningBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>

namespace {
using D = Cls_Definitions;

/// Below this many rows a pass stays on one thread: starting threads would cost more.
constexpr int kMinRowsForThreads = 64;
/// Rows a thread takes at a time (never splitting a run of one type).
constexpr int kChunkRows = 16;
/// Rows of the plan per thread at least: below, starting a thread costs more than it saves.
constexpr int kPlanRowsPerThread = 2048;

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

/// A row without a type: none, or `text` (the type as text) blank or "0".
bool typeIsEmpty(const QVariant& typ, QStringView text) {
    if (!typ.isValid() || typ.isNull()) return true;
    text = text.trimmed();
    return text.isEmpty() || text == QLatin1String("0");
}

/// Rates one row: the step reads the row in the set (nobody writes it meanwhile) and keeps what
/// it writes in `o`, with everything else it leaves.
void rateRow(RatingPass& p, const Cls_Calculator::RowStep& step, RowOutcome& o) {
    o.values = &p.items.rows()[static_cast<std::size_t>(o.row)].values;
    // Rows of a line write about as many values each: room for them at once, not by doubling.
    o.writes.reserve(p.writesHint);
    p.row = &o;
    p.removed = false;
    try {
        step(p);
    } catch (...) {
        o.error = std::current_exception();
    }
    o.removed = p.removed;
    p.writesHint = std::max(p.writesHint, o.writes.size());
    p.row = nullptr;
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

GroupLimits::GroupLimits(const RecordSet* group) {
    if (group == nullptr) return;
    const std::vector<int>& walk = group->visibleRows();
    if (walk.empty()) return;
    const int bez = group->fieldIndex(QStringLiteral("Bez_Id"));
    const int la = group->fieldIndex(QStringLiteral("La_Id"));
    const int tlMax = group->fieldIndex(QStringLiteral("Tl_Max"));
    const int tlMin = group->fieldIndex(QStringLiteral("Tl_Min"));
    for (const auto& [index, name] : {std::pair{bez, "Bez_Id"}, std::pair{la, "La_Id"},
                                      std::pair{tlMax, "Tl_Max"}, std::pair{tlMin, "Tl_Min"}})
        if (index < 0) {
            // Raised at the first look-up, as the search through the set raises it.
            m_missingField = std::string("unknown field ") + name;
            return;
        }
    const auto number = [](const QVariant& v) { return v.isValid() && !v.isNull() ? v.toDouble() : 0.0; };
    for (int row : walk) {
        const QString key = group->rowValue(row, bez).toString().toUpper() + QLatin1Char('\n') +
                            group->rowValue(row, la).toString().toUpper();
        if (m_limits.contains(key)) continue;
        m_limits.insert(key,
                        Limits{number(group->rowValue(row, tlMax)), number(group->rowValue(row, tlMin))});
    }
}

bool GroupLimits::find(const QString& code, const QString& fin, double& tlMax, double& tlMin) const {
    if (!m_missingField.empty()) throw RecordSetError(m_missingField);
    const auto it = m_limits.constFind(code + QLatin1Char('\n') + fin);
    if (it == m_limits.constEnd()) return false;
    tlMax = it->tlMax;
    tlMin = it->tlMin;
    return true;
}

RatingPass::RatingPass(Cls_Calculator& calculator, Cls_ResultSet& resultSet, RatingContext& ctx,
                       int16_t device)
    : calc(calculator), set(resultSet), items(resultSet.Items()), context(ctx), filter(ctx.userData()),
      deviceType(device), seps(ctx.separators()) {}

int RatingPass::field(const QString& name) const {
    // A name written in the code keeps its text in one place for the program's life: it is
    // found by that place, without hashing its text on every read of every row.
    auto& data = const_cast<QString&>(name).data_ptr();
    const bool literal = data.d_ptr() == nullptr && data.data() != nullptr;
    const auto place = reinterpret_cast<quintptr>(data.data());
    RecentField& recent = m_recentFields[(place >> 3) % kRecentFields];
    if (literal) {
        if (recent.place == place && recent.size == name.size()) return recent.index;
        const auto it = m_literalFields.constFind(place);
        if (it != m_literalFields.constEnd() && it->size == name.size()) {
            recent = RecentField{place, it->size, it->index};
            return it->index;
        }
    }
    int index = -1;
    const auto it = m_fields.constFind(name);
    if (it != m_fields.constEnd()) {
        index = *it;
    } else {
        index = items.fieldIndex(name);
        if (index < 0) throw RecordSetError(("unknown field " + name).toStdString());
        m_fields.insert(name, index);
    }
    if (literal) {
        m_literalFields.insert(place, {name.size(), index});
        recent = RecentField{place, name.size(), index};
    }
    return index;
}

double RatingPass::number(const QString& name) const {
    const QVariant& v = valueAt(field(name));
    if (!v.isValid() || v.isNull())
        throw RatingError(RatingError::kInvalidNull, QStringLiteral("Invalid use of Null (%1)").arg(name));
    // A text is read where it lies: a copy would count up the text that many rows may share.
    if (v.typeId() == QMetaType::QString) {
        if (const auto d = parsedText(*static_cast<const QString*>(v.constData()))) return *d;
        throw RatingError(RatingError::kTypeMismatch, QStringLiteral("Type mismatch"));
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) throw RatingError(RatingError::kTypeMismatch, QStringLiteral("Type mismatch (%1)").arg(name));
    return d;
}

bool RatingPass::isEmptyOrZero(const QString& name) const {
    const QVariant& v = valueAt(field(name));
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(v.constData());
        const auto d = parsedText(text);
        return (d && *d == 0) || text.trimmed().isEmpty();
    }
    return v.toDouble() == 0;
}

std::optional<double> RatingPass::parsedText(const QString& text) const {
    const QStringView view(text);
    if (m_parsedAny && view == QStringView(m_lastParsedText)) return m_lastParsed;
    m_lastParsed = frimo::parseLocaleNumber(text, seps);
    m_lastParsedText.assign(reinterpret_cast<const char16_t*>(view.utf16()),
                            static_cast<std::size_t>(view.size()));
    m_parsedAny = true;
    return m_lastParsed;
}

QString RatingPass::text(const QString& name) const {
    const QVariant& v = valueAt(field(name));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

QStringView RatingPass::textInPlace(const QString& name) const {
    const QVariant& v = valueAt(field(name));
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QString) return *static_cast<const QString*>(v.constData());
    QString& made = m_madeTexts[m_nextMadeText];
    m_nextMadeText = (m_nextMadeText + 1) % m_madeTexts.size();
    made = v.toString();
    return made;
}

int16_t RatingPass::int16(const QString& name) const {
    return toInt16OrThrow(number(name));
}
int32_t RatingPass::int32(const QString& name) const {
    return toInt32OrThrow(number(name));
}

int RatingPass::field(QLatin1String name) const {
    const int index = optionalField(name);
    if (index < 0) throw RecordSetError(("unknown field " + QString(name)).toStdString());
    return index;
}

int RatingPass::optionalField(QLatin1String name) const {
    const auto place = reinterpret_cast<quintptr>(name.data());
    const auto it = m_latinFields.constFind(place);
    if (it != m_latinFields.constEnd() && QLatin1String(it->name) == name) return it->index;
    const int index = items.fieldIndex(QString(name));
    m_latinFields.insert(place, {QByteArray(name.data(), name.size()), index});
    return index;
}

void RatingPass::put(const QString& name, double number) {
    putAt(field(name), number);
}

void RatingPass::putAt(int index, double number) {
    const RecordSet::Field& f = items.field(index);
    QVariant value = std::isfinite(number) ? QVariant(number) : QVariant();
    // A number field takes a finite number as it is, and anything takes nothing: no conversion.
    if (f.type == RecordSet::FieldType::Double || f.type == RecordSet::FieldType::Variant || !value.isValid())
        row->writes.emplace_back(index, std::move(value));
    else
        row->writes.emplace_back(index, RecordSet::convert(value, f.type, f.name));
}

void RatingPass::putValue(const QString& name, const QVariant& value) {
    const int index = field(name);
    const RecordSet::Field& f = items.field(index);
    row->writes.emplace_back(index, RecordSet::convert(value, f.type, f.name));
}

QString RatingPass::val(const QVariant& v) const {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) return num(v.toDouble());
    if (v.typeId() == QMetaType::Float) return numF(v.toFloat());
    if (v.typeId() == QMetaType::Bool) return flag(v.toBool());
    return v.toString();
}

void RatingPass::flushTrace(Form1& trace, bool align) {
    if (!tracing) return;
    for (const QString& line : std::as_const(m_traceIn))
        trace.addInput(line);
    for (const QString& line : std::as_const(m_traceOut))
        trace.addOutput(line);
    m_traceIn.clear();
    m_traceOut.clear();
    if (align) trace.align();
}

bool RatingPass::remove(bool countsAsCapacity) {
    if (removed || filter.b_NoCheckQ) return false;
    removed = true;
    if (countsAsCapacity) row->capacityRemoval = true;
    return true;
}

void RatingPass::namesCircuitsBeyondTubes(int16_t status) {
    // The library's status for more circuits than tubes, and the text that names it.
    constexpr int16_t kStatusMehrKreiseAlsRohre = 151;
    constexpr int16_t I_MsgMehrKreiseAlsRohre = 3852;
    if (status == kStatusMehrKreiseAlsRohre && filter.b_NoCheckQ) row->noticeId = I_MsgMehrKreiseAlsRohre;
}

bool RatingPass::removeForCapacity(bool usable, double reached) {
    if (!remove(true)) return false;
    if (usable && std::isfinite(reached) && reached > 0 && reached < capacityAsked)
        row->capacityShort = reached;
    return true;
}

bool RatingPass::removeByLimit(int limit) {
    if (!remove(false)) return false;
    row->limitRemoval = limit;
    return true;
}

bool RatingPass::groupCheck(double T, QStringView series, QStringView finClass, int16_t foldDevice) {
    if (removed) return false;
    // The group set's limits through the pass's table; the fold and the fall-backs as
    // getGruppeTlGrenzen has them.
    GroupLookUp& last = m_lastGroup;
    if (!last.valid || last.foldDevice != foldDevice || last.series != series || last.finClass != finClass) {
        QString code = series.toString();
        Cls_Calculator::foldSeriesCode(code, foldDevice);
        double limitMax = 0;
        double limitMin = 0;
        const bool found =
            groups && groups->find(code.toUpper(), finClass.toString().toUpper(), limitMax, limitMin);
        last =
            GroupLookUp{true, series.toString(), finClass.toString(), foldDevice, found, limitMax, limitMin};
    }
    const double tlMax = last.found ? last.tlMax : T + 1;
    const double tlMin = last.found ? last.tlMin : T - 1;
    if (T >= tlMin && T <= tlMax) return false;
    if (filter.b_NoCheckQ && !filter.b_CheckTableGruppe) return false;
    removed = true;
    return true;
}

double RatingPass::geraeteDaten(int16_t index) const {
    if (index < 0 || index >= Cls_UserDataFilter::kGeraeteDatenSlots)
        throw std::out_of_range("device-data slot " + std::to_string(index) + " is outside 0 to 6");
    return deviceData[static_cast<std::size_t>(index)];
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
        removeByLimit(Cls_ResultSet::kRemovedBySound);
    else if (mode == 1 && lpa > filter.SchallOben() + geraeteDaten(D::I_GerLpa))
        removeByLimit(Cls_ResultSet::kRemovedBySound);
}

void RatingPass::deviceLimits(bool ok) {
    if (removed || !ok) return;
    if (number(QStringLiteral("Luftstrom")) < geraeteDaten(D::I_GerLuftStrom)) {
        removeByLimit(Cls_ResultSet::kRemovedByAirFlow);
        return;
    }
    if (number(QStringLiteral("Wurf")) < geraeteDaten(D::I_GerBlasweite))
        removeByLimit(Cls_ResultSet::kRemovedByThrow);
}

int16_t RatingPass::soundPressure() {
    if (m_soundPressure == nullptr)
        m_soundPressure = calc.libraries().entry<rating::SoundPressureFn>(rating::kVelgoVE, "SoundPressure");
    int16_t lpa = 0;
    m_soundPressure(int32(QStringLiteral("Width")), int32(QStringLiteral("Height")),
                    int32(QStringLiteral("Depth")), static_cast<float>(soundDistance),
                    int16(QStringLiteral("Lwa")), &lpa);
    return lpa;
}

float RatingPass::wurfFaktor() const {
    const int index = optionalField(QLatin1String("VenTaxil_Aend_Wurf"));
    return index < 0 ? 1.0f : Cls_Calculator::wurfFaktor(valueAt(index));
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

/// The walk of one pass: the rows to rate in their order, rated on one or several threads and
/// applied to the set in that order.
class Cls_Calculator::Walk {
public:
    // The outcomes of the engine's last pass serve again: a large result's rows would otherwise
    // be made anew on the program's thread before any rating thread starts, and that memory
    // asked for anew. A pass started meanwhile (none should be) finds none and makes its own.
    Walk(Cls_Calculator& engine, RatingPass& pass, const Line& line, PassYield* yield)
        : m_engine(engine), m_pass(pass), m_line(line), m_yield(yield),
          m_outcomes(std::move(engine.m_keptOutcomes)) {}
    ~Walk() {
        // Only a pass that went through hands them back: after an error, rows left unapplied
        // still hold what they wrote.
        if (m_complete) m_engine.m_keptOutcomes = std::move(m_outcomes);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    /// The first `count` rows of the set's walk, read on up to `threads` threads.
    void plan(int count, int threads) {
        const std::vector<int>& visible = m_pass.items.visibleRows();
        count = std::clamp(count, 0, static_cast<int>(visible.size()));
        if (m_outcomes.size() < static_cast<std::size_t>(count))
            m_outcomes.resize(static_cast<std::size_t>(count));
        m_count = count;
        if (count == 0) return;
        threads = std::min(threads, count / kPlanRowsPerThread);
        if (threads > 1 && planInParallel(count, threads)) return;
        planSerially(count);
    }

    /// The rows' types as the plan reads them: in place, since the rows do not change meanwhile.
    struct Types {
        const std::vector<RecordSet::Row>& rows;
        const std::vector<int>& visible;
        int typ;
        const QVariant& at(int i) const {
            return rows[static_cast<std::size_t>(visible[static_cast<std::size_t>(i)])].values[typ];
        }
        /// The rows lie apart in memory: each type is asked for a few rows ahead, its text a few
        /// rows before it is read, so that the walk does not wait on every row.
        void askAhead(int i, int end) const {
            constexpr int kAhead = 8;
            if (i + 2 * kAhead < end) __builtin_prefetch(&at(i + 2 * kAhead));
            if (i + kAhead < end) {
                const QVariant& ahead = at(i + kAhead);
                if (ahead.typeId() == QMetaType::QString)
                    __builtin_prefetch(static_cast<const QString*>(ahead.constData())->constData());
            }
        }
    };
    Types types() const {
        return Types{m_pass.items.rows(), m_pass.items.visibleRows(), m_pass.field(QStringLiteral("Typ"))};
    }

    /// The plan read on one thread.
    void planSerially(int count) {
        const std::vector<int>& visible = m_pass.items.visibleRows();
        const Types types = this->types();
        // Pieces for the threads: runs of one type stay together, since a line may carry a
        // value from one row of a unit to the next. A type met again after another one would
        // tie rows across pieces: then the rows go one after the other.
        // The types are read in place (the rows do not change meanwhile). While each run's type
        // sorts after the one before, as the queries give them, none can be met again; only
        // otherwise are the types of the runs so far gathered.
        std::vector<QStringView> runTypes;
        QSet<QString> closed;
        bool ascending = true;
        std::vector<QString> converted; // types that are not texts, as texts
        QStringView current;
        int ordinal = 0;
        int start = 0;
        for (int i = 0; i < count; ++i) {
            types.askAhead(i, count);
            RowOutcome& o = m_outcomes[static_cast<std::size_t>(i)];
            o.reset();
            o.row = visible[static_cast<std::size_t>(i)];
            const QVariant& value = types.at(i);
            QStringView t;
            if (value.typeId() == QMetaType::QString) {
                t = *static_cast<const QString*>(value.constData());
            } else {
                QString text = value.toString();
                if (i == 0 || text != current) {
                    converted.push_back(std::move(text));
                    t = converted.back();
                } else {
                    t = current;
                }
            }
            o.untyped = typeIsEmpty(value, t);
            if (!o.untyped) o.ordinal = ++ordinal;
            if (i > 0 && t != current) {
                if (!m_orderBound) {
                    if (ascending && t.compare(current) > 0) {
                        runTypes.push_back(current);
                    } else {
                        if (ascending) {
                            ascending = false;
                            for (QStringView earlier : runTypes)
                                closed.insert(earlier.toString());
                            runTypes.clear();
                        }
                        closed.insert(current.toString());
                        if (closed.contains(t.toString())) m_orderBound = true;
                    }
                }
                if (i - start >= kChunkRows) {
                    m_chunks.emplace_back(start, i);
                    start = i;
                }
            }
            current = t;
        }
        m_chunks.emplace_back(start, count);
    }

    /// The plan of planSerially with the rows read on several threads, each a slice of them: a
    /// large result's rows lie apart in memory, and reading them one after the other kept the
    /// rating threads from starting for milliseconds. Each slice marks its rows (no type, a type
    /// other than the row before's, one that does not sort after it) and numbers its rated rows;
    /// the pieces are then cut from the marks alone. Gives up (false) when a type does not sort
    /// after the one before: only the serial plan tells whether one is met again.
    bool planInParallel(int count, int threads) {
        enum : std::uint8_t { kUntyped = 1, kNewType = 2, kNotAfter = 4 };
        const std::vector<int>& visible = m_pass.items.visibleRows();
        const Types types = this->types();
        // A type that is not a text is read as text into `storage`.
        const auto textOf = [](const QVariant& value, QString& storage) -> QStringView {
            if (value.typeId() == QMetaType::QString) return *static_cast<const QString*>(value.constData());
            storage = value.toString();
            return storage;
        };
        std::vector<std::uint8_t> marks(static_cast<std::size_t>(count));
        std::vector<int> rated(static_cast<std::size_t>(threads), 0);
        std::atomic<bool> notAfter{false};
        const auto sliceStart = [&](int slice) {
            return static_cast<int>(static_cast<long long>(count) * slice / threads);
        };
        const auto markSlice = [&](int slice) {
            const int begin = sliceStart(slice);
            const int end = sliceStart(slice + 1);
            QString previousStorage;
            QString storage;
            QStringView previous = begin > 0 ? textOf(types.at(begin - 1), previousStorage) : QStringView();
            int typed = 0;
            for (int i = begin; i < end; ++i) {
                types.askAhead(i, end);
                const QVariant& value = types.at(i);
                const QStringView t = textOf(value, storage);
                std::uint8_t mark = 0;
                if (typeIsEmpty(value, t))
                    mark |= kUntyped;
                else
                    ++typed;
                if (i > 0 && t != previous) {
                    mark |= kNewType;
                    if (t.compare(previous) <= 0) mark |= kNotAfter;
                }
                marks[static_cast<std::size_t>(i)] = mark;
                if (mark & kNotAfter) {
                    notAfter.store(true, std::memory_order_relaxed);
                    return;
                }
                // The text just read stays the row before's; its storage is not written next.
                std::swap(previousStorage, storage);
                previous = t;
            }
            rated[static_cast<std::size_t>(slice)] = typed;
        };
        const auto numberSlice = [&](int slice) {
            int ordinal = 0;
            for (int s = 0; s < slice; ++s)
                ordinal += rated[static_cast<std::size_t>(s)];
            for (int i = sliceStart(slice), end = sliceStart(slice + 1); i < end; ++i) {
                RowOutcome& o = m_outcomes[static_cast<std::size_t>(i)];
                o.reset();
                o.row = visible[static_cast<std::size_t>(i)];
                o.untyped = (marks[static_cast<std::size_t>(i)] & kUntyped) != 0;
                if (!o.untyped) o.ordinal = ++ordinal;
            }
        };
        const auto onThreads = [threads](const std::function<void(int)>& work) {
            std::optional<frimo::WorkerTasks> others;
            try {
                others.emplace(threads - 1, [&work](int slice) { work(slice + 1); });
            } catch (const std::system_error&) {
                // No thread to be had: every slice is read here.
                for (int slice = 1; slice < threads; ++slice)
                    work(slice);
            }
            work(0);
            if (others) others->wait();
        };
        onThreads(markSlice);
        if (notAfter.load()) return false;
        onThreads(numberSlice);
        int start = 0;
        for (int i = 1; i < count; ++i)
            if ((marks[static_cast<std::size_t>(i)] & kNewType) && i - start >= kChunkRows) {
                m_chunks.emplace_back(start, i);
                start = i;
            }
        m_chunks.emplace_back(start, count);
        return true;
    }

    /// Rates and applies every row; returns the threads used. An error of a row is thrown after
    /// the rows before it and the row's own writes were applied.
    int run(int threads) {
        if (threads <= 1 || m_pass.serialOnly || m_orderBound || m_count < kMinRowsForThreads) {
            runSerial();
            m_complete = true;
            return 1;
        }
        threads = std::min(threads, static_cast<int>(m_chunks.size()));
        runParallel(threads);
        m_complete = true;
        return threads;
    }

    /// The rows removed by the pass, deleted at once.
    void deleteRemoved() {
        m_pass.items.deleteRows(m_deleted);
        m_deleted.clear();
    }

private:
    using Writes = std::vector<std::pair<int, QVariant>>;

    /// Up to `count` emptied write lists, for rows about to be rated.
    void takeWrites(std::vector<Writes>& into, std::size_t count) {
        const std::lock_guard lock(m_freeWritesMutex);
        while (into.size() < count && !m_freeWrites.empty()) {
            into.push_back(std::move(m_freeWrites.back()));
            m_freeWrites.pop_back();
        }
    }

    void runSerial() {
        const RowStep step = m_line.rowStep();
        std::vector<Writes> spare;
        for (int i = 0; i < m_count; ++i) {
            RowOutcome& o = m_outcomes[static_cast<std::size_t>(i)];
            if (spare.empty()) takeWrites(spare, kChunkRows);
            if (!spare.empty()) {
                o.writes = std::move(spare.back());
                spare.pop_back();
            }
            if (!o.untyped) rateRow(m_pass, step, o);
            apply(o);
            if (m_yield) m_yield->maybeYield();
        }
    }

    void runParallel(int threads) {
        const int n = m_count;
        std::unique_ptr<std::atomic<bool>[]> ready(new std::atomic<bool>[static_cast<std::size_t>(n)]);
        for (int i = 0; i < n; ++i)
            ready[static_cast<std::size_t>(i)].store(false);
        std::atomic<std::size_t> nextChunk{0};
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::condition_variable wake;

        // Each thread has its own copy of the pass and of the line's row state.
        std::vector<RatingPass> passes(static_cast<std::size_t>(threads), m_pass);
        std::vector<RowStep> steps;
        for (int t = 0; t < threads; ++t)
            steps.push_back(m_line.rowStep());

        const auto work = [&](int t) {
            RatingPass& p = passes[static_cast<std::size_t>(t)];
            const RowStep& step = steps[static_cast<std::size_t>(t)];
            std::vector<Writes> spare;
            while (!stop.load()) {
                const std::size_t c = nextChunk.fetch_add(1);
                if (c >= m_chunks.size()) break;
                takeWrites(spare, static_cast<std::size_t>(m_chunks[c].second - m_chunks[c].first));
                for (int i = m_chunks[c].first; i < m_chunks[c].second; ++i) {
                    if (i + 1 < m_chunks[c].second) prefetchRow(i + 1);
                    RowOutcome& o = m_outcomes[static_cast<std::size_t>(i)];
                    if (!spare.empty()) {
                        o.writes = std::move(spare.back());
                        spare.pop_back();
                    }
                    if (!o.untyped) {
                        // No box may open off the program's thread: warnings wait for the row's turn.
                        std::vector<frimo::LibraryWarning>* previous =
                            frimo::collectLibraryWarnings(&o.warnings);
                        rateRow(p, step, o);
                        frimo::collectLibraryWarnings(previous);
                    }
                    ready[static_cast<std::size_t>(i)].store(true, std::memory_order_release);
                    if (o.error) {
                        // Later rows are never applied: no thread starts on them.
                        stop.store(true);
                        break;
                    }
                }
                const std::lock_guard lock(mutex);
                wake.notify_one();
            }
            const std::lock_guard lock(mutex);
            wake.notify_one();
        };
        // A thread that fails outside a row (no memory) stops the others; the pass ends with its
        // error instead of waiting for rows nobody rates.
        std::atomic<bool> failed{false};
        const auto guarded = [&](int t) {
            try {
                work(t);
            } catch (...) {
                stop.store(true);
                failed.store(true);
                const std::lock_guard lock(mutex);
                wake.notify_one();
                throw;
            }
        };

        std::optional<frimo::WorkerTasks> pool;
        const auto joinAll = [&] {
            stop.store(true);
            if (pool) pool->wait();
        };
        try {
            pool.emplace(threads, guarded);
            for (int i = 0; i < n; ++i) {
                std::atomic<bool>& rowReady = ready[static_cast<std::size_t>(i)];
                while (!rowReady.load(std::memory_order_acquire)) {
                    if (failed.load()) joinAll(); // throws the thread's error
                    std::unique_lock lock(mutex);
                    wake.wait_for(lock, std::chrono::milliseconds(20),
                                  [&] { return rowReady.load(std::memory_order_acquire) || failed.load(); });
                    lock.unlock();
                    if (m_yield) m_yield->maybeYield();
                }
                RowOutcome& o = m_outcomes[static_cast<std::size_t>(i)];
                if (o.error) joinAll();
                prefetchApply(i, ready.get(), n);
                apply(o);
            }
        } catch (...) {
            joinAll();
            throw;
        }
        joinAll();
    }

    /// The next row of a rating thread: its values lie apart from the row before, written long
    /// before on another thread. Asked for while the row before is rated.
    void prefetchRow(int i) const {
        const QVector<QVariant>& values =
            m_pass.items.rows()[static_cast<std::size_t>(m_outcomes[static_cast<std::size_t>(i)].row)].values;
        prefetchRange(values.constData(), values.constData() + values.size());
    }

    /// Asks for every cache line from `begin` to `end`.
    template <class T> static void prefetchRange(const T* begin, const T* end) {
        const char* from = reinterpret_cast<const char*>(begin);
        const char* to = reinterpret_cast<const char*>(end);
        for (; from < to; from += 64)
            __builtin_prefetch(from);
    }

    /// Rows a few places ahead of the one applied, once rated: their write lists were made on
    /// other cores and their rows lie apart in memory, so the applying thread asks for both ahead
    /// instead of waiting on each row in turn; the lists first, their rows' fields a little later.
    /// Only a row marked ready is looked at: its list is complete.
    void prefetchApply(int i, const std::atomic<bool>* ready, int n) const {
        constexpr int kListsAhead = 6;
        constexpr int kRowsAhead = 3;
        if (i + kListsAhead < n && ready[i + kListsAhead].load(std::memory_order_acquire)) {
            const Writes& w = m_outcomes[static_cast<std::size_t>(i + kListsAhead)].writes;
            prefetchRange(w.data(), w.data() + w.size());
        }
        if (i + kRowsAhead < n && ready[i + kRowsAhead].load(std::memory_order_acquire)) {
            const RowOutcome& ahead = m_outcomes[static_cast<std::size_t>(i + kRowsAhead)];
            const QVariant* row = m_pass.items.rows()[static_cast<std::size_t>(ahead.row)].values.constData();
            for (const auto& write : ahead.writes)
                __builtin_prefetch(row + write.first, 1);
        }
    }

    /// Applies one row in its turn: its values, trace lines, warnings, shared work, removal and
    /// the counters; rethrows its error after what it did before the error.
    void apply(RowOutcome& o) {
        if (o.untyped) {
            if (m_line.dropEmptyRows) m_deleted.push_back(o.row);
            return;
        }
        RecordSet& items = m_pass.items;
        if (!o.writes.empty()) items.setRowValues(o.row, o.writes);
        // The list, now holding the row's former values, serves a row still to rate: the few
        // lists in use stay in the cache instead of a new one per row.
        if (o.writes.capacity() > 0) {
            o.writes.clear();
            m_returnedWrites.push_back(std::move(o.writes));
            if (m_returnedWrites.size() >= static_cast<std::size_t>(kChunkRows)) {
                const std::lock_guard lock(m_freeWritesMutex);
                for (Writes& w : m_returnedWrites)
                    m_freeWrites.push_back(std::move(w));
                m_returnedWrites.clear();
            }
        }
        o.writes = {};
        o.values = nullptr;
        // The row's trace lines go over as one block; aligned only once the row is through.
        if (m_pass.tracing && o.error) {
            for (const QString& line : std::as_const(o.traceIn))
                m_engine.m_trace.addInput(line);
            for (const QString& line : std::as_const(o.traceOut))
                m_engine.m_trace.addOutput(line);
        }
        // Shown the way the library shows them, now on the program's thread.
        for (const frimo::LibraryWarning& w : o.warnings)
            platform::showWarning(w.caption.toStdString(), w.text.toStdString(), w.style);
        if (o.removed) m_deleted.push_back(o.row);
        if (o.error) {
            deleteRemoved();
            items.moveToRowIndex(o.row);
            std::rethrow_exception(o.error);
        }
        for (const auto& work : o.commits)
            work();
        o.commits.clear();
        if (o.noticeId != 0) m_pass.noticeId = o.noticeId;
        if (m_pass.tracing) m_engine.m_trace.addAligned(std::move(o.traceIn), std::move(o.traceOut));
        o.traceIn = {};
        o.traceOut = {};
        ++m_pass.rated;
        if (o.capacityRemoval) ++m_pass.capacityRemovals;
        if (std::isfinite(o.capacityShort))
            m_pass.set.d_LargestCapacityShort = std::max(m_pass.set.d_LargestCapacityShort, o.capacityShort);
        if (o.limitRemoval >= 0 && o.limitRemoval < Cls_ResultSet::kLimitRemovalKinds)
            ++m_pass.set.i_LimitRemovals[o.limitRemoval];
        // Against the rated rows, not the query's records: the sets hold one row per fan speed.
        m_pass.set.b_AllRecDeleteByPower = m_pass.capacityRemovals == m_pass.rated;
    }

    Cls_Calculator& m_engine;
    RatingPass& m_pass;
    const Line& m_line;
    PassYield* m_yield;
    std::vector<RowOutcome> m_outcomes; // the first m_count are this pass's rows
    int m_count = 0;
    bool m_complete = false;
    std::vector<std::pair<int, int>> m_chunks;
    bool m_orderBound = false;
    std::vector<int> m_deleted;
    std::mutex m_freeWritesMutex;
    std::vector<Writes> m_freeWrites;     // emptied lists for the rating threads
    std::vector<Writes> m_returnedWrites; // emptied on this thread, handed back in batches
};

void Cls_Calculator::runPass(Cls_ResultSet& set, const Line& line) {
    RatingContext& ctx = context();
    RatingPass pass(*this, set, ctx, line.deviceType);
    // The limits' removals are this pass's: a set rated again counts afresh.
    std::fill(std::begin(set.i_LimitRemovals), std::end(set.i_LimitRemovals), 0);
    set.d_LargestCapacityShort = 0;
    const bool showTrace = ctx.wertDestId() >= D::I_debugLimit;
    // The trace is read only in its window: a pass nobody watches builds none.
    pass.tracing = showTrace;
    m_lastPass = PassStats{};
    if (pass.tracing) {
        m_trace.clear();
        if (line.traceHead)
            line.traceHead(pass);
        else
            commonTraceHead(pass);
    }
    pass.groups = std::make_shared<const GroupLimits>(ctx.groupSet(line.groupDevice));
    for (int16_t k = 0; k < Cls_UserDataFilter::kGeraeteDatenSlots; ++k) {
        const QVariant v = pass.filter.getGeraeteDaten(k);
        double limit = 0;
        if (v.isValid() && !v.isNull())
            limit = v.typeId() == QMetaType::QString
                        ? frimo::parseLocaleNumber(v.toString(), pass.seps).value_or(0)
                        : v.toDouble();
        pass.deviceData[static_cast<std::size_t>(k)] = limit;
    }
    if (line.begin) line.begin(pass);
    set.d_CapacityAsked = pass.capacityAsked;
    pass.flushTrace(m_trace, false);

    std::unique_ptr<PassYield> yield;
    if (line.yields) yield = std::make_unique<PassYield>(ctx.lineWindow(line.deviceType));
    // The window's modes, asked once while the pass runs (never from a rating thread).
    pass.auswahlId = ctx.auswahlId(line.deviceType);
    pass.windowCalcMode = ctx.calcMode(line.deviceType);

    RecordSet& items = pass.items;
    if (!line.sort.isEmpty()) items.setSort(line.sort);
    items.moveFirst();
    Walk walk(*this, pass, line, yield.get());
    // A row without a type (the placeholder of an empty query) is not rated; the walk goes on,
    // so no later row stays unrated.
    const int threads = m_threads == 0 ? frimo::searchThreads() : m_threads;
    walk.plan(items.recordCount() - (set.hasTrailingEmptyRecord() ? 1 : 0), threads);
    m_lastPass.threads = walk.run(threads);
    m_lastPass.rated = pass.rated;
    walk.deleteRemoved();
    yield.reset();
    if (line.end) line.end(pass);
    pass.flushTrace(m_trace, true);
    items.moveFirst();
    if (showTrace) m_trace.show(line.caption);
    if (pass.noticeId != 0) ctx.showMessage(ctx.loadString(pass.noticeId), 48);
}

// Shared routines --------------------------------------------------------------------------------
double Cls_Calculator::getGruppeTlGrenzen(RecordSet* group, const QString& limitField, QString& series,
                                          const QString& finClass, double T, int16_t deviceId) {
    foldSeriesCode(series, deviceId);
    const QString kindName = limitField.toUpper();
    const int kind = kindName == QLatin1String("TL_MIN") ? -1 : kindName == QLatin1String("TL_MAX") ? 1 : 0;
    double value = 0;
    if (group != nullptr && sucheGruppe(*group, limitField, series, finClass, value)) return value;
    return T + kind;
}

void Cls_Calculator::foldSeriesCode(QString& series, int16_t deviceId) {
    static const QString foldA[D::I_NGeraete + 1] = {
        QStringLiteral("QXIG"), QStringLiteral("QXIN"), QStringLiteral("QXIF"), {}, {}, {}};
    static const QString foldB[D::I_NGeraete + 1] = {
        QStringLiteral("WJIG"), QStringLiteral("WJIN"), QStringLiteral("WJIF"), {}, {}, {}};
    if (deviceId >= 0 && deviceId <= D::I_NGeraete) {
        if (!foldA[deviceId].isEmpty() && series == foldA[deviceId]) series = QStringLiteral("QXI");
        if (!foldB[deviceId].isEmpty() && series == foldB[deviceId]) series = QStringLiteral("WJ");
    }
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
    return wurfFaktor(rows.value(QStringLiteral("VenTaxil_Aend_Wurf")));
}

float Cls_Calculator::wurfFaktor(const QVariant& v) {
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

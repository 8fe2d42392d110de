#pragma once
// Cls_Calculator: the rating engine. Each line's method walks the candidate rows of its result
// set, rates every unit through the line's rating library, writes the results into the row and
// removes the rows that miss the user's limits. The walk, the trace, the removal rule and the
// common checks are one pass frame; each line configures it with its own row step.

#include "core/RatingEngine.h"
#include "rating/Form1.h"
#include "rating/RatingLibraries.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class RatingContext;
class RecordSet;
class Cls_UserDataFilter;
struct RatingPass;
struct RowOutcome;

class Cls_Calculator : public RatingEngine {
public:
    /// `context`: what the passes read and show (nullptr: resolved through contextResolver at
    /// the first pass). `libraryAnchor`: an address in the binary beside which the rating
    /// libraries lie (nullptr: the program).
    explicit Cls_Calculator(std::unique_ptr<RatingContext> context = nullptr,
                            const void* libraryAnchor = nullptr);
    ~Cls_Calculator() override;

    /// How the program turns the configurator into a context; set once at start.
    static std::function<std::unique_ptr<RatingContext>(Cls_Configurator*)>& contextResolver();

    void GetDataDll(Cls_ResultSet& set, int16_t calcId) override;
    void GetDataDllLks(Cls_ResultSet& set, int16_t calcId) override;
    void GetDataDllplk(Cls_ResultSet& set, int16_t calcId) override;
    void GetDataDllsrk(Cls_ResultSet& set, int16_t calcId) override;
    void GetDataDllAlv(Cls_ResultSet& set, int16_t calcId) override;

    /// The trace of the last pass.
    Form1& trace() { return m_trace; }

    // Routines shared by the lines ---------------------------------------------------------------
    /// One air-temperature limit of a row's product group (`limitField` "Tl_Max" or "Tl_Min").
    /// The series code is folded in place ("QXIF" -> "QXI" for the DX line ...). Without a
    /// group record the limit is T + 1 (upper) or T - 1 (lower), so such a row always passes.
    static double getGruppeTlGrenzen(RecordSet* group, const QString& limitField, QString& series,
                                     const QString& finClass, double T, int16_t deviceId);
    /// The series codes the group tables know under their base code: "QXIF" -> "QXI" for the
    /// DX line ...
    static void foldSeriesCode(QString& series, int16_t deviceId);
    /// Linear search by series code and fin class (upper-cased); leaves the set on the match.
    static bool sucheGruppe(RecordSet& group, const QString& limitField, const QString& series,
                            const QString& finClass, double& value);
    /// Throw-distance factor of the current row: its VenTaxil_Aend_Wurf, 1 when it has none.
    static float getWurfFaktor(RecordSet& rows);
    /// The same for the value of VenTaxil_Aend_Wurf (an invalid QVariant: none).
    static float wurfFaktor(const QVariant& value);

    /// What the brine and dry-cooler dispatch hands the library.
    struct CalcMode {
        int16_t entry = 0; ///< 0: the entry with the outlet temperature (..QRH); 1: ..QDT1
        int16_t modeCode = 0;
        float capacity = 0;
        double flow = 0;
        float x = 0;
        bool xOptimum = false;
        bool writesRowX = false; ///< re-rating: the row's X takes `x` before the call
        bool handled = false;    ///< false: an unknown combination, the arguments stay as they were
    };
    /// Brine air coolers: `xOptimumOfRow` is the row's X_OPTIMUM flag, `rowX` its X.
    static CalcMode getCalcModeLks(const Cls_UserDataFilter& filter, bool xOptimumOfRow, float rowX,
                                   const CalcMode& previous);
    /// Dry coolers.
    static CalcMode getCalcModeSrk(const Cls_UserDataFilter& filter, float rowX, const CalcMode& previous);

    rating::Libraries& libraries() { return m_libs; }
    /// The DX records of one row.
    struct DxRecords {
        DxRatingInput input{};
        DxCapacityCurve dt1{};
        DxCapacityCurve td{};
    };
    RatingContext& context();

    /// Threads that rate the rows of one pass: 0 (the default) as many as a search may use
    /// (frimo::searchThreads), 1 one after the other on the program's thread. Rows are always applied in
    /// their order, so the result does not depend on it.
    void setRatingThreads(int threads) { m_threads = threads < 0 ? 0 : threads; }
    int ratingThreads() const { return m_threads; }
    /// What the last pass did: rows rated and threads used.
    struct PassStats {
        int rated = 0;
        int threads = 1;
    };
    const PassStats& lastPass() const { return m_lastPass; }

    /// The row step of one thread of a pass.
    using RowStep = std::function<void(RatingPass&)>;

    /// One line's configuration of the pass frame.
    struct Line {
        int16_t deviceType = 0;
        /// Device type of the group set the pass fetches.
        int16_t groupDevice = 0;
        QString caption;
        /// The pass yields to the event loop now and then, its window disabled meanwhile.
        bool yields = false;
        /// Rows without a type are deleted (the condenser placeholder) instead of skipped.
        bool dropEmptyRows = false;
        /// Sort before the walk (condensers: "Typ ASC").
        QString sort;
        /// Own trace head; without one the common head.
        std::function<void(RatingPass&)> traceHead;
        std::function<void(RatingPass&)> begin;
        /// Makes the row step of one thread, after begin (see setRowStep).
        std::function<RowStep()> rowStep;
        std::function<void(RatingPass&)> end;
    };
    /// The frame: trace head, group set, the line's begin, the walk over the candidate rows
    /// (rows without a type are not rated; the trailing empty record is not visited), the
    /// capacity flag after every rated row, the line's end, back to the first row, the trace
    /// window at the debug limit. Independent rows are rated on several threads (see
    /// setRatingThreads) and applied in row order; an error of a row ends the pass after the
    /// rows before it and what it wrote itself, as on one thread.
    void runPass(Cls_ResultSet& set, const Line& line);

private:
    class Walk;
    void commonTraceHead(RatingPass& pass);

    std::unique_ptr<RatingContext> m_context;
    rating::Libraries m_libs;
    Form1 m_trace;
    int m_threads = 0;
    PassStats m_lastPass;
    std::vector<RowOutcome> m_keptOutcomes; // the last pass's, emptied by the next one
};

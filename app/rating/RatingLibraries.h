#pragma once
// The rating libraries as the engine calls them: each entry bound by library and entry name at
// its first call, from the folder of the program (or of a binary a test names), and kept.

#include "rating/RatingRecords.h"
#include "rating/velgodx/VelgoDX.h"

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

/// A run-time error of a rating pass: its number and description as the user is shown them
/// ("description : number").
class RatingError : public std::runtime_error {
public:
    RatingError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description) {}
    int number() const { return m_number; }
    QString description() const { return m_description; }
    QString message() const { return m_description + QStringLiteral(" : ") + QString::number(m_number); }

    static constexpr int kOverflow = 6;
    static constexpr int kSubscript = 9;
    static constexpr int kTypeMismatch = 13;
    static constexpr int kFileNotFound = 53;
    static constexpr int kInvalidNull = 94;
    static constexpr int kEntryNotFound = 453;

private:
    int m_number;
    QString m_description;
};

namespace rating {

// 16-bit arguments travel in 32-bit slots with the value in the low half.
using DxqrkFn = bool (*)(const DxRatingInput*, const DxCapacityCurve*, const DxCapacityCurve*,
                         DxRatingOutput*);
using SoundPressureFn = bool (*)(int32_t width, int32_t height, int32_t depth, float distance, int32_t lwa,
                                 int16_t* lpa);
using SlkqrhFn = bool (*)(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float level,
                          float phi, float q, float tL1, float tC1, float tC2, double vc, int16_t* status,
                          SlkEingabe* input, SlkAusgabe* output);
using Slkqdt1Fn = bool (*)(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float level,
                           float phi, float q, float tL1, float tC1, double vc, int16_t* status,
                           SlkEingabe* input, SlkAusgabe* output);
using PlkqrhFn = bool (*)(int32_t bIndex, int32_t calMode, float dpMax, float level, float circulation,
                          float phi1, float q, float tL1, float tR2, double vc, int16_t* status,
                          PlkEingabe* input, PlkAusgabe* output);
using SrkqrhFn = bool (*)(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float q,
                          float tL1, float tC1, float tC2, double vc, float level, int16_t* status,
                          HeatExchangerSrk* input, ErgebnisSrk* output);
using Srkqdt1Fn = bool (*)(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float q,
                           float tL1, float tC1, double vc, float level, int16_t* status,
                           HeatExchangerSrk* input, ErgebnisSrk* output);
using AlvkFn = bool (*)(int32_t cycles, int32_t geoH, int32_t fMat, float qcr22, int32_t rl,
                        int32_t rohrsystem, int32_t rr, int32_t x, const HeatExchangerALV* input,
                        ErgebnisALV* output);
using PhysPropCoolantFn = bool (*)(int32_t type, float conc, int32_t concByVolume, float t, float* concOther,
                                   double* cp, double* eta, double* h, double* lambda, double* ny,
                                   double* prandtl, double* rho, float* tFreeze, float* tBoil,
                                   int32_t* error);

inline constexpr const char* kVelgoDX = "VelgoDX.dll";
inline constexpr const char* kVelgoVE = "Velgo_VE.dll";
inline constexpr const char* kVelgoSLK = "VelgoSLK.dll";
inline constexpr const char* kVelgoPLK = "VelgoPLK.dll";
inline constexpr const char* kVelgoSRK = "VelgoSRK.dll";
inline constexpr const char* kVelgoALVK = "VelgoALVK.dll";
inline constexpr const char* kBrine = "Brine.dll";

class Libraries {
public:
    /// `anchor`: an address inside the binary whose folder holds the libraries; nullptr is
    /// the binary this code is linked into (the program).
    explicit Libraries(const void* anchor = nullptr);
    ~Libraries();
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;

    /// The entry, bound at its first use. Throws RatingError 53 when the library is missing
    /// and 453 when it lacks the entry; a later call tries again. Safe from several threads.
    template <typename Fn> Fn entry(const char* library, const char* name) {
        return reinterpret_cast<Fn>(bind(library, name));
    }

private:
    void* bind(const char* library, const char* name);

    const void* m_anchor;
    std::mutex m_mutex;
    std::map<std::string, void*> m_libraries;
    std::map<std::string, void*> m_entries;
};

} // namespace rating

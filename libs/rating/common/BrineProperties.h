#pragma once
// The brine properties of the brine-side rating libraries: the brine library bound by name for
// the length of one export call, its error codes as status words, and the brine property record
// that one export fills and the rating variants with given brine properties read.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// Brine properties at one temperature (84 bytes); the names are the brine library's outputs.
struct BrinePropertyRecord {
    double Cp;            ///< kJ/kgK
    double Eta;           ///< Pa s
    double H;             ///< kJ/kg
    double Lambda;        ///< W/mK
    double Ny;            ///< mm²/s
    double Prandtl;       ///< 1
    double Rho;           ///< kg/m³
    uint8_t ConcByVolume; ///< low byte of the caller's concentration flag
    uint8_t notWritten57; ///< left as the caller had it
    int16_t Type;         ///< brine type
    uint8_t notWritten60[4];
    float Conc;      ///< % as passed
    float ConcOther; ///< % on the other basis
    float t;         ///< °C of the evaluation
    float TFreeze;   ///< lowest valid temperature, °C
    float TBoil;     ///< highest valid temperature, °C
};

#pragma pack(pop)

static_assert(sizeof(BrinePropertyRecord) == 84);
static_assert(offsetof(BrinePropertyRecord, Cp) == 0);
static_assert(offsetof(BrinePropertyRecord, Eta) == 8);
static_assert(offsetof(BrinePropertyRecord, H) == 16);
static_assert(offsetof(BrinePropertyRecord, Lambda) == 24);
static_assert(offsetof(BrinePropertyRecord, Ny) == 32);
static_assert(offsetof(BrinePropertyRecord, Prandtl) == 40);
static_assert(offsetof(BrinePropertyRecord, Rho) == 48);
static_assert(offsetof(BrinePropertyRecord, ConcByVolume) == 56);
static_assert(offsetof(BrinePropertyRecord, notWritten57) == 57);
static_assert(offsetof(BrinePropertyRecord, Type) == 58);
static_assert(offsetof(BrinePropertyRecord, notWritten60) == 60);
static_assert(offsetof(BrinePropertyRecord, Conc) == 64);
static_assert(offsetof(BrinePropertyRecord, ConcOther) == 68);
static_assert(offsetof(BrinePropertyRecord, t) == 72);
static_assert(offsetof(BrinePropertyRecord, TFreeze) == 76);
static_assert(offsetof(BrinePropertyRecord, TBoil) == 80);

namespace rating {

/// The properties a rating reads from the brine library.
struct BrineState {
    double cp = 0;      ///< kJ/kgK
    double eta = 0;     ///< Pa s
    double h = 0;       ///< kJ/kg
    double lambda = 0;  ///< W/mK
    double ny = 0;      ///< mm²/s
    double prandtl = 0; ///< 1
    double rho = 0;     ///< kg/m³
    float concOther = 0;
    float tFreeze = 0;
    float tBoil = 100;
};

/// The properties a brine property record holds (the rating variants with given brine
/// properties read them from the caller's record instead of the brine library).
BrineState brineStateOf(const BrinePropertyRecord& record);

/// The status word of an error code of the brine library: its codes 100 to 103 as they are,
/// any other code as 103 (no property data: the call fails with a reason).
int16_t BrineErrorStatus(int32_t code);

/// "Brine.dll" with its entry "PPCoolant", bound for the life of the object (one export call)
/// from the folder of the binary that holds `anchor`, and released on every path.
class BrineLibrary {
public:
    explicit BrineLibrary(const void* anchor);
    ~BrineLibrary();
    BrineLibrary(const BrineLibrary&) = delete;
    BrineLibrary& operator=(const BrineLibrary&) = delete;

    /// 0 when bound; else the status of the failure (library or entry missing).
    int16_t bindStatus() const { return m_bindStatus; }
    /// True when bound; else false with `status` set to the failure.
    bool bound(int16_t& status) const {
        if (m_bindStatus == 0) return true;
        status = m_bindStatus;
        return false;
    }

    /// The properties at `t` °C. False, with `status` set from the library's error code, when
    /// the library gives none; a reply of code 0 whose properties cannot be computed with
    /// (not finite, not positive) counts as the library's "no data".
    bool properties(int32_t type, float conc, int32_t concByVolume, float t, BrineState& state,
                    int16_t& status) const;

private:
    using PPCoolantFn = bool (*)(int32_t, float, int32_t, float, float*, double*, double*, double*, double*,
                                 double*, double*, double*, float*, float*, int32_t*);
    void* m_library = nullptr;
    PPCoolantFn m_ppCoolant = nullptr;
    int16_t m_bindStatus = 0;
};

/// The brine property record export: status 0 first, the brine library bound as for a rating,
/// the properties of the brine at `t` written into `record` in full (bytes 57 and 60 to 63
/// excepted). False, with `record` untouched, when the brine library is missing or gives no
/// properties; `status` then holds the reason.
bool FillBrinePropertyRecord(const void* anchor, int32_t type, float conc, int32_t concByVolume, float t,
                             BrinePropertyRecord* record, int16_t* status);

} // namespace rating

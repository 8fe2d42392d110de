#pragma once
// The brine side of the brine-cooled lines: the brine library bound for one export call, its
// error codes as status words, and the brine property record that a caller fills once and
// hands back to the rating variants that bind no library.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// Brine properties at one temperature (84 bytes). Bytes 57 and 60 to 63 are never written.
struct BrinePropertyRecord {
    double Cp;            ///< kJ/kgK
    double Eta;           ///< Pa s
    double H;             ///< kJ/kg
    double Lambda;        ///< W/mK
    double Ny;            ///< mm²/s
    double Prandtl;       ///< -
    double Rho;           ///< kg/m³
    uint8_t ConcByVolume; ///< the low byte of the caller's concentration flag
    uint8_t notWritten57;
    int16_t Type; ///< brine type
    uint8_t notWritten60[4];
    float Conc;      ///< %, as passed
    float ConcOther; ///< %, on the other basis
    float t;         ///< °C of the evaluation
    float TFreeze;   ///< °C, lowest valid temperature
    float TBoil;     ///< °C, highest valid temperature
};

#pragma pack(pop)

static_assert(sizeof(BrinePropertyRecord) == 84);
static_assert(offsetof(BrinePropertyRecord, Cp) == 0 && offsetof(BrinePropertyRecord, Eta) == 8);
static_assert(offsetof(BrinePropertyRecord, H) == 16 && offsetof(BrinePropertyRecord, Lambda) == 24);
static_assert(offsetof(BrinePropertyRecord, Ny) == 32 && offsetof(BrinePropertyRecord, Prandtl) == 40);
static_assert(offsetof(BrinePropertyRecord, Rho) == 48 && offsetof(BrinePropertyRecord, ConcByVolume) == 56);
static_assert(offsetof(BrinePropertyRecord, Type) == 58 && offsetof(BrinePropertyRecord, Conc) == 64);
static_assert(offsetof(BrinePropertyRecord, ConcOther) == 68 && offsetof(BrinePropertyRecord, t) == 72);
static_assert(offsetof(BrinePropertyRecord, TFreeze) == 76 && offsetof(BrinePropertyRecord, TBoil) == 80);

namespace rating {

/// The properties the ratings use.
struct BrineState {
    double cp = 0;     ///< kJ/kgK
    double lambda = 0; ///< W/mK
    double ny = 0;     ///< mm²/s
    double prandtl = 0;
    double rho = 0; ///< kg/m³
};

/// The properties of a brine property record.
BrineState brineStateOf(const BrinePropertyRecord& record);

/// The status word for an error code of the brine library: 0 for none, the code itself for
/// 100, 101, 102 and 103 (no property data), 0 for any other code (the rating still fails).
int16_t brineErrorStatus(int32_t error);

/// "Brine.dll" with its entry "PPCoolant", bound for the life of the object (one export call)
/// and released on every path.
class BrineLibrary {
public:
    /// `caller`: an address inside the library that binds, whose folder holds the brine
    /// library. The names can be changed for tests.
    explicit BrineLibrary(const void* caller, const char* file = "Brine.dll",
                          const char* entry = "PPCoolant");
    ~BrineLibrary();
    BrineLibrary(const BrineLibrary&) = delete;
    BrineLibrary& operator=(const BrineLibrary&) = delete;

    /// 0 when bound, else the status of the binding (library or entry missing).
    int16_t bindStatus() const { return m_bindStatus; }

    /// Evaluates the brine (concentration by volume when the low byte of `concByVolume` is
    /// set). False when it is not bound or reports an error code: `status` gets the binding's
    /// status or brineErrorStatus of the code, and `state` stays as it was.
    bool evaluate(int32_t type, float conc, int32_t concByVolume, float t, BrineState& state,
                  int16_t& status) const;

    /// All outputs of one evaluation (the record of BPPSLK / BPPSRK); as evaluate, with the
    /// record untouched on failure.
    bool fillRecord(int32_t type, float conc, int32_t concByVolume, float t, BrinePropertyRecord& record,
                    int16_t& status) const;

private:
    using Entry = bool (*)(int32_t, float, int32_t, float, float*, double*, double*, double*, double*,
                           double*, double*, double*, float*, float*, int32_t*);
    void* m_library = nullptr;
    Entry m_entry = nullptr;
    int16_t m_bindStatus = 0;
};

/// The export BPPSLK / BPPSRK: writes status 0 first, binds the brine library next to
/// `caller`, fills the record. False with the record untouched on any failure.
bool BrinePropertyExport(const void* caller, int32_t type, float conc, int32_t concByVolume, float t,
                         BrinePropertyRecord* record, int16_t* status);

} // namespace rating

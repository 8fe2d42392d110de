/*
 * Fetches brine properties from a dynamically loaded library and turns its replies into status
 * words. A BrineLibrary binds the entry on construction and keeps any failure as a status, which
 * each later query reports instead of calling through a null pointer. The export at the end binds,
 * queries into a local state and only then fills the caller's record, while ratings with given
 * properties go the other way, from record to state.
 */
#include "rating/common/BrineProperties.h"

#include "rating/common/RatingStatus.h"

#include "platform/LibraryLoader.h"

#include <cmath>

namespace rating {
namespace {

bool usable(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

BrineState brineStateOf(const BrinePropertyRecord& record) {
    BrineState state;
    state.cp = record.Cp;
    state.eta = record.Eta;
    state.h = record.H;
    state.lambda = record.Lambda;
    state.ny = record.Ny;
    state.prandtl = record.Prandtl;
    state.rho = record.Rho;
    state.concOther = record.ConcOther;
    state.tFreeze = record.TFreeze;
    state.tBoil = record.TBoil;
    return state;
}

int16_t BrineErrorStatus(int32_t code) {
    // Switches on the full 32-bit code before narrowing: 65636 would become 100 as int16_t, but
    // here it falls to the default.
    switch (code) {
    case kStatusBrineTypeUnknown:
    case kStatusBrineBelowFreezing:
    case kStatusBrineAboveBoiling:
        return static_cast<int16_t>(code);
    default:
        // A code the library does not name still means it gave no properties.
        return kStatusBrineNoData;
    }
}

BrineLibrary::BrineLibrary(const void* anchor) {
    m_library = platform::loadLibrary("Brine.dll", anchor);
    if (m_library == nullptr) {
        m_bindStatus = kStatusLibraryMissing;
        return;
    }
    m_ppCoolant = platform::entry<PPCoolantFn>(m_library, "PPCoolant");
    if (m_ppCoolant == nullptr) {
        m_bindStatus = kStatusEntryMissing;
        platform::freeLibrary(m_library);
        // Cleared so that the destructor does not release the same handle again.
        m_library = nullptr;
    }
}

BrineLibrary::~BrineLibrary() {
    platform::freeLibrary(m_library);
}

bool BrineLibrary::properties(int32_t type, float conc, int32_t concByVolume, float t, BrineState& state,
                              int16_t& status) const {
    if (m_ppCoolant == nullptr) {
        status = m_bindStatus;
        return false;
    }
    BrineState s;
    // Should the entry leave this at 0 and write nothing, the zeros in s still fail the check
    // below.
    int32_t error = 0;
    m_ppCoolant(type, conc, concByVolume, t, &s.concOther, &s.cp, &s.eta, &s.h, &s.lambda, &s.ny, &s.prandtl,
                &s.rho, &s.tFreeze, &s.tBoil, &error);
    // Eta and h are not tested, so an enthalpy of zero or below passes.
    if (error == 0 &&
        !(usable(s.cp) && usable(s.lambda) && usable(s.ny) && usable(s.prandtl) && usable(s.rho)))
        error = kStatusBrineNoData;
    if (error != 0) {
        status = BrineErrorStatus(error);
        return false;
    }
    // Assigned only on success; a failed query leaves the caller's state as it was.
    state = s;
    return true;
}

bool FillBrinePropertyRecord(const void* anchor, int32_t type, float conc, int32_t concByVolume, float t,
                             BrinePropertyRecord* record, int16_t* status) {
    // Without a status word no reason can be reported, so not even the library is loaded.
    if (status == nullptr) return false;
    *status = kStatusOk;
    if (record == nullptr) {
        *status = kStatusRecordMissing;
        return false;
    }
    BrineLibrary brine(anchor);
    if (!brine.bound(*status)) return false;
    BrineState s;
    if (!brine.properties(type, conc, concByVolume, t, s, *status)) return false;
    record->Cp = s.cp;
    record->Eta = s.eta;
    record->H = s.h;
    record->Lambda = s.lambda;
    record->Ny = s.ny;
    record->Prandtl = s.prandtl;
    record->Rho = s.rho;
    record->ConcByVolume = static_cast<uint8_t>(concByVolume & 0xFF);
    record->Type = static_cast<int16_t>(type);
    record->Conc = conc;
    record->ConcOther = s.concOther;
    record->t = t;
    record->TFreeze = s.tFreeze;
    record->TBoil = s.tBoil;
    return true;
}

} // namespace rating

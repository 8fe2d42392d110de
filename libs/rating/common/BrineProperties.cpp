#include "rating/common/BrineProperties.h"

#include "rating/common/RatingStatus.h"

#include "platform/LibraryLoader.h"

namespace rating {

BrineState brineStateOf(const BrinePropertyRecord& record) {
    return {record.Cp, record.Lambda, record.Ny, record.Prandtl, record.Rho};
}

int16_t brineErrorStatus(int32_t error) {
    switch (error) {
    case kStatusBrineTypeUnknown:
    case kStatusBrineBelowFreezing:
    case kStatusBrineAboveBoiling:
    case kStatusBrineNoData:
        return static_cast<int16_t>(error);
    default:
        return kStatusOk;
    }
}

BrineLibrary::BrineLibrary(const void* caller, const char* file, const char* entry) {
    m_library = platform::loadLibrary(file, caller);
    if (m_library == nullptr) {
        m_bindStatus = kStatusLibraryMissing;
        return;
    }
    m_entry = platform::entry<Entry>(m_library, entry);
    if (m_entry == nullptr) {
        m_bindStatus = kStatusEntryMissing;
        platform::freeLibrary(m_library);
        m_library = nullptr;
    }
}

BrineLibrary::~BrineLibrary() {
    if (m_library != nullptr) platform::freeLibrary(m_library);
}

bool BrineLibrary::evaluate(int32_t type, float conc, int32_t concByVolume, float t, BrineState& state,
                            int16_t& status) const {
    BrinePropertyRecord record{};
    if (!fillRecord(type, conc, concByVolume, t, record, status)) return false;
    state = brineStateOf(record);
    return true;
}

bool BrineLibrary::fillRecord(int32_t type, float conc, int32_t concByVolume, float t,
                              BrinePropertyRecord& record, int16_t& status) const {
    if (m_entry == nullptr) {
        status = m_bindStatus;
        return false;
    }
    float concOther = 0, tFreeze = 0, tBoil = 100;
    double cp = 0, eta = 0, h = 0, lambda = 0, ny = 0, prandtl = 0, rho = 0;
    int32_t error = 0;
    m_entry(type, conc, concByVolume, t, &concOther, &cp, &eta, &h, &lambda, &ny, &prandtl, &rho, &tFreeze,
            &tBoil, &error);
    if (error != 0) {
        // Any code means the properties are not there: an unknown one ends the rating too.
        status = brineErrorStatus(error);
        return false;
    }
    record.Cp = cp;
    record.Eta = eta;
    record.H = h;
    record.Lambda = lambda;
    record.Ny = ny;
    record.Prandtl = prandtl;
    record.Rho = rho;
    record.ConcByVolume = static_cast<uint8_t>(concByVolume & 0xFF);
    record.Type = static_cast<int16_t>(type);
    record.Conc = conc;
    record.ConcOther = concOther;
    record.t = t;
    record.TFreeze = tFreeze;
    record.TBoil = tBoil;
    return true;
}

bool BrinePropertyExport(const void* caller, int32_t type, float conc, int32_t concByVolume, float t,
                         BrinePropertyRecord* record, int16_t* status) {
    if (status != nullptr) *status = kStatusOk;
    if (record == nullptr || status == nullptr) return false;
    const BrineLibrary brine(caller);
    if (brine.bindStatus() != kStatusOk) {
        *status = brine.bindStatus();
        return false;
    }
    return brine.fillRecord(type, conc, concByVolume, t, *record, *status);
}

} // namespace rating

#pragma once
// The rating engine (Cls_Calculator): rates every candidate row of a result set through the
// line's rating library, writes the results into the row and removes the rows that fail the
// user's limits. The configurator creates it through the component registry and reaches it
// only through this interface.

#include <cstdint>
#include <optional>

class Cls_Configurator;
class Cls_ResultSet;
class Cls_UserDataFilter;
class QWidget;

class RatingEngine {
public:
    virtual ~RatingEngine() = default;

    /// Set by the configurator right after creation; the engine reaches the controller and
    /// the user filter through it.
    Cls_Configurator* AppConfigurator = nullptr;

    /// Rate the set in place and leave it on its first record. DX, brine, pump circulation and
    /// dry coolers skip the trailing record with an empty `typ`; the condenser set has none.
    virtual void GetDataDll(Cls_ResultSet& set, int16_t calcId) = 0;
    virtual void GetDataDllLks(Cls_ResultSet& set, int16_t calcId) = 0;
    virtual void GetDataDllplk(Cls_ResultSet& set, int16_t calcId) = 0;
    virtual void GetDataDllsrk(Cls_ResultSet& set, int16_t calcId) = 0;
    virtual void GetDataDllAlv(Cls_ResultSet& set, int16_t calcId) = 0;

    /// The member of the device type's line; false for a type without one.
    bool rate(int16_t deviceType, Cls_ResultSet& set, int16_t calcId);
};

/// The brine property calculator of the brine additional-data page (Cls_CalcBrineData).
class BrineDataCalculator {
public:
    virtual ~BrineDataCalculator() = default;
    /// Computes the properties of the filter's brine at the mean of its inlet and outlet
    /// temperatures and writes them into the page.
    virtual void calcZusatzDatenSole(QWidget& page, const Cls_UserDataFilter& filter) = 0;
    /// The brine flow in m³/h that carries `capacityKW` between the filter's brine inlet and
    /// outlet temperatures (the brine's density and heat capacity at their mean); none when the
    /// brine, its state or the temperature difference gives no flow.
    virtual std::optional<double> brineFlow(const Cls_UserDataFilter& filter, double capacityKW) {
        (void)filter;
        (void)capacityKW;
        return std::nullopt;
    }
};

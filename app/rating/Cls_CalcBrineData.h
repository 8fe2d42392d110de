#pragma once
// The brine properties of the brine additional-data page: the chosen brine at the mean of its
// inlet and outlet temperatures, from the brine library.

#include "core/RatingEngine.h"
#include "rating/RatingLibraries.h"

class Cls_CalcBrineData : public BrineDataCalculator {
public:
    /// `libraryAnchor`: an address in the binary beside which the brine library lies
    /// (nullptr: the program).
    explicit Cls_CalcBrineData(const void* libraryAnchor = nullptr) : m_libs(libraryAnchor) {}

    /// The page must implement ZusatzDatenSolePage. Throws RatingError when the brine library
    /// or its entry is missing.
    void calcZusatzDatenSole(QWidget& page, const Cls_UserDataFilter& filter) override;
    /// Throws RatingError when the brine library or its entry is missing.
    std::optional<double> brineFlow(const Cls_UserDataFilter& filter, double capacityKW) override;

private:
    rating::Libraries m_libs;
};

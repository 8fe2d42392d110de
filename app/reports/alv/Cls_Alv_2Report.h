#pragma once
// Cls_Alv_2Report: the offer of a condenser rated with two to eight refrigerant circuits. The
// condenser window creates one per request when the search has more than one circuit. It
// gathers what the one-circuit documents gather and fills the multi-circuit template with their
// body, the table of circuits after the designation, and its own head and foot: page 1 ends with
// notes, remark and filler lines; page 2 holds prices, terms and the list of accessories. There
// is no data sheet of several circuits: such a request is refused.

#include "reports/alv/Cls_AlvReport.h"

#include <cstdint>

class Cls_Alv_2Report : public Cls_AlvReport {
public:
    Cls_Alv_2Report() = default;

    bool DatenBlattAusfuellen(const UnitChoice& choice, int16_t reptyp) override;

    /// Loads the template and fills the head of page 1; the page text is always "1 of 2".
    void GenerateAngebotHeader(int16_t countvar);
    /// The end of page 1, page 2 (prices, terms) and the closing or the list of accessories.
    void GenerateAngebotFooter(Supplements& rows);
    /// Sets the filler-line count from the record's circuit count (the arguments are not used).
    void DelLines(int16_t KrLauefe, int16_t i_InsLines);
    int16_t fillerLines() const { return i_LeerZeilen; }

    /// Text id of the refused data-sheet request.
    static constexpr int16_t I_MsgKeinDatenblatt = 3880;

protected:
    /// Several circuits have an offer of their own template.
    QString templatePath(bool sheet) const override;
    /// The table of circuits, and the separate-circuits note when a circuit calls for it.
    void circuitTable() override;

private:
    /// Every table from the head on ends at one right edge.
    void AlignTableWidths();

    int16_t i_LeerZeilen = 0;
};

namespace frimo {
/// Registers the offer of several circuits with the condenser window.
void registerAlvCircuitsReport();
} // namespace frimo

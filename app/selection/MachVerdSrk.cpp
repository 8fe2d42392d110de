/*
 * Supplies three series to the shared SeriesPicker, which does the button handling; the code here
 * adds the table, the previews and the filter field that receives the choice.
 */
#include "selection/MachVerdSrk.h"

#include "core/model/Cls_UserDataFilter.h"

namespace {

QVector<SeriesButton> buttons() {
    return {
        {"GQV", "GQV", "pic_GqVA", "pic_GqVP", {120, 0}, {120, 0}, "\\bilder\\cqv08.bmp", 0, 2119, " GQV"},
        {"GQH",
         "GQH",
         "pic_GqHA",
         "pic_GqHP",
         {120, 360},
         {120, 360},
         "\\bilder\\cqh08.bmp",
         4,
         2119,
         " GQH"},
        {"CGQV",
         "CGQV",
         "pic_CGqVA",
         "pic_CGqVP",
         {120, 720},
         {120, 720},
         "\\bilder\\CCQV.bmp",
         2,
         1120,
         " CGQV"},
    };
}

} // namespace

MachVerdSrk::MachVerdSrk(QWidget* parent)
    : SeriesPicker(parent, QStringLiteral("MachVerdSrk"), buttons(), {3000, 1860}, {1522, 60, 1310, 675}) {
    // Keys are the tile numbers from the table: 0 for GQV, 4 for GQH and 2 for CGQV. A tile number
    // changed in one place must change in the other.
    m_tilePreviews = {{0, "\\bilder\\cqv08.bmp"}, {2, "\\bilder\\ccqv.bmp"}, {4, "\\bilder\\cqh08.bmp"}};
}

void MachVerdSrk::writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const {
    // The choice replaces the whole list in the filter field rather than adding to it.
    filter.VerdamferartPerlane = slotValues;
}

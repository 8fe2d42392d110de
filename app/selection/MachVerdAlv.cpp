/*
 * Supplies the condenser series to the shared SeriesPicker: the table of buttons, the preview
 * pictures and the translation of codes on their way in and out. A button's position in the table
 * is its index in the overrides, and its code goes into the filter through filterCode and
 * writeFilter. plainCode works in the other direction and turns a code from outside into one that
 * a button carries.
 */
#include "selection/MachVerdAlv.h"

#include "selection/PictureBox.h"

#include "core/model/Cls_UserDataFilter.h"

#include <stdexcept>

namespace {

// The order is fixed by index checks elsewhere: 2 and 3 must stay YQV and YQH for isButtonYQAktiv,
// and startsByCaller names 0, 1 and 4.
QVector<SeriesButton> buttons() {
    return {
        {"CQV", "CQV", "pic_CqVA", "pic_CqVP", {120, 0}, {133, 32}, "\\bilder\\cqv08_k.bmp", 0, 2118, " CQV"},
        {"CQH",
         "CQH",
         "pic_CqHA",
         "pic_CqHP",
         {120, 360},
         {120, 360},
         "\\bilder\\cqh08.bmp",
         4,
         2118,
         " CQH"},
        {"YQV", "YQV", "pic_YqVA", "pic_YqVP", {120, 1305}, {120, 1305}, "\\bilder\\yqv.bmp", 1, 1112, " YQ"},
        {"YQH", "YQH", "pic_YqHA", "pic_YqHP", {120, 1665}, {120, 1665}, "\\bilder\\yqh.bmp", 5, 1112, " YQ"},
        {"CCQV",
         "CCQV",
         "pic_CCqVA",
         "pic_CCqVP",
         {120, 720},
         {120, 720},
         "\\bilder\\ccqv.bmp",
         1,
         1117,
         " CCQV"},
    };
}

} // namespace

MachVerdAlv::MachVerdAlv(QWidget* parent)
    : SeriesPicker(parent, QStringLiteral("MachVerdAlv"), buttons(), {3105, 2205}, {1522, 60, 1310, 675}) {
    // The keys are the tile numbers of the button table, not button indexes: CCQV is button 4 but
    // shares tile 1 with YQV there, while its own preview stands here under 2.
    m_tilePreviews = {{0, "\\bilder\\cqv08.bmp"},
                      {1, "\\bilder\\yqv.bmp"},
                      {2, "\\bilder\\ccqv.bmp"},
                      {4, "\\bilder\\cqh08.bmp"},
                      {5, "\\bilder\\yqh.bmp"}};
    // The YQ series come only from outside: their passive pictures take no click.
    box(5)->setEnabled(false);
    // Button k owns box 2k for the active and 2k + 1 for the passive picture, so buttons 2 and 3
    // give 5 and 7.
    box(7)->setEnabled(false);
}

QString MachVerdAlv::filterCode(int button, const Cls_UserDataFilter& filter) const {
    const QString code = m_buttons[button].code;
    if (code != QLatin1String("CCQV")) return code;
    try {
        // The refrigerant is compared as text, so a number 717 and the string "717" both match and
        // yield CNQV.
        if (filter.getKaeltemittelAlv(1).toString().toUpper() == QLatin1String("717"))
            return QStringLiteral("CNQV");
    } catch (const std::out_of_range&) {
        // No circuit yet: no ammonia form.
    }
    return code;
}

void MachVerdAlv::writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const {
    filter.VerdamferartPerlane = slotValues;
}

QString MachVerdAlv::plainCode(const QString& code) {
    // The ammonia condensers of the type preselection are CQV units.
    if (code == QLatin1String("NQH") || code == QLatin1String("NQV")) return QStringLiteral("CQV");
    return code;
}

/*
 * Supplies the Perlane series to the shared SeriesPicker and adapts their codes to the kind of
 * window they stand in. One series goes by several codes: button 1 carries JXF, is listed as JXN,
 * JXG or JXF depending on the window, and is also found under JX. Codes ending in CO are reduced
 * to their plain series and set the buttons for R744 on the way. The two Settings methods take
 * series away by hiding picture boxes.
 */
#include "selection/MachVerdPerlaneN.h"

#include "selection/PictureBox.h"

#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

namespace {

// Other members address these rows by index: 1 is JXF, 4 is QXI and 6 is UXU, and the R744 rule
// spares 0 and 3. Insert new rows at the end or adjust those checks.
QVector<SeriesButton> buttons() {
    return {
        {"QX", "QX", "pic_qxa", "pic_qxp", {150, 120}, {150, 120}, "\\bilder\\qx_k.bmp", 0, 1101, " QX"},
        {"JXF", "JX", "pic_jxa", "pic_jxp", {150, 1200}, {150, 1200}, "\\bilder\\jx_k.bmp", 5, 1102, " JX"},
        {"WJ",
         "WJ",
         "pic_wja",
         "pic_wjp",
         {150, 840},
         {150, 840},
         "\\bilder\\wj_ind_k.bmp",
         1,
         1101,
         " WJ industrial"},
        {"JQ",
         "JQ",
         "pic_jqa",
         "pic_jqp",
         {150, 1560},
         {150, 1560},
         "\\bilder\\jq_d_k.bmp",
         2,
         1102,
         " JQ.D"},
        {"QXI",
         "QXI",
         "pic_qxia",
         "pic_qxip",
         {150, 480},
         {150, 480},
         "\\bilder\\QX_ind_k.bmp",
         4,
         1101,
         " QX industrial"},
        {"QJ", "ZJ", "pic_qja", "pic_qjp", {1680, 1200}, {1680, 1200}, "\\bilder\\zj_k.bmp", 3, 1110, " ZJ"},
        {"UXU",
         "UXU",
         "pic_uxua",
         "pic_uxup",
         {1680, 1560},
         {1680, 1560},
         "\\bilder\\uxu_k.bmp",
         7,
         1111,
         " UXU"},
    };
}

} // namespace

MachVerdPerlaneN::MachVerdPerlaneN(QWidget* parent)
    : SeriesPicker(parent, QStringLiteral("MachVerdPerlaneN"), buttons(), {3030, 1935},
                   {1608, 120, 1308, 672}) {
    // Keyed by tile number, which differs from the button index: JXF is button 1 but tile 5. Tile
    // 6 has a picture here though no button refers to it.
    m_tilePreviews = {{0, "\\bilder\\qx_k.bmp"}, {1, "\\bilder\\wj_ind_k.bmp"}, {2, "\\bilder\\jq_d_k.bmp"},
                      {3, "\\bilder\\zj_k.bmp"}, {4, "\\bilder\\QX_ind_k.bmp"}, {5, "\\bilder\\jx_k.bmp"},
                      {6, "\\bilder\\jw.bmp"},   {7, "\\bilder\\uxu_k.bmp"}};
    hideButton(6);
}

void MachVerdPerlaneN::writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const {
    filter.VerdamferartPerlane = slotValues;
}

QString MachVerdPerlaneN::listCode(int button) const {
    // Codes other than that of button 1 do not depend on the window; without a host the table's
    // JXF is used.
    if (button != 1 || hostWindow() == nullptr) return m_buttons[button].code;
    // The JX series in the form of the window's line.
    switch (hostWindow()->viewId()) {
    case Cls_Definitions::I_LKP:
        return QStringLiteral("JXN");
    case Cls_Definitions::I_LKS:
        return QStringLiteral("JXG");
    default:
        return QStringLiteral("JXF");
    }
}

QVector<QPair<int, QString>> MachVerdPerlaneN::typeOrder() const {
    // Pairs a button index with its type name in the order wanted for types, which is not the
    // table order: QXI, button 4, comes second.
    return {{0, "QX"}, {4, "QXI"}, {2, "WJ"}, {1, "JX"}, {3, "JQ"}, {5, "QJ"}, {6, "UXU"}};
}

// Has a side effect: a CO code also changes the R744 state of the buttons, so this is more than a
// lookup. QXCO comes back as QX, and JX passes through both branches to become JXF.
QString MachVerdPerlaneN::plainCode(const QString& code) {
    QString plain = code;
    if (code == QLatin1String("JQCO")) {
        plain = QStringLiteral("JQ");
        AdjustButtonsTo744(false);
    } else if (code == QLatin1String("QXCO")) {
        plain = QStringLiteral("QX");
        AdjustButtonsTo744(false);
    }
    return passiveCode(plain);
}

QString MachVerdPerlaneN::passiveCode(const QString& code) const {
    return code == QLatin1String("JX") ? QStringLiteral("JXF") : code;
}

void MachVerdPerlaneN::SettingsLks() {
    // Slots are 2k for the active and 2k + 1 for the passive picture of button k: 11 is the
    // passive QJ picture, 12 and 13 are both of UXU.
    for (int slot : {11, 12, 13})
        box(slot)->hide();
}

void MachVerdPerlaneN::SettingsPlk() {
    // As in SettingsLks, with slots 6 and 7 added, which are both pictures of JQ, button 3.
    for (int slot : {6, 7, 11, 12, 13})
        box(slot)->hide();
}

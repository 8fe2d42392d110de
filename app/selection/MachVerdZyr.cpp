/*
 * Supplies the Zyr series to the shared SeriesPicker and acts as the second half of a choice split
 * over two pickers. GetStringOfActiveButton therefore continues a code list that the partner has
 * begun, while writeFilter fills a filter field of its own. Codes from outside pass through
 * plainCode, which may also set the buttons for R744. The Settings methods thin out or clear the
 * picker for particular windows.
 */
#include "selection/MachVerdZyr.h"

#include "selection/BlockHost.h"
#include "selection/PictureBox.h"

#include "core/model/Cls_UserDataFilter.h"

namespace {

// VQ sits at index 3, before JYnu at 4, and the index checks in the class rely on that.
QVector<SeriesButton> buttons() {
    return {
        {"QZ",
         "QZ",
         "pic_qza",
         "pic_qzp",
         {120, 84},
         {120, 84},
         "\\bilder\\qz_d_k.bmp",
         8,
         0,
         " orvane tilk QZ"},
        {"JZ",
         "JZ",
         "pic_jza",
         "pic_jzp",
         {120, 444},
         {120, 444},
         "\\bilder\\jz_c_k.bmp",
         9,
         0,
         "dulmore JZ"},
        {"JYka",
         "JYka",
         "pic_jykaa",
         "pic_jykap",
         {120, 804},
         {120, 804},
         "\\bilder\\JYka_C_k.bmp",
         10,
         0,
         "kavrel JY"},
        {"VQ",
         "VQ",
         "pic_vqa",
         "pic_vqp",
         {1680, 1080},
         {1680, 1080},
         "\\bilder\\vq_c_k.bmp",
         12,
         1103,
         " VQ"},
        {"JYnu",
         "JYnu",
         "pic_jynua",
         "pic_jynup",
         {120, 1164},
         {120, 1164},
         "\\bilder\\JYnu_C_k.bmp",
         11,
         0,
         "nuvaret JY"},
    };
}

} // namespace

MachVerdZyr::MachVerdZyr(QWidget* parent)
    : SeriesPicker(parent, QStringLiteral("MachVerdZyr"), buttons(), {3030, 1575}, {1575, 120, 1305, 675}) {
    // Replaces the object name of the shared preview, so a lookup by name has to use this one.
    preview()->setObjectName(QStringLiteral("pic_bilderzyr"));
    m_tilePreviews = {{8, "\\bilder\\qz_d_k.bmp"},
                      {9, "\\bilder\\jz_c_k.bmp"},
                      {10, "\\bilder\\jyka_c.bmp"},
                      {11, "\\bilder\\jynu_c.bmp"},
                      {12, "\\bilder\\vq_c_k.bmp"}};
}

void MachVerdZyr::GetStringOfActiveButton(QStringList& codes, int16_t& last) const {
    // Appends after the partner's codes; `last` stays the partner's.
    int index = last + 1;
    for (int k = 0; k < buttonCount(); ++k) {
        if (!isActive(k)) continue;
        // Growing one entry at a time also cuts off anything that stood behind the position being
        // written.
        codes.resize(index + 1);
        codes[index] = m_buttons[k].code;
        ++index;
    }
    // Reached with last = -1 and no active button here: the caller gets a list with one empty code
    // instead of an empty list.
    if (index == 0) codes = QStringList{QString()};
}

bool MachVerdZyr::IsButtonNotVqActiv() const {
    return isActive(0) || isActive(1) || isActive(2) || isActive(4);
}

QVector<QPair<int, QString>> MachVerdZyr::typeOrder() const {
    // VQ is listed last although its button index is lower than that of JYnu.
    return {{0, "QZ"}, {1, "JZ"}, {2, "JYka"}, {4, "JYnu"}, {3, "VQ"}};
}

void MachVerdZyr::writeFilter(Cls_UserDataFilter& filter, const QVariantList& slotValues) const {
    filter.VerdamferartZyr = slotValues;
}

QString MachVerdZyr::plainCode(const QString& code) {
    QString plain = code;
    if (code == QLatin1String("QZCO")) plain = QStringLiteral("QZ");
    if (code == QLatin1String("JQVO")) plain = QStringLiteral("JYnu");
    // A changed code is the sign that one of the special forms came in; ordinary codes leave the
    // R744 state alone.
    if (plain != code) AdjustButtonsTo744(false);
    return plain;
}

void MachVerdZyr::SettingsLks() {
    hideButton(2);
    hideButton(3);
    // Slots 8 and 9 are the two pictures of JYnu, button 4. They move up to the place of JYka,
    // which was just hidden, so no gap stays in the column.
    for (int slot : {8, 9}) {
        QWidget* picture = box(slot);
        frimo::placeTwips(picture, 120, 804, kButtonWidthTwips, kButtonHeightTwips);
    }
}

void MachVerdZyr::SettingsPlk() {
    for (int k = 0; k < buttonCount(); ++k)
        hideButton(k);
    preview()->hide();
}

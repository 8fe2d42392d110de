// The blocks of a data sheet's or offer's body that every line fills alike: the reference lines,
// the dimension letters and the two drawings.

#include "Cls_LineReport.h"

#include "Cls_LineReportHelper.h"
#include "ReportDocument.h"

#include "core/model/Cls_Envirement.h"
#include "selection/Pictures.h"

#include <utility>

using frimo::report::CoilDimensions;
using frimo::report::MainDimensions;

// Expects m_envt and m_helper to be set. Both labels pass through label(), so they end in the
// colon of the document's language, while the two values go in just as m_envt holds them.
void Cls_LineReport::referenceLines() {
    Cls_LineReportHelper& h = *m_helper;
    h.fill({{"Referenz", h.label(3008)},
            {"WertReferenz", m_envt->WertReferenz},
            {"Kuehlstelle", h.label(siteLabelText())},
            {"WertKuehlstelle", m_envt->WertKuehlstelle},
            {"Leer1", QString(19, QLatin1Char(' '))}});
    // The lock acts on the current field, which is Leer1 because it is filled last: it ends locked
    // even if the report type lists its id as editable. Moving Leer1 up in the list would lock
    // another field.
    h.document().setFieldChangeable(false);
}

void Cls_LineReport::dimensionLetters(const CoilDimensions& d) {
    // The label of Hv comes from the data (s_BHv), unlike the fixed labels of A and W.
    dimensionLetters(
        d, {QStringLiteral("A   = "), d.s_MassA, QStringLiteral("W  = "), d.s_MassW, d.s_BHv, d.s_MassHv});
}

void Cls_LineReport::dimensionLetters(const MainDimensions& d) {
    // The templates keep the places of A, W and Hv: a blank keeps each field.
    const QString blank = QStringLiteral(" ");
    dimensionLetters(d, {blank, blank, blank, blank, blank, blank});
}

// `rest` alternates label and value: 0 and 1 are A, 2 and 3 are W, 4 and 5 are Hv. Swapping
// entries would print a value under the wrong letter.
void Cls_LineReport::dimensionLetters(const MainDimensions& d, const std::array<QString, 6>& rest) {
    m_helper->fill({{"H", QStringLiteral("H   = ")},
                    {"WH", d.s_MassH},
                    {"B", QStringLiteral("B   = ")},
                    {"WB", d.s_MassB},
                    {"T", QStringLiteral("T   = ")},
                    {"WT", d.s_MassT},
                    {"L", QStringLiteral("L   = ")},
                    {"WL", d.s_MassL},
                    {"F", QStringLiteral("F   = ")},
                    {"WF", d.s_MassF},
                    {"A", rest[0]},
                    {"WA", rest[1]},
                    {"W", rest[2]},
                    {"WW", rest[3]},
                    {"Hv", rest[4]},
                    {"WHv", rest[5]}});
}

void Cls_LineReport::placeDrawings(const MainDimensions& d, const DrawingRule& rule) {
    ReportDocument& doc = m_helper->document();
    const std::pair<const char*, QString> drawings[] = {{"Image1", d.s_Zeich_Seitenans},
                                                        {"Image2", d.s_Zeich_Vorderans}};
    for (const auto& [field, name] : drawings) {
        // Empties the field and makes it current, so that the calls below act on it.
        m_helper->SetField(QLatin1String(field), QString());
        // SetField leaves a field locked unless its id is editable, so it is opened before the
        // picture goes in; rule.after settles its final state.
        doc.setFieldChangeable(true);
        const QString wanted = QStringLiteral("\\Bilder\\Zeichnungen\\") + name;
        // An unnamed drawing has no file to look for.
        const QString path = name.isEmpty() ? QString() : frimo::findPicture(wanted);
        // A file not found and a failed insertion are reported alike. For an unnamed drawing,
        // Tell::Path still lists the bare folder, whereas Tell::FileName lists nothing.
        if (path.isEmpty() || !doc.insertPicture(path, -1, 100, 100)) {
            if (rule.tell == DrawingRule::Tell::Path)
                m_missingPictures << wanted;
            else if (rule.tell == DrawingRule::Tell::FileName && !name.isEmpty())
                m_missingPictures << name;
        }
        // SideOpen leaves Image1 changeable and locks Image2, Locked closes both, and any other
        // value leaves both open.
        const bool side = QLatin1String(field) == QLatin1String("Image1");
        if (rule.after == DrawingRule::After::SideOpen)
            doc.setFieldChangeable(side);
        else if (rule.after == DrawingRule::After::Locked)
            doc.setFieldChangeable(false);
    }
}

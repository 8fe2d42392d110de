#include "projects/Cls_ProjectExport.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/ProjectControl.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectArticle.h"
#include "projectdata/ProjectMoney.h"
#include "selection/GridExport.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTableView>

using frimo::csvField;
using namespace frimo::projects;

namespace {

/// A money column re-written in the money pattern; a text that is not a number stays as held.
QString moneyField(const QVariant& value, const frimo::Separators& seps) {
    if (value.isNull()) return {};
    const std::optional<double> number = value.typeId() == QMetaType::QString
                                             ? frimo::parseLocaleNumber(value.toString(), seps)
                                             : std::optional<double>(value.toDouble());
    return number ? moneyText(*number, seps) : value.toString();
}

/// A total of the window's sum row (as its label shows it, perhaps grouped "1.075,00" or with a
/// leading blank) written as the rows' numbers are: the count as a whole number, an amount in the
/// money pattern; a text that is no number stays as it is.
QString sumField(const QString& shown, const frimo::Separators& seps, bool money) {
    const QString trimmed = shown.trimmed();
    const std::optional<double> number = frimo::parseLocaleNumber(trimmed, seps);
    if (!number) return trimmed;
    return money ? moneyText(*number, seps) : frimo::formatNumber(*number, QStringLiteral("0"), seps);
}

} // namespace

bool Cls_ProjectExport::naechsterTeil(QString& text, QString& teil, const QString& separator) {
    const int at = text.indexOf(separator, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        teil = text.left(at);
        text = text.mid(at + separator.size());
        return true;
    }
    if (text.isEmpty()) return false;
    teil = text;
    text.clear();
    return true;
}

QString Cls_ProjectExport::CaptionEinzeilig(const QVariant& caption) {
    QString text = caption.toString();
    QString teil;
    QString result;
    do {
        naechsterTeil(text, teil, QStringLiteral("\r\n"));
        result += teil.trimmed() + QLatin1Char(' ');
    } while (!text.isEmpty());
    return result;
}

QString Cls_ProjectExport::NullZuLeerzeichen(const QVariant& value, Cls_Controler& controller) {
    if (!value.isValid() || value.isNull()) return QStringLiteral(" ");
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return frimo::formatGeneral(value.toDouble(), separatorsOf(controller));
    default:
        return value.toString();
    }
}

bool Cls_ProjectExport::ExportProject(const QString& dateiname, const Cls_Projectdata& ProjectData,
                                      const QString& nelements, const QString& totalbrutto,
                                      const QString& totalnetto) {
    Cls_Controler& c = ProjectControler != nullptr && ProjectControler->AppControler != nullptr
                           ? *ProjectControler->AppControler
                           : ProjectData.controller();
    const frimo::Separators seps = separatorsOf(c);
    const QString sep = QStringLiteral(";");

    QStringList lines;
    // The head lines keep the export's " : "; French sets its no-break space before the colon.
    const QString colon =
        c.i_spracheflag == Cls_Definitions::I_Sp_F ? QStringLiteral("\u00A0: ") : QStringLiteral(" : ");
    lines << csvField(c.LoadString(1212) + colon + ProjectData.projectName);
    lines << csvField(c.LoadString(1213) + colon + ProjectData.customer);
    lines << QString() << QString();
    QStringList header;
    // The unit's product line and article number follow the columns the file always had, so
    // that a sheet reading those by their place still finds them.
    const int16_t captions[] = {
        2150, 3009, 1387, 2151, 2152, 2153, 2154, 1406, 2155, frimo::projects::kProductLineCaption, 3011};
    for (int16_t id : captions)
        header << csvField(c.LoadString(id));
    lines << header.join(sep);

    // The project's own walk (its sort and filter), without moving its cursor.
    const RecordSet& items = ProjectData.Items;
    const auto value = [&items](int row, const char* field) {
        return items.rowValue(row, items.fieldIndex(QLatin1String(field)));
    };
    for (int row : items.visibleRows()) {
        QString varianten = value(row, "Varianten").toString();
        QString first;
        naechsterTeil(varianten, first, QStringLiteral("\n"));
        const QStringList fields = {
            value(row, "position").toString(),
            value(row, "Kuehlstelle").toString(),
            value(row, "GeraeteTyp").toString(),
            first,
            moneyField(value(row, "BruttoStueck"), seps),
            value(row, "Stueckzahl").toString(),
            moneyField(value(row, "Bruttogesamt"), seps),
            value(row, "rabatt").toString(),
            moneyField(value(row, "netto"), seps),
            value(row, "Produktlinie").toString(),
            frimo::projects::shownArticle(value(row, "ArtikelNr").toString()),
        };
        QStringList written;
        for (const QString& field : fields)
            written << csvField(field);
        lines << written.join(sep);
        QString teil;
        while (naechsterTeil(varianten, teil, QStringLiteral("\n")))
            lines << QStringLiteral(";;;") + csvField(teil);
        lines << QString();
    }
    lines << QString() << QString();
    lines << csvField(c.LoadString(3061)) + QStringLiteral(";;;;;") +
                 csvField(sumField(nelements, seps, false)) + sep +
                 csvField(sumField(totalbrutto, seps, true)) + QStringLiteral(";;") +
                 csvField(sumField(totalnetto, seps, true));
    return frimo::writeCsvFile(dateiname, lines, c);
}

bool Cls_ProjectExport::exportDgrid(const QString& dateiname, const QTableView& DataGrid1,
                                    Cls_Controler& AppControler) {
    const auto cellText = [&AppControler](const QVariant& value, int) {
        return NullZuLeerzeichen(value, AppControler);
    };
    return frimo::writeCsvFile(dateiname, frimo::gridCsvLines(DataGrid1, cellText), AppControler);
}

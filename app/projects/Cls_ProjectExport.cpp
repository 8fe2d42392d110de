#include "projects/Cls_ProjectExport.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/ProjectControl.h"
#include "core/db/RecordSet.h"
#include "projects/Cls_Projectdata.h"
#include "projects/ProjectMoney.h"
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

/// True when the file or its folder is there but may not be written.
bool accessDenied(const QString& dateiname) {
    const QFileInfo file(dateiname);
    if (file.exists()) return !file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && !folder.isWritable();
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

bool Cls_ProjectExport::writeFile(const QString& dateiname, const QStringList& lines,
                                  Cls_Controler& controller) {
    const auto fail = [&](const QString& message) {
        controller.ShowMsgbox(message, frimo::kStyleExclamation);
        return false;
    };
    if (accessDenied(dateiname)) return fail(controller.LoadString(2039) + QStringLiteral(": ") + dateiname);
    // Written beside the target and put in its place only when complete.
    QSaveFile file(dateiname);
    if (!file.open(QIODevice::WriteOnly))
        return fail(controller.LoadString(3953) + QLatin1Char(' ') + dateiname + QLatin1Char('\n') +
                    file.errorString());
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(controller.LoadString(3953) + QLatin1Char(' ') + dateiname + QLatin1Char('\n') +
                    file.errorString());
    return true;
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
    lines << csvField(c.LoadString(1212) + QStringLiteral(" : ") + ProjectData.projectName);
    lines << csvField(c.LoadString(1213) + QStringLiteral(" : ") + ProjectData.customer);
    lines << QString() << QString();
    QStringList header;
    for (int16_t id : {2150, 3009, 1387, 2151, 2152, 2153, 2154, 1406, 2155})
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
    lines << csvField(c.LoadString(3061)) + QStringLiteral(";;;;;") + csvField(nelements) + sep +
                 csvField(totalbrutto) + QStringLiteral(";;") + csvField(totalnetto);
    return writeFile(dateiname, lines, c);
}

bool Cls_ProjectExport::exportDgrid(const QString& dateiname, const QTableView& DataGrid1,
                                    Cls_Controler& AppControler) {
    const QAbstractItemModel* model = DataGrid1.model();
    QList<int> columns;
    QString header;
    if (model != nullptr)
        for (int column = 0; column < model->columnCount(); ++column) {
            if (DataGrid1.isColumnHidden(column)) continue;
            columns << column;
            header += csvField(CaptionEinzeilig(model->headerData(column, Qt::Horizontal)).trimmed()) +
                      QLatin1Char(';');
        }
    QStringList lines{header};
    const int rows = model != nullptr ? model->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int column : columns)
            line += csvField(NullZuLeerzeichen(model->data(model->index(row, column)), AppControler)) +
                    QLatin1Char(';');
        lines << line;
    }
    return writeFile(dateiname, lines, AppControler);
}

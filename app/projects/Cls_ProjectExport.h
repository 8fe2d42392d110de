#pragma once
// The CSV files of the program: the open project (one line per position with the unit's product
// line and article number at its end, the names of its accessory lines under it, a sum line) and
// the result grid of a selection window (the visible columns' captions, then one line per row).
// Fields are separated by ";"; a field that holds a ";", a quotation mark or a line break is
// quoted so that it stays one column, and a text that a spreadsheet would run as a formula starts
// with an apostrophe (frimo::csvField).
// The file is replaced only when it was written completely.

#include <QString>
#include <QVariant>

class Cls_Controler;
class Cls_Projectdata;
class ProjectControl;
class QTableView;

class Cls_ProjectExport {
public:
    /// Writes the project's CSV file; the three texts are the sums band's quantity, gross and
    /// net totals as shown. False, the user told and the file left as it was, when it could not
    /// be written.
    bool ExportProject(const QString& dateiname, const Cls_Projectdata& ProjectData, const QString& nelements,
                       const QString& totalbrutto, const QString& totalnetto);
    /// Writes the grid's visible columns; the model's field n is the grid's column n. False,
    /// the user told and the file left as it was, when it could not be written.
    bool exportDgrid(const QString& dateiname, const QTableView& DataGrid1, Cls_Controler& AppControler);

    /// The project controller whose AppControler gives the texts of the project file.
    ProjectControl* ProjectControler = nullptr;

    /// Cuts the next piece off `text` at `separator` (case ignored): false when `text` is empty.
    static bool naechsterTeil(QString& text, QString& teil, const QString& separator);
    /// A caption of several lines as one line, each line trimmed, joined and ended by a blank.
    static QString CaptionEinzeilig(const QVariant& caption);
    /// One blank for Null, else the value's text with the locale's separators.
    static QString NullZuLeerzeichen(const QVariant& value, Cls_Controler& controller);
};

/*
 * Checks the CSV files that the exporter writes for a project and for a table view, together with
 * the messages it raises when a target cannot be written. A test fills the fixture's project
 * through add, or builds a record set behind a grid, exports into a temporary folder and compares
 * the raw bytes with a golden file or with literal lines. Line breaks and apostrophes are part of
 * what is compared, so a change in the output format shows up here. The exporter finds the
 * application controller through the stub project controller, which the fixture's constructor
 * connects before a test exports anything.
 */
#include "ProjectFixture.h"

#include "MessageBoxRecorder.h"
#include "UnprivilegedRerun.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectExport.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

namespace {

// Opens without text mode, so the carriage returns stay in the bytes compared. A file that cannot
// be opened yields "<missing>", which keeps it apart from a file that exists but is empty.
QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// FRIMO_TEST_DATA_DIR has to be a string literal, because it is joined with "/" at compile time.
QByteArray golden(const char* name) {
    return readFile(QStringLiteral(FRIMO_TEST_DATA_DIR "/") + QLatin1String(name));
}

class ExportTest : public ProjectTest {
protected:
    // The customer's semicolon is also the separator of the written lines, and the project name
    // has an umlaut, so both the quoting and the encoding of the head lines matter to the golden
    // file.
    ExportTest() {
        projectControl.AppControler = &controller;
        exporter.ProjectControler = &projectControl;
        data.projectName = QString::fromUtf8("Kühlhaus Nord");
        data.customer = QStringLiteral("Muster; Sohn");
    }
    // Adds one position with the price of one piece, the quantity and the discount in percent as
    // text; the other arguments are the same for all positions in these tests.
    void add(int16_t pos, const QString& kuehl, const QString& typ, const QString& varian, float brutto,
             int16_t anz, const char* rab) {
        bool prokoNull = false;
        data.addItem(pos, kuehl, typ, varian, brutto, anz, QLatin1String(rab), 2, {}, QStringLiteral("1"), {},
                     {}, {}, {}, {}, false, 0, false, prokoNull, false, false, false, false, false);
    }
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Deletes the folder and its content when the test object is destroyed, so the tests can reuse
    // short file names.
    QTemporaryDir dir;
    StubProjectControl projectControl;
    Cls_ProjectExport exporter;
    Cls_Projectdata data{&controller};
    MessageBoxRecorder boxes;
};

TEST_F(ExportTest, ProjectFileMatchesTheGoldenFile) {
    // The unit's product line and article number close each position's line; the placeholder
    // a position of an earlier build keeps is no article number.
    add(1, QString::fromUtf8("Kühlraum 1"), QStringLiteral("LKR 100"),
        QString::fromUtf8("Abtauung\nLüfter; 2-stufig"), 500, 2, "10");
    // setGeraet takes no position number, so it has to follow the add whose row it completes and
    // come before the next one.
    data.setGeraet(QStringLiteral("2010110"), Cls_Definitions::I_LKR);
    add(2, QStringLiteral("Lager;Halle"), QStringLiteral("SRK \"B\""), {}, 0, 5, "0");
    data.setGeraet(QStringLiteral("<artikelnr>"), Cls_Definitions::I_RKL);
    ASSERT_TRUE(exporter.ExportProject(file("p.csv"), data, QStringLiteral("7"), QStringLiteral("1000,00"),
                                       QStringLiteral("900,00")));
    EXPECT_EQ(readFile(file("p.csv")), golden("project.csv"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// The grid and the project export write one number form: the sum row's totals, taken from the
// window's labels (grouped, or with a leading blank), go out as the rows' numbers do, so that a
// spreadsheet reads them as the same numbers.
TEST_F(ExportTest, TheSumRowWritesItsTotalsAsTheRowsWriteTheirNumbers) {
    // 1075,00 less 10 % is 967,50, which is the row's net amount checked below.
    add(1, {}, QStringLiteral("QX 3-05A"), {}, 1075.0f, 1, "10");
    const struct {
        const char *count, *gross, *net, *line;
    } cases[] = {
        {" 1", "1.075,00", "967,50", "Summe;;;;;1;1075,00;;967,50\r"},
        {"12", "12.345.678,90", " 11.111.111,01", "Summe;;;;;12;12345678,90;;11111111,01\r"},
        {"3", "-1.234,50", "0,00", "Summe;;;;;3;-1234,50;;0,00\r"},
        // A label that holds no number is written as it is.
        {"", "-", "n/a", "Summe;;;;;;'-;;n/a\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gross);
        ASSERT_TRUE(exporter.ExportProject(file("s.csv"), data, QLatin1String(c.count),
                                           QLatin1String(c.gross), QLatin1String(c.net)));
        // The file ends with a line break, so splitting leaves an empty last element and the sum
        // row is the one before it, at size minus two.
        const QList<QByteArray> lines = readFile(file("s.csv")).split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[lines.size() - 2], QByteArray(c.line));
        EXPECT_TRUE(lines[5].contains(";1075,00;1;1075,00;10,00;967,50;")) << lines[5].toStdString();
    }
}

TEST_F(ExportTest, ProjectWithoutPositionsAndEmptyVariants) {
    ASSERT_TRUE(exporter.ExportProject(file("e.csv"), data, QStringLiteral("0"), QStringLiteral("0,00"),
                                       QStringLiteral("0,00")));
    QList<QByteArray> lines = readFile(file("e.csv")).split('\n');
    ASSERT_EQ(lines.size(), 9); // eight lines and the end after the last
    EXPECT_EQ(lines[4].left(9), QByteArray("Position;"));
    // With no positions, two blank lines stand between the column heads at index 4 and the sum row
    // at index 7.
    EXPECT_EQ(lines[5], "\r");
    EXPECT_EQ(lines[6], "\r");
    EXPECT_EQ(lines[7], "Summe;;;;;0;0,00;;0,00\r");

    add(1, {}, QStringLiteral("X"), {}, 1, 1, "0");
    // These calls change the row just added. Overwriting the variants with an empty text and the
    // first text column with null must give empty cells and no variant line below the position.
    data.Items.setValue(QStringLiteral("Varianten"), QString());
    data.Items.setValue(QStringLiteral("Kuehlstelle"), QVariant());
    ASSERT_TRUE(exporter.ExportProject(file("e.csv"), data, QStringLiteral("1"), QStringLiteral("1,00"),
                                       QStringLiteral("1,00")));
    lines = readFile(file("e.csv")).split('\n');
    EXPECT_EQ(lines[5], "1;;X;;1,00;1;1,00;0,00;1,00;;\r");
    EXPECT_EQ(lines[6], "\r");
}

TEST_F(ExportTest, GridFileMatchesTheGoldenFile) {
    RecordSet rs;
    rs.appendField(QStringLiteral("typ"), RecordSet::FieldType::Text);
    rs.appendField(QStringLiteral("leistung"), RecordSet::FieldType::Double);
    rs.appendField(QStringLiteral("rohre"), RecordSet::FieldType::Integer);
    rs.appendField(QStringLiteral("intern"), RecordSet::FieldType::Text);
    rs.appendField(QStringLiteral("bemerkung"), RecordSet::FieldType::Text);
    // The null remark here and the semicolon and line break in the next row are the cell values
    // that need special handling in a CSV line.
    rs.appendLoadedRow({QStringLiteral("LKR 100"), 12.5, 4, QStringLiteral("a"), QVariant()});
    rs.appendLoadedRow(
        {QStringLiteral("LKR; 200"), 7.0, 6, QStringLiteral("b"), QStringLiteral("zwei\r\nZeilen")});
    RecordSetModel model(rs);
    model.setCaptions({QStringLiteral(" Typ "), QStringLiteral("Leistung\r\n [kW] "),
                       QStringLiteral("  Anzahl\r\nRohre"), QStringLiteral("Intern"),
                       QStringLiteral("Bemerkung")});
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnHidden(3, true);
    // Row 1 is made current so that the check after the export can tell a kept selection from one
    // moved to the first row or lost.
    grid.setCurrentIndex(model.index(1, 0));

    ASSERT_TRUE(exporter.exportDgrid(file("g.csv"), grid, controller));
    EXPECT_EQ(readFile(file("g.csv")), golden("grid.csv"));
    EXPECT_EQ(grid.currentIndex().row(), 1);

    // An empty grid gives the header line only.
    RecordSet empty;
    empty.appendField(QStringLiteral("typ"), RecordSet::FieldType::Text);
    RecordSetModel emptyModel(empty);
    grid.setModel(&emptyModel);
    // Writes to the same name again, so the older, longer content must be gone completely. Without
    // captions the head shows the field's name.
    ASSERT_TRUE(exporter.exportDgrid(file("g.csv"), grid, controller));
    EXPECT_EQ(readFile(file("g.csv")), "typ;\r\n");
}

// Texts that a spreadsheet would run as formulas go out as text; amounts, negative ones too, stay
// numbers.
TEST_F(ExportTest, FormulaTextsGoOutAsTextAndAmountsAsNumbers) {
    // Covers the leading characters =, @ and - in texts beside a truly negative price: the texts
    // get an apostrophe, while -12.5 goes out as -12,50.
    add(1, QStringLiteral("=1+2"), QStringLiteral("@SUM(A1)"), QStringLiteral("-Abtauung"), -12.5f, 1, "0");
    ASSERT_TRUE(exporter.ExportProject(file("f.csv"), data, QStringLiteral("1"), QStringLiteral("-12,50"),
                                       QStringLiteral("-12,50")));
    const QList<QByteArray> lines = readFile(file("f.csv")).split('\n');
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[5],
              QString::fromUtf8("1;'=1+2;'@SUM(A1);Grundgerät;-12,50;1;-12,50;0,00;-12,50;;\r").toUtf8());
    // The variant stands on its own line in the fourth column, below the "Grundgerät" of the
    // position's line, and is protected there as well.
    EXPECT_EQ(lines[6], ";;;'-Abtauung\r");
    EXPECT_EQ(lines[10], "Summe;;;;;1;-12,50;;-12,50\r");

    RecordSet rs;
    rs.appendField(QStringLiteral("typ"), RecordSet::FieldType::Text);
    rs.appendField(QStringLiteral("leistung"), RecordSet::FieldType::Double);
    rs.appendLoadedRow({QStringLiteral("+A1"), -7.5});
    RecordSetModel model(rs);
    QTableView grid;
    grid.setModel(&model);
    ASSERT_TRUE(exporter.exportDgrid(file("g.csv"), grid, controller));
    // The text +A1 is protected but the number -7.5 is not; it takes the decimal comma and keeps
    // its single decimal place, unlike the project's amounts.
    EXPECT_EQ(readFile(file("g.csv")), "typ;leistung;\r\n'+A1;-7,5;\r\n");
}

TEST_F(ExportTest, CaptionPieces) {
    struct Case {
        const char* caption;
        const char* oneLine;
    };
    // Each piece between line breaks is trimmed and followed by one blank. The empty piece in
    // "a\r\n\r\nb" therefore adds a second blank, while a break at the end adds nothing.
    const Case cases[] = {
        {" Leistung \r\n [kW] ", "Leistung [kW] "},
        {"", " "},
        {"a\r\n\r\nb", "a  b "},
        {"a\r\n", "a "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cls_ProjectExport::CaptionEinzeilig(QString::fromLatin1(c.caption)),
                  QLatin1String(c.oneLine))
            << c.caption;

    // The separator is matched without regard to case, so the capital X also cuts: a, b, an empty
    // piece between the two x, then c.
    QString text = QStringLiteral("aXbxxc");
    QString teil = QStringLiteral("keep");
    QStringList pieces;
    // Each call takes one piece off the front of text. The call that returns false leaves teil as
    // it was, hence the "c" after the loop.
    while (Cls_ProjectExport::naechsterTeil(text, teil, QStringLiteral("x")))
        pieces << teil;
    EXPECT_EQ(pieces, (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(teil, "c");
}

TEST_F(ExportTest, UnwritableTargetIsReportedAndNothingIsDone) {
    const QString missingFolder = file("nicht/da/p.csv");
    EXPECT_FALSE(exporter.ExportProject(missingFolder, data, {}, {}, {}));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(controller.LoadString(3953)))
        << qPrintable(boxes.boxes[0].text);
    EXPECT_TRUE(boxes.boxes[0].text.contains(missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));

    QTableView grid;
    EXPECT_FALSE(exporter.exportDgrid(missingFolder, grid, controller));
    // The recorder was not cleared, so two means that the grid export added exactly one message.
    EXPECT_EQ(boxes.boxes.size(), 2);
}

TEST_F(ExportTest, WriteProtectedFileKeepsItsContent) {
    // File permissions do not hold back a superuser, so the body below is meaningful only for an
    // ordinary user.
    if (ranAsUnprivilegedUser()) return;
    const QString locked = file("locked.csv");
    {
        // The inner block closes the file, which flushes its content before the write permission
        // is taken away.
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    QFile::setPermissions(locked, QFile::ReadOwner);
    ASSERT_FALSE(QFileInfo(locked).isWritable());
    EXPECT_FALSE(exporter.ExportProject(locked, data, {}, {}, {}));
    EXPECT_EQ(boxes.boxes.last().text, controller.LoadString(3927).arg(locked));
    EXPECT_EQ(readFile(locked), "alt");
}

// A folder chosen as the file: refused with the file's message, the folder and what it holds kept.
TEST_F(ExportTest, AFolderChosenAsTheFileIsRefusedAndKept) {
    const QString folder = file("ordner.csv");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inhalt")));
    QTableView grid;
    // Both exports run through the same checks, so they must refuse a folder in the same way.
    const std::function<bool()> exports[] = {
        [&] { return exporter.ExportProject(folder, data, {}, {}, {}); },
        [&] { return exporter.exportDgrid(folder, grid, controller); },
    };
    for (const auto& write : exports) {
        boxes.boxes.clear();
        EXPECT_FALSE(write());
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.contains(folder)) << qPrintable(boxes.boxes[0].text);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/inhalt")).isDir());
        // Lists files only, so the folder itself does not count, and includes hidden ones because
        // a temporary file may have a name starting with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("ordner")),
                  QStringList())
            << "no temporary file left beside it";
    }
}

// A folder the user may not write: the message names the folder's permission, not an open file.
TEST_F(ExportTest, AReadOnlyFolderIsNamedAsTheCause) {
    if (ranAsUnprivilegedUser()) return;
    const QString folder = file("readonly");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Reading and entering stay allowed; only creating a file in the folder is barred.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const QString target = folder + QStringLiteral("/export.csv");
    EXPECT_FALSE(QFileInfo(folder).isWritable());
    EXPECT_FALSE(exporter.ExportProject(target, data, {}, {}, {}));
    EXPECT_EQ(boxes.boxes.last().text, controller.LoadString(3926).arg(target, folder));
    EXPECT_FALSE(QFile::exists(target));
    // Gives the write permission back before the temporary folder is cleaned up. The checks since
    // it was removed are EXPECTs, so a failing one does not skip this line.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

#include "OptionsFixture.h"

#include "DbFixture.h"
#include "core/model/ProgramPaths.h"
#include "options/DlgZu_Import.h"
#include "options/DlgZu_Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Def = Cls_Definitions;
/// A missing logo: said where the user stands, without sending him to the page he is on.
const QString kNag = QStringLiteral("Das Logo wurde nicht gefunden; es gilt das Standardlogo. Ein anderes "
                                    "wählen Sie mit „Datei importieren“.");

QString programFolderOfBuild() {
    return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
}

/// A small picture in a temporary folder.
QString writePicture(const QDir& folder, const QString& name, QColor colour = Qt::red) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path, QFileInfo(name).suffix().toUpper() == "JPG" ? "JPG" : nullptr))
        << path.toStdString();
    return path;
}

class LayoutPage : public OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        frimo::setProgramFolder(programFolderOfBuild());
        ASSERT_TRUE(QFileInfo::exists(DlgZu_Layout::defaultLogoPath()))
            << DlgZu_Layout::defaultLogoPath().toStdString();
        logo = writePicture(QDir(dir.path()), "firma.bmp");
        env().WertKopfzeileLinksOben = "Kälte Nord";
        env().WertKopfzeileLinksUnten = "Anlagenbau";
        env().WertFusszeileLinksUnten = "Kälte Nord Anlagenbau GmbH";
    }
    DlgZu_Layout* page() { return window.DlgZu_Layout1(); }
    QCheckBox* logoBox() { return child<QCheckBox>(page(), "check_Logo"); }
    QString path() { return child<QLineEdit>(page(), "tf_logopfad")->text(); }
    QLabel* preview() { return child<QLabel>(page(), "Image_preview"); }
    bool previewShows() { return !preview()->pixmap().isNull(); }
    QString line(const char* name) { return child<QPlainTextEdit>(page(), name)->toPlainText(); }
    bool importEnabled() { return child<QAbstractButton>(page(), "cmd_logoimport")->isEnabled(); }
    void load(const QString& flag, const QString& storedPath) {
        env().WertCheckLogo = flag;
        env().WertLogoPfad = storedPath;
        boxes.boxes.clear();
        window.InitialValues();
        openPage(Def::I_LKR, Form_DlgZu::I_PageLayout);
    }

    QTemporaryDir dir;
    QString logo;
};

TEST_F(LayoutPage, ShowsTheReportHeadValues) {
    load("1", logo);
    EXPECT_EQ(window.windowTitle(), "Datenblatt Voreinstellungen");
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(line("tf_kopfzeilerechts"), "Kälte Nord");
    EXPECT_EQ(line("tf_kopfzeileunten"), "Anlagenbau");
    EXPECT_EQ(line("tf_kopfzeilelinks"), "Kälte Nord Anlagenbau GmbH");
    // Flag 1 and an existing file: on, the file shown, "..." only after off and on again.
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(logoBox()->isChecked());
    EXPECT_EQ(path(), logo);
    EXPECT_TRUE(previewShows());
    EXPECT_FALSE(importEnabled());
    logoBox()->click();
    logoBox()->click();
    EXPECT_TRUE(importEnabled());
    EXPECT_EQ(path(), logo);
}

TEST_F(LayoutPage, LoadingTheLogoStates) {
    struct Case {
        const char* name;
        QString flag;
        bool fileExists;
        bool checked;
        bool nag;
        int previewEnabled; // -1: as it was
        bool defaultStored;
    };
    const Case cases[] = {
        {"on, file missing: one message, the default logo", "1", false, true, true, 1, true},
        {"off, file exists: off, blank path, preview disabled", "0", true, false, false, 0, false},
        // Logo off needs no path: no message, nothing reset.
        {"off, file missing", "0", false, false, false, -1, false},
        {"flag no number, file exists: off", " ", true, false, false, 0, false},
        {"flag no number, file missing: off, no message", "ja", false, false, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = c.fileExists ? logo : dir.filePath("fehlt.bmp");
        load(c.flag, stored);
        EXPECT_EQ(messages(), c.nag ? QStringList{kNag} : QStringList{});
        EXPECT_EQ(logoBox()->isChecked(), c.checked);
        EXPECT_EQ(env().WertLogoPfad, c.defaultStored ? DlgZu_Layout::defaultLogoPath() : stored);
        EXPECT_EQ(path(), c.checked ? env().WertLogoPfad : QStringLiteral(" "));
        EXPECT_TRUE(preview()->isVisible());
        if (c.previewEnabled >= 0) {
            EXPECT_EQ(preview()->isEnabled(), c.previewEnabled == 1);
        }
        // Shown when on; emptied when off and the file is missing.
        if (c.checked || !c.fileExists) {
            EXPECT_EQ(previewShows(), c.checked);
        }
    }
}

TEST_F(LayoutPage, LogoOffIsStoredAsBlankPathAndNagsNoMore) {
    load("1", logo);
    logoBox()->click();
    EXPECT_EQ(path(), " ");
    EXPECT_FALSE(previewShows());
    click(page(), "cmd_weiter");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(env().WertCheckLogo, "0");
    EXPECT_EQ(env().WertLogoPfad, " ");
    EXPECT_FALSE(env().LogoAnzeigen());
    // The next start loads the blank path without a word.
    load(env().WertCheckLogo, env().WertLogoPfad);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(logoBox()->isChecked());
}

TEST_F(LayoutPage, SwitchingOnChecksThePath) {
    load("0", " ");
    logoBox()->click();
    EXPECT_EQ(messages(), QStringList{kNag});
    // In another language the message speaks it.
    controller.i_spracheflag = Def::I_Sp_E;
    load("0", " ");
    logoBox()->click();
    EXPECT_EQ(messages(),
              QStringList{
                  "The logo was not found; the default logo applies. Choose another with \"Import file\"."});
    controller.i_spracheflag = Def::I_Sp_D;
    load("0", " ");
    logoBox()->click();
    EXPECT_EQ(env().WertLogoPfad, DlgZu_Layout::defaultLogoPath());
    EXPECT_EQ(path(), DlgZu_Layout::defaultLogoPath());
    EXPECT_TRUE(previewShows());

    // A file that is no picture: the default, without a word.
    QFile text(dir.filePath("kein_bild.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    logoBox()->click();
    env().WertLogoPfad = text.fileName();
    boxes.boxes.clear();
    logoBox()->click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(env().WertLogoPfad, DlgZu_Layout::defaultLogoPath());
}

TEST_F(LayoutPage, StandardFillsThePageOnly) {
    load("1", logo);
    click(page(), "cmd_standard");
    const QStringList company = env().standardCompanyTexts();
    EXPECT_EQ(company.value(0), "Velgo");
    EXPECT_EQ(line("tf_kopfzeilerechts"), company.value(0));
    EXPECT_EQ(line("tf_kopfzeileunten"), company.value(1));
    EXPECT_EQ(line("tf_kopfzeilelinks"), company.value(2));
    EXPECT_EQ(path(), DlgZu_Layout::defaultLogoPath());
    click(page(), "cmd_abbrechen");
    EXPECT_EQ(env().WertKopfzeileLinksOben, "Kälte Nord");
    EXPECT_EQ(env().WertLogoPfad, logo);
    // Shown again: still the standard texts (only loading replaces them).
    openPage(Def::I_LKR, Form_DlgZu::I_PageLayout);
    EXPECT_EQ(line("tf_kopfzeilerechts"), "Velgo");

    // Logo off, then Standard: the routine runs with its path check first.
    load("0", dir.filePath("fehlt.bmp"));
    click(page(), "cmd_standard");
    EXPECT_EQ(messages(), QStringList{kNag});
    EXPECT_TRUE(logoBox()->isChecked());
    EXPECT_FALSE(importEnabled());
    EXPECT_EQ(path(), DlgZu_Layout::defaultLogoPath());
}

TEST_F(LayoutPage, WeiterTakesTheTextsAsTheyStand) {
    load("1", logo);
    child<QPlainTextEdit>(page(), "tf_kopfzeilerechts")->setPlainText("  Firma  ");
    child<QPlainTextEdit>(page(), "tf_kopfzeilelinks")->setPlainText("");
    window.setlogopfad(writePicture(QDir(dir.path()), "neu.png", Qt::blue));
    EXPECT_EQ(env().WertLogoPfad, logo); // only Weiter stores it
    click(page(), "cmd_weiter");
    EXPECT_EQ(env().WertKopfzeileLinksOben, "  Firma  ");
    EXPECT_EQ(env().WertFusszeileLinksUnten, "");
    EXPECT_EQ(env().WertCheckLogo, "1");
    EXPECT_EQ(env().WertLogoPfad, dir.filePath("neu.png"));
    EXPECT_TRUE(env().LogoAnzeigen());
}

TEST(LogoFlag, OnlyTheNumberOneShowsTheLogo) {
    Cls_Envirement env;
    for (const char* off : {"0", " ", "", "ja", "2", "1x"}) {
        env.WertCheckLogo = off;
        EXPECT_FALSE(env.LogoAnzeigen()) << off;
    }
    for (const char* on : {"1", " 1 ", "1.0"}) {
        env.WertCheckLogo = on;
        EXPECT_TRUE(env.LogoAnzeigen()) << on;
    }
}

// Through the project database ---------------------------------------------------------------

class LayoutStorage : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        frimo::registerOptionPages();
        makeProduct(QString::fromUtf8(kProductBase));
    }
    void start(Cls_Controler& controller) {
        controller.i_spracheflag = 1;
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        controller.AppPersistent = &open(&controller);
        controller.GetDataReportHead();
    }
    MessageBoxRecorder boxes;
};

TEST_F(LayoutStorage, TheReportHeadKeepsTheLayoutAcrossARestart) {
    {
        Cls_Controler controller;
        start(controller);
        Form_DlgZu window;
        window.AppControler = &controller;
        window.InitialValues();
        window.UserControlshowhide(Form_DlgZu::I_PageLayout);
        window.show();
        QWidget* page = window.DlgZu_Layout1();
        page->findChild<QPlainTextEdit*>("tf_kopfzeilerechts")->setPlainText("Kälte Süd");
        page->findChild<QPlainTextEdit*>("tf_kopfzeileunten")->setPlainText("Technik & Service");
        page->findChild<QPlainTextEdit*>("tf_kopfzeilelinks")->setPlainText("Kälte Süd GmbH");
        if (page->findChild<QCheckBox*>("check_Logo")->isChecked())
            page->findChild<QCheckBox*>("check_Logo")->click();
        page->findChild<QPushButton*>("cmd_weiter")->click();
        ASSERT_TRUE(controller.SetDataReportHead());
    }
    m_persistent.reset();
    Cls_Controler controller;
    start(controller);
    const Cls_Envirement& env = controller.Envirement();
    EXPECT_EQ(env.WertKopfzeileLinksOben, "Kälte Süd");
    EXPECT_EQ(env.WertKopfzeileLinksUnten, "Technik & Service");
    EXPECT_EQ(env.WertFusszeileLinksUnten, "Kälte Süd GmbH");
    EXPECT_EQ(env.WertCheckLogo, "0");
    EXPECT_EQ(env.WertLogoPfad, " ");
    Form_DlgZu window;
    window.AppControler = &controller;
    window.InitialValues();
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Picture import -----------------------------------------------------------------------------

class ImportPage : public OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        frimo::setProgramFolder(programFolderOfBuild());
        QDir root(dir.path());
        root.mkpath("logos/alt");
        root.mkpath("leer");
        writePicture(QDir(dir.filePath("logos")), "firma.bmp");
        writePicture(QDir(dir.filePath("logos")), "Zweit.JPG", Qt::green);
        writePicture(QDir(dir.filePath("logos")), "drittes.png", Qt::blue);
        QFile note(dir.filePath("logos/liesmich.txt"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.close();
        window.InitialValues();
        openPage(Def::I_LKR, Form_DlgZu::I_PageImport);
    }
    DlgZu_Import* page() { return window.DlgZu_Import1(); }
    QLineEdit* pathField() { return child<QLineEdit>(page(), "tf_path"); }
    QListWidget* files() { return child<QListWidget>(page(), "file1"); }
    QStringList fileNames() {
        QStringList names;
        for (int i = 0; i < files()->count(); ++i)
            names << files()->item(i)->text();
        return names;
    }
    bool previewShows() { return !child<QLabel>(page(), "Image1")->pixmap().isNull(); }
    void typeAndEnter(const QString& text) {
        pathField()->setText(text);
        QTest::keyClick(pathField(), Qt::Key_Return);
    }
    void pressFile(const QString& name) {
        const auto found = files()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files()->setCurrentItem(found.front());
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, {},
                          files()->visualItemRect(found.front()).center());
    }

    QTemporaryDir dir;
};

TEST_F(ImportPage, CaptionsAndSize) {
    // The page's own heading as the window's caption.
    EXPECT_EQ(window.windowTitle(), "Bilder in Report einfügen (bmp, jpg, gif)");
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(child<QPushButton>(page(), "cmd_uebernehmen")->text(), "Logo übernehmen");
}

TEST_F(ImportPage, TypedFolderOpensAndListsPicturesInAnyCase) {
    typeAndEnter(dir.filePath("logos"));
    EXPECT_EQ(page()->folder(), dir.filePath("logos"));
    EXPECT_EQ(pathField()->text(), dir.filePath("logos") + "/");
    EXPECT_EQ(fileNames(), (QStringList{"drittes.png", "firma.bmp", "Zweit.JPG"}));

    pressFile("Zweit.JPG");
    EXPECT_EQ(pathField()->text(), dir.filePath("logos/Zweit.JPG"));
    EXPECT_TRUE(previewShows());

    // A folder without pictures empties the preview.
    typeAndEnter(dir.filePath("leer"));
    EXPECT_TRUE(fileNames().isEmpty());
    EXPECT_FALSE(previewShows());

    // A typed picture shows; the folder stays.
    typeAndEnter(dir.filePath("logos/firma.bmp"));
    EXPECT_TRUE(previewShows());
    EXPECT_EQ(page()->folder(), dir.filePath("leer"));

    // A misspelt folder moves nothing.
    typeAndEnter(dir.filePath("logoz"));
    EXPECT_EQ(page()->folder(), dir.filePath("leer"));
}

TEST_F(ImportPage, ItOpensWhereTheLogoLiesWithItsPicturesListed) {
    const struct {
        const char* name;
        QString logo;
        QString folder;
        QString listed;
    } cases[] = {
        {"the layout page's logo", dir.filePath("logos/Zweit.JPG"), dir.filePath("logos"), "Zweit.JPG"},
        {"no logo: the program's own", " ", QFileInfo(DlgZu_Layout::defaultLogoPath()).absolutePath(),
         QFileInfo(DlgZu_Layout::defaultLogoPath()).fileName()},
        {"a logo that is gone: the program's own", dir.filePath("logos/weg.bmp"),
         QFileInfo(DlgZu_Layout::defaultLogoPath()).absolutePath(),
         QFileInfo(DlgZu_Layout::defaultLogoPath()).fileName()},
    };
    for (const auto& c : cases) {
        openPage(Def::I_LKR, Form_DlgZu::I_PageLayout);
        window.setlogopfad(c.logo);
        openPage(Def::I_LKR, Form_DlgZu::I_PageImport);
        EXPECT_EQ(page()->folder(), QDir::cleanPath(c.folder)) << c.name;
        EXPECT_TRUE(fileNames().contains(c.listed)) << c.name << ": " << fileNames().join(", ").toStdString();
    }
}

TEST_F(ImportPage, AFolderChosenInTheListShowsItsPicturesAtOnce) {
    typeAndEnter(dir.path());
    EXPECT_TRUE(fileNames().isEmpty());
    auto* folders = child<QListWidget>(page(), "Dir1");
    const auto found = folders->findItems("logos", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    // One click, as the user gives it: no double click needed.
    folders->scrollToItem(found.front());
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {},
                      folders->visualItemRect(found.front()).center());
    EXPECT_EQ(fileNames(), (QStringList{"drittes.png", "firma.bmp", "Zweit.JPG"}));
    EXPECT_EQ(pathField()->text(), dir.filePath("logos") + "/");
    pressFile("firma.bmp");
    EXPECT_EQ(pathField()->text(), dir.filePath("logos/firma.bmp"));
    EXPECT_TRUE(previewShows());
    // The folder list stays until the folder is opened.
    EXPECT_EQ(folders->findItems("logos", Qt::MatchEndsWith).size(), 1);
}

TEST_F(ImportPage, TheRootShowsASingleSlash) {
    typeAndEnter("/");
    EXPECT_EQ(page()->folder(), "/");
    EXPECT_EQ(pathField()->text(), "/");
    EXPECT_EQ(page()->drive(), "/");
}

TEST_F(ImportPage, TakingOverNeedsAPictureThatLoads) {
    const QString texts[] = {dir.filePath("logos") + "/", dir.filePath("logos/fimra.bmp"),
                             dir.filePath("logos/liesmich.txt"), ""};
    for (const QString& typed : texts) {
        boxes.boxes.clear();
        pathField()->setText(typed);
        click(page(), "cmd_uebernehmen");
        EXPECT_EQ(messages(), QStringList{controller.LoadString(1973)}) << typed.toStdString();
        EXPECT_EQ(window.shownPage(), Form_DlgZu::I_PageImport);
    }
    typeAndEnter(dir.filePath("logos"));
    pressFile("firma.bmp");
    boxes.boxes.clear();
    click(page(), "cmd_uebernehmen");
    EXPECT_EQ(messages(), QStringList{"firma.bmp wird in den Report übernommen."});
    EXPECT_EQ(window.shownPage(), Form_DlgZu::I_PageLayout);
    EXPECT_EQ(window.DlgZu_Layout1()->findChild<QLineEdit*>("tf_logopfad")->text(),
              dir.filePath("logos/firma.bmp"));
    EXPECT_NE(env().WertLogoPfad, dir.filePath("logos/firma.bmp"));
}

TEST_F(ImportPage, UnreadableVolumeGoesBackToTheProgramsVolume) {
    auto* drives = child<QComboBox>(page(), "Drive1");
    const QString gone = dir.filePath("kein_datentraeger");
    drives->addItem(gone, gone);
    drives->setCurrentIndex(drives->count() - 1);
    EXPECT_EQ(messages(), QStringList{controller.LoadString(1974)});
    EXPECT_EQ(page()->drive(), QStorageInfo(frimo::programFolder()).rootPath());
    EXPECT_EQ(drives->currentData().toString(), page()->drive());
    EXPECT_EQ(page()->folder(), page()->drive() == "/" ? "/" : QDir::cleanPath(page()->drive()));

    click(page(), "cmd_Abbrechen");
    EXPECT_EQ(window.shownPage(), Form_DlgZu::I_PageLayout);
}

// Neither the chosen volume nor the program's own can be read (a program started from a
// medium that has gone since): one message, and drive, folder and lists stay where they were.
TEST_F(ImportPage, AnUnreadableVolumeWhenTheProgramsOwnCannotBeReadKeepsDriveFolderAndList) {
    typeAndEnter(dir.filePath("logos"));
    const QString drive = page()->drive();
    const QString folder = page()->folder();
    const QStringList files = fileNames();
    ASSERT_FALSE(files.isEmpty());
    auto* drives = child<QComboBox>(page(), "Drive1");
    const QString current = drives->currentData().toString();

    page()->setVolumeCheck([](const QString&) { return false; });
    boxes.boxes.clear();
    const QString gone = dir.filePath("kein_datentraeger");
    drives->addItem(gone, gone);
    drives->setCurrentIndex(drives->count() - 1);

    // Once: setting the list back must not run the drive handler a second time.
    EXPECT_EQ(messages().join(" | ").toStdString(), controller.LoadString(1974).toStdString());
    EXPECT_EQ(page()->drive(), drive);
    EXPECT_EQ(page()->folder(), folder);
    EXPECT_EQ(drives->currentData().toString(), current);
    EXPECT_EQ(fileNames(), files);
}

} // namespace

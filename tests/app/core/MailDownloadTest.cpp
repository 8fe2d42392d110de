// Mail to the maker through a stand-in for xdg-email, and the update download against a real FTP
// server on the loopback interface (pyftpdlib): the log lines of success, failure and cancel,
// the old file kept until a new one is complete, the settings of the server.

#include "core/Cls_InternetProp.h"
#include "core/Cls_Mailer.h"
#include "core/FrmFTP.h"
#include "core/FrmMail.h"
#include "core/FtpDownload.h"
#include "core/model/Cls_Envirement.h"

#include "ControlerFakes.h"
#include "FileSizeLimit.h"
#include "MessageBoxRecorder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>

namespace {

// Mail ----------------------------------------------------------------------------------------------

class Mail : public ControlerFixture {
protected:
    // The script, its exit status and the program path are in place before the window is built, so
    // a test can send at once. The base SetUp comes first because FrmMail is built on its
    // controller.
    void SetUp() override {
        ControlerFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath("xdg-email");
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "d=$(dirname \"$0\")\n"
                     "for a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > \"$d/args.txt\"\n"
                     "exit $(cat \"$d/code.txt\")\n");
        // Closing writes the buffered text out and frees the file for running: Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        // A newly created file has no execute permission, so without this the mailer could not
        // start the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        exitWith(0);
        Cls_Mailer::setMailProgram(program);
        window = std::make_unique<FrmMail>(*controller);
        window->show();
    }
    // The window goes before the base fixture takes down the controller it was built on. The
    // program path is static in Cls_Mailer and outlives the fixture, so it is put back; otherwise
    // later tests would look for a script in a deleted folder.
    void TearDown() override {
        window.reset();
        Cls_Mailer::setMailProgram("xdg-email");
        ControlerFixture::TearDown();
    }
    // Sets the exit status of the next run. Opening with WriteOnly empties the file first, so a
    // shorter number leaves no digits of the old one. The file is closed when the function
    // returns, before a send can read it.
    void exitWith(int code) {
        QFile f(dir.filePath("code.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(code));
    }
    /// Sends and waits for the answer; false when the mailer did not run.
    bool send() {
        // The spy is created before the trigger so that an answer given while trigger() is still
        // running is counted too.
        QSignalSpy answered(window->mailer(), &Cls_Mailer::finished);
        window->mnuSend->trigger();
        // wait() only notices signals that arrive after it is called. The list is therefore
        // checked first; an answer already there would otherwise cost ten seconds and return
        // false.
        return !answered.isEmpty() || answered.wait(10000);
    }
    QStringList arguments() {
        QFile f(dir.filePath("args.txt"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList args = QString::fromUtf8(f.readAll()).split("\n--\n");
        args.removeLast();
        f.remove();
        return args;
    }

    // Holds the script, code.txt and args.txt; the folder is deleted together with the fixture.
    QTemporaryDir dir;
    QString program;
    // Collects the message boxes over the whole test. Tests that count boxes per case empty the
    // list before each one.
    MessageBoxRecorder boxes;
    std::unique_ptr<FrmMail> window;
};

// The subject is blank in the first two cases and the message in the third, so each answer must
// name the field at fault. Blanks and line breaks alone count as empty. The recipient is fixed: it
// cannot be edited, and the reset leaves it standing.
TEST_F(Mail, EmptyOrBlankFieldsAreNamedAndNothingIsSent) {
    EXPECT_FALSE(window->Tf_To->isEnabled());
    EXPECT_EQ(window->Tf_To->text(), "vertrieb@velgo.example");
    const struct {
        const char* subject;
        const char* message;
        const char* answer;
    } cases[] = {{"", "Text", "Bitte geben Sie einen Betreff an!"},
                 {"   ", "Text", "Bitte geben Sie einen Betreff an!"},
                 {"Angebot", " \n ", "Bitte geben Sie eine Nachricht ein!"}};
    for (const auto& c : cases) {
        boxes.boxes.clear();
        window->Tf_Subject->setText(c.subject);
        window->Tf_Message->setPlainText(c.message);
        // Triggers the action directly and not through send(), which would wait ten seconds for an
        // answer that a refusal is not expected to give.
        window->mnuSend->trigger();
        ASSERT_EQ(boxes.boxes.size(), 1) << c.subject;
        EXPECT_EQ(boxes.boxes[0].text, c.answer);
        EXPECT_TRUE(arguments().isEmpty());
    }
    window->mnuReset->trigger();
    EXPECT_TRUE(window->Tf_Subject->text().isEmpty());
    EXPECT_TRUE(window->Tf_Message->toPlainText().isEmpty());
    EXPECT_EQ(window->Tf_To->text(), "vertrieb@velgo.example");
}

TEST_F(Mail, EachCaptionNamesItsBoxAndStandsOnItsRow) {
    EXPECT_EQ(window->windowTitle(), "E-Mail an Velgo");
    EXPECT_EQ(window->mnuExit->text(), "Beenden");
    EXPECT_EQ(window->mnuSend->text(), "Senden");
    EXPECT_EQ(window->mnuReset->text(), QString::fromUtf8("Alles löschen"));
    // The names other code finds the window and its parts by.
    EXPECT_EQ(window->objectName(), "FrmMail");
    EXPECT_EQ(window->mnuExit->objectName(), "mnuExit");
    EXPECT_EQ(window->mnuSend->objectName(), "mnuSend");
    EXPECT_EQ(window->mnuReset->objectName(), "mnuReset");
    auto* grid = qobject_cast<QGridLayout*>(window->layout());
    ASSERT_NE(grid, nullptr);
    const struct {
        QLabel* label;
        QWidget* box;
        const char* caption;
        const char* name;
    } rows[] = {{window->Label1, window->Tf_To, "An", "Tf_To"},
                {window->Lbl_Subject, window->Tf_Subject, "Betreff", "Tf_Subject"},
                {window->Lbl_Message, window->Tf_Message, "Nachricht", "Tf_Message"}};
    // The index is also the expected grid row, so the order of the table above is part of the
    // check.
    for (int row = 0; row < 3; ++row) {
        const auto& r = rows[row];
        EXPECT_EQ(r.label->text(), r.caption);
        EXPECT_EQ(r.box->objectName(), r.name);
        // The start values of -1 match no cell, so a widget whose position is not filled in fails
        // the comparison. The row and column spans are not checked and share one variable.
        int labelRow = -1, labelColumn = -1, boxRow = -1, boxColumn = -1, span = 0;
        grid->getItemPosition(grid->indexOf(r.label), &labelRow, &labelColumn, &span, &span);
        grid->getItemPosition(grid->indexOf(r.box), &boxRow, &boxColumn, &span, &span);
        EXPECT_EQ(labelRow, row) << r.caption;
        EXPECT_EQ(labelColumn, 0) << r.caption;
        EXPECT_EQ(boxRow, row) << r.caption;
        EXPECT_EQ(boxColumn, 1) << r.caption;
    }
}

// The texts hold quotes, a line break, a semicolon, a command substitution and a trailing blank. A
// shell between the window and the mail program would split or run them; the exact list shows that
// each field arrives unchanged as a single argument, with the recipient after the options.
TEST_F(Mail, TheMailProgramGetsEachFieldAsOneArgument) {
    window->Tf_Subject->setText("Angebot; $(rm -rf ~) ");
    window->Tf_Message->setPlainText("Zeile 1\nZeile \"2\" & 'drei'");
    ASSERT_TRUE(send());
    EXPECT_EQ(arguments(), (QStringList{"--utf8", "--subject", "Angebot; $(rm -rf ~) ", "--body",
                                        "Zeile 1\nZeile \"2\" & 'drei'", "vertrieb@velgo.example"}));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, controller->LoadString(3975) + " vertrieb@velgo.example");
    // The texts stay for another send.
    EXPECT_EQ(window->Tf_Subject->text(), "Angebot; $(rm -rf ~) ");
}

// The cases run in one window, and the successful one stands last to show that two failures before
// it do not block a later send. Status 3 gets an extra line of text, status 4 the general sentence
// alone.
TEST_F(Mail, AFailedSendIsSaidAndTheNextSendWorks) {
    window->Tf_Subject->setText("Frage");
    window->Tf_Message->setPlainText("Text");
    const struct {
        int code;
        QString answer;
    } cases[] = {
        {3, "Ein Fehler trat beim Versenden der Nachricht auf!\n" + controller->LoadString(3976)},
        {4, "Ein Fehler trat beim Versenden der Nachricht auf!"},
        {0, controller->LoadString(3975) + " vertrieb@velgo.example"},
    };
    for (const auto& c : cases) {
        boxes.boxes.clear();
        exitWith(c.code);
        ASSERT_TRUE(send()) << c.code;
        ASSERT_EQ(boxes.boxes.size(), 1) << c.code;
        EXPECT_EQ(boxes.boxes[0].text, c.answer) << c.code;
        EXPECT_TRUE(window->mnuSend->isEnabled());
    }
    // No mail program at all.
    boxes.boxes.clear();
    // A program that cannot be started must still lead to finished and to a box. The text expected
    // is the one for exit status 3, the first case of the table. TearDown puts the usual program
    // back.
    Cls_Mailer::setMailProgram(dir.filePath("missing/xdg-email"));
    ASSERT_TRUE(send());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, cases[0].answer);
}

// Download -------------------------------------------------------------------------------------------

/// A Python that has pyftpdlib (Debian's python3-pyftpdlib), or empty.
QString pythonWithFtpServer() {
    // The system's interpreter is tried first because Debian's package installs the module for it;
    // a python3 found earlier in the PATH, such as one of a virtual environment, may lack it.
    for (const QString& candidate :
         {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (candidate.isEmpty() || !QFile::exists(candidate)) continue;
        QProcess probe;
        probe.start(candidate, {"-c", "import pyftpdlib"});
        // The import ends with 0 only when the module is there. The exit status is checked as well
        // because the exit code means nothing after a crash; a probe that does not start or hangs
        // for ten seconds counts as a failure.
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return candidate;
    }
    return {};
}

// Arguments are the served folder, user, password, bytes per second and an optional mode that
// changes only the answer to SIZE. Port 0 lets the system pick a free port, so parallel runs do
// not collide. The port is printed once the socket listens, and flushed, because Python holds back
// output to a pipe and the test would wait for the line in vain.
const char* kServerScript = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
root, user, password, rate = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
mode = sys.argv[5] if len(sys.argv) > 5 else ""
class Handler(FTPHandler):
    def ftp_SIZE(self, path):
        if mode == "nosize":
            self.respond("550 SIZE not allowed here.")
            return
        if mode == "short":
            # Announces more than it sends: the transfer ends short of the file's size.
            self.respond("213 %d" % (self.fs.getsize(path) + 1000))
            return
        if mode == "long":
            # Announces less than it sends.
            self.respond("213 %d" % (self.fs.getsize(path) - 1000))
            return
        return FTPHandler.ftp_SIZE(self, path)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elr")
handler = Handler
handler.authorizer = authorizer
if rate > 0:
    ThrottledDTPHandler.write_limit = rate
    handler.dtp_handler = ThrottledDTPHandler
server = FTPServer(("127.0.0.1", 0), handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";

// Each test works in one temporary folder: "server" is what the FTP server offers, "local" is
// where downloads go, "config" takes the place of the user's configuration. The usual order is
// startServer(), then open(), then runTransfer(), since startServer() writes the settings that the
// window is to start with.
class Download : public ControlerFixture {
protected:
    void SetUp() override {
        ControlerFixture::SetUp();
        python = pythonWithFtpServer();
        // The skip leaves SetUp before the environment is changed, yet TearDown still runs.
        // TearDown therefore looks at python to know whether there is a configuration path to put
        // back.
        if (python.isEmpty())
            GTEST_SKIP() << "python3 with pyftpdlib (Debian: python3-pyftpdlib) is not installed";
        ASSERT_TRUE(dir.isValid());
        // A variable that was not set is read as empty and later restored as empty, which the XDG
        // rules treat like an unset one. The new path keeps the tests away from the user's own
        // settings.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        QDir(dir.path()).mkpath("server/pub");
        QDir(dir.path()).mkpath("local");
        // 13 bytes repeated 5000 times make 65000 bytes. The modes that announce a wrong size thus
        // give 66000 or 64000 for this file.
        small = QByteArray("FRIMO-UPDATE\n").repeated(5000);
        writeFile(dir.filePath("server/velgo_update.zip"), small);
        // 4 MiB is large enough to be cancelled midway on a throttled server and to exceed the
        // write limits used further down. The blank in the name also has to survive the way into
        // the FTP address.
        writeFile(dir.filePath("server/pub/big update.bin"), QByteArray(4 * 1024 * 1024, 'x'));
        controller->Envirement().UserPathDownload = dir.filePath("local");
    }
    // The window is destroyed first, so no transfer is using the server when it is killed. Waiting
    // for the end keeps the process object from being destroyed while its child is still running.
    void TearDown() override {
        window.reset();
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(5000);
        }
        if (!python.isEmpty()) qputenv("XDG_CONFIG_HOME", m_oldConfig);
        ControlerFixture::TearDown();
    }
    // Creates the file or replaces its whole content; the folder must already exist.
    static void writeFile(const QString& file, const QByteArray& content) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A missing file gives a marker instead of an empty array, so it cannot be mistaken for an
    // empty file.
    static QByteArray readFile(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    /// Starts the server (bytes per second, 0: unlimited) and names it in the settings.
    /// `mode` "nosize": the server refuses the SIZE command as some servers do; "short": it
    /// announces a larger size than it sends, as a transfer cut short looks; "long": a smaller.
    void startServer(int rate = 0, const QString& mode = QString()) {
        // The script is written outside the served folder and outside "local", so it shows up
        // neither on the server nor in localFiles().
        writeFile(dir.filePath("server.py"), kServerScript);
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(python, {dir.filePath("server.py"), dir.filePath("server"), "velgo", "plovent",
                              QString::number(rate), mode});
        ASSERT_TRUE(server.waitForStarted(10000));
        // The first output is the port, printed when the server already listens, so a client may
        // connect as soon as the line is read. No fixed delay is needed.
        ASSERT_TRUE(server.waitForReadyRead(15000));
        port = server.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        // The settings object writes its values when it goes out of scope at the end of this
        // function, in time for the window that open() creates afterwards.
        QSettings settings(Cls_InternetProp::settingsFile(), QSettings::IniFormat);
        settings.setValue(Cls_InternetProp::kKeyServer, "127.0.0.1");
        settings.setValue(Cls_InternetProp::kKeyPort, port);
    }
    FrmFTP& open(const QString& remotePath = "velgo_update.zip") {
        window = std::make_unique<FrmFTP>(*controller);
        // The constructor has filled the properties by now, so the path set here stands in place
        // of the catalogue's. The file name is the part after the last slash: "pub/big update.bin"
        // gives "big update.bin".
        window->internetProp().S_DownloadPath = remotePath;
        window->internetProp().S_Filename = remotePath.section('/', -1);
        // The chooser replaces the file dialog. It records the proposed path and returns whatever
        // target holds at the moment of the click, so a test may set target before or after
        // open(). An empty target acts as a cancelled dialog.
        window->setFileChooser([this](const QString& proposal) {
            proposed = proposal;
            return target;
        });
        window->show();
        return *window;
    }
    /// Clicks Start and waits until the transfer ended.
    bool runTransfer() {
        // As in the mail fixture, the spy exists before the click and its list is read before
        // waiting, so a transfer that ends within the click is not missed. The result is false
        // when no end is reported within thirty seconds.
        QSignalSpy ended(window.get(), &FrmFTP::transferEnded);
        QTest::mouseClick(window->BtnStart, Qt::LeftButton);
        return !ended.isEmpty() || ended.wait(30000);
    }
    QStringList logLines() const { return window->log().split('\n'); }
    QStringList expectedLog(const QList<int>& ids) const {
        // A new log has a heading with an exclamation mark and three empty lines, then one line
        // for each text number. The list {2056} therefore stands for five lines.
        QStringList lines{controller->LoadString(2014) + "!", "", "", ""};
        for (int id : ids)
            lines << controller->LoadString(int16_t(id));
        return lines;
    }
    QStringList localFiles() const {
        // Hidden files are listed too, so a partial file under a name with a leading dot would be
        // noticed. Folders are left out.
        return QDir(dir.filePath("local")).entryList(QDir::Files | QDir::Hidden);
    }
    // The state between transfers: Start and the exit button can be used, Cancel cannot. While a
    // transfer runs, Start and Cancel are the other way round.
    void expectIdle() const {
        EXPECT_TRUE(window->BtnStart->isEnabled());
        EXPECT_FALSE(window->btnAbbrechen->isEnabled());
        EXPECT_TRUE(window->BtnOK->isEnabled());
    }

    // Empty when no suitable interpreter was found; the test is then skipped.
    QString python;
    QTemporaryDir dir;
    QProcess server;
    int port = 0;
    QByteArray small;
    // The chooser's answer, and in most tests also the file whose old content must survive a
    // failure.
    QString target;
    // The path the window last offered to the chooser, kept to check the folder and name it
    // suggests.
    QString proposed;
    MessageBoxRecorder boxes;
    std::unique_ptr<FrmFTP> window;

private:
    QByteArray m_oldConfig;
};

TEST_F(Download, ASuccessfulDownloadReplacesTheFileAndLogsEachStep) {
    startServer();
    target = dir.filePath("local/velgo_update.zip");
    // An older file of different content already stands at the target, so the comparison below
    // shows a real replacement and not just a new file.
    writeFile(target, "the old update");
    open();
    EXPECT_EQ(window->windowTitle(), "Download von Velgo");
    EXPECT_EQ(window->internetProp().I_Port, port);
    EXPECT_EQ(window->internetProp().S_WWWPwd, "plovent");
    ASSERT_TRUE(runTransfer());
    EXPECT_EQ(logLines(), expectedLog({2056, 2055, 2057, 2062}));
    EXPECT_EQ(proposed, dir.filePath("local/velgo_update.zip"));
    EXPECT_EQ(readFile(target), small);
    EXPECT_EQ(localFiles(), QStringList{"velgo_update.zip"});
    expectIdle();
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Download, AFailedDownloadSaysHowFarItGotAndWhyAndKeepsTheOldFile) {
    startServer();
    target = dir.filePath("local/velgo_update.zip");
    writeFile(dir.filePath("server/empty.zip"), QByteArray());
    // The local text hides the member of the same name; the expected message needs the port as
    // text, not as a number.
    const QString port = QString::number(this->port);
    const struct {
        const char* name;
        const char* password;
        const char* remote;
        bool serverUp;
        QList<int> reached; // the log lines before the failure
        QString reason;     // in the user's words, naming what is at fault
    } cases[] = {
        {"wrong password", "falsch", "velgo_update.zip", true, {2056, 2055}, controller->LoadString(3182)},
        {"no such file",
         "plovent",
         "missing.zip",
         true,
         {2056, 2055},
         controller->LoadString(3183).arg("missing.zip")},
        {"no such folder",
         "plovent",
         "gone/velgo_update.zip",
         true,
         {2056, 2055},
         controller->LoadString(3184).arg("gone/velgo_update.zip")},
        // An empty file is no update: it never replaces the one the user has.
        {"empty file", "plovent", "empty.zip", true, {2056, 2055, 2057}, controller->LoadString(3189)},
        {"no server",
         "plovent",
         "velgo_update.zip",
         false,
         {2056},
         controller->LoadString(3181).arg("127.0.0.1", port)},
    };
    // One server serves the cases until the last, which kills it and does not start it again. Any
    // case added after that one would also find no server. The settings still name its port, so
    // the attempt goes to an address where nothing listens any more.
    for (const auto& c : cases) {
        writeFile(target, "the old update");
        if (!c.serverUp) {
            server.kill();
            server.waitForFinished(5000);
        }
        open(c.remote);
        // Set after open(), because the window takes the password from the settings when it is
        // built.
        window->internetProp().S_WWWPwd = c.password;
        ASSERT_TRUE(runTransfer()) << c.name;
        const QStringList lines = logLines();
        const QStringList reached = expectedLog(c.reached);
        // Exactly one line may follow the steps that were reached. This is asserted first so that
        // a failure prints the whole log instead of comparing shifted lines.
        ASSERT_EQ(lines.size(), reached.size() + 1) << c.name << ": " << window->log().toStdString();
        EXPECT_EQ(lines.mid(0, reached.size()), reached) << c.name;
        EXPECT_EQ(lines.last(),
                  controller->LoadString(3945) + " " + c.reason + " " + controller->LoadString(3192))
            << c.name;
        EXPECT_EQ(readFile(target), "the old update") << c.name;
        EXPECT_EQ(localFiles(), QStringList{"velgo_update.zip"}) << c.name;
        expectIdle();
    }
}

TEST_F(Download, CancelStopsTheTransferAndTheNextStartRunsNormally) {
    // At 256 KiB per second the 4 MiB file needs about 16 seconds, which leaves time to cancel in
    // the middle of the transfer.
    startServer(256 * 1024);
    target = dir.filePath("local/big update.bin");
    writeFile(target, "the old update");
    open("pub/big update.bin");
    QTest::mouseClick(window->BtnStart, Qt::LeftButton);
    ASSERT_TRUE(window->isTransferring());
    EXPECT_FALSE(window->BtnStart->isEnabled());
    EXPECT_TRUE(window->btnAbbrechen->isEnabled());
    // The lines of the connection and of the transfer come as the server answers.
    const QString downloading = controller->LoadString(2057);
    // Waits for the line that marks the running download, so that the cancel meets data under way
    // and not the connection being made. qWaitFor keeps handling events, without which the
    // transfer would not advance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->log().endsWith(downloading); }, 15000))
        << window->log().toStdString();
    ASSERT_TRUE(window->isTransferring()) << "the throttled transfer ended too early";
    QTest::mouseClick(window->btnAbbrechen, Qt::LeftButton);
    // Checked without waiting: the cancel has to be complete when the click returns, its log lines
    // and the cleanup of the partial file included.
    EXPECT_FALSE(window->isTransferring());
    EXPECT_EQ(logLines(), expectedLog({2056, 2055, 2057, 2058, 2059}));
    EXPECT_EQ(readFile(target), "the old update");
    EXPECT_EQ(localFiles(), QStringList{"big update.bin"});
    expectIdle();
    // Nothing of the cancelled transfer reaches the log later.
    QTest::qWait(200);
    EXPECT_EQ(logLines().size(), expectedLog({2056, 2055, 2057, 2058, 2059}).size());

    // The same window is used again, so anything left over from the cancelled transfer would show
    // here. The small file needs only about a quarter of a second even at the throttled rate.
    window->internetProp().S_DownloadPath = "velgo_update.zip";
    target = dir.filePath("local/velgo_update.zip");
    ASSERT_TRUE(runTransfer());
    EXPECT_EQ(logLines().last(), controller->LoadString(2062));
    EXPECT_EQ(readFile(target), small);
}

TEST_F(Download, ExitDuringATransferCancelsItAndClosesTheWindow) {
    startServer(256 * 1024);
    target = dir.filePath("local/big update.bin");
    open("pub/big update.bin");
    QTest::mouseClick(window->BtnStart, Qt::LeftButton);
    // The transfer may have got to any step after this short time. That is why only the last two
    // log lines are compared below and not the whole log.
    QTest::qWait(300);
    QTest::mouseClick(window->BtnOK, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isTransferring());
    const QStringList lines = logLines();
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{controller->LoadString(2058), controller->LoadString(2059)}));
    // No old file was put there in this test, so anything found would be a remainder of the
    // cancelled download.
    EXPECT_TRUE(localFiles().isEmpty());
}

TEST_F(Download, ACancelledFileChoiceAddsNothingButTheMessage) {
    // No server is started, since the cancelled choice must end the process before a connection is
    // needed.
    open();
    target.clear();
    QTest::mouseClick(window->BtnStart, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Der Vorgang wurde abgebrochen.");
    EXPECT_EQ(boxes.boxes[0].style, 64);
    EXPECT_EQ(logLines(), expectedLog({2056}));
    expectIdle();
}

// The catalogue names no download file (no version row for it, an empty text) or only a folder:
// refused before the file choice, nothing written, the old file kept, no success line. No
// server is needed: nothing may reach one.
class DownloadWithoutFile : public ControlerFixture {
protected:
    void SetUp() override {
        ControlerFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath("velgo_update.zip");
        controller->Envirement().UserPathDownload = dir.path();
    }
    /// Start with `remote` as the catalogue's entry: refused with `why` (box and log) before
    /// the file choice, the old file kept, nothing beside it, the window ready again.
    void expectRefusedBeforeTheFileChoice(const QString& remote, const QString& why) {
        SCOPED_TRACE(remote.toStdString());
        {
            // The inner block closes the file before the window is used, so the old content is on
            // the disk when it is compared later.
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("the old update");
        }
        // A recorder for each call starts with an empty list, so the count of one box holds for
        // this path alone.
        MessageBoxRecorder boxes;
        FrmFTP window(*controller);
        window.internetProp().S_Server = "127.0.0.1";
        window.internetProp().I_Port = 9; // discard: nothing may connect
        window.internetProp().S_DownloadPath = remote;
        window.internetProp().S_Filename = remote.section('/', -1);
        bool asked = false;
        // The chooser returns a usable target although it must not be asked. A window that did ask
        // would go on towards a download instead of stopping at an empty choice and hiding the
        // mistake.
        window.setFileChooser([&](const QString&) {
            asked = true;
            return target;
        });
        window.show();
        QTest::mouseClick(window.BtnStart, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, why);
        EXPECT_EQ(window.log().split('\n').last(), why);
        EXPECT_FALSE(window.log().contains(controller->LoadString(2062)));
        EXPECT_FALSE(asked) << "no file was to be chosen";
        // Handles pending events for a moment, so that work wrongly queued by the click would run
        // before the file and folder are examined.
        QTest::qWait(100);
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "the old update");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"velgo_update.zip"});
        EXPECT_TRUE(window.BtnStart->isEnabled());
        EXPECT_FALSE(window.btnAbbrechen->isEnabled());
    }
    /// The transfer itself refuses `remote` before it starts.
    void expectRefusedByTheTransfer(const QString& remote, FtpDownload::Failure failure,
                                    const char* errorText) {
        // Uses the transfer without the window, so the window's own check cannot be what refuses
        // the path. The refusal must come from start() itself, with the reason readable right
        // afterwards.
        FtpDownload download;
        FtpDownload::Request request;
        request.server = "127.0.0.1";
        request.port = 9;
        request.localFile = target;
        request.remotePath = remote;
        EXPECT_FALSE(download.start(request)) << remote.toStdString();
        EXPECT_EQ(download.failure(), failure) << remote.toStdString();
        EXPECT_EQ(download.errorText(), errorText) << remote.toStdString();
    }

    QTemporaryDir dir;
    QString target;
};

TEST_F(DownloadWithoutFile, IsRefusedBeforeAnythingIsWritten) {
    // The last part decides: it may be empty, blank, "." or "..". In "a/b/.. " a trailing blank
    // follows the two dots, and the entry must still count as naming no file.
    for (const char* remote : {"", "  ", "pub/", "/", "pub/..", "..", "pub/.", ".", "a/b/.. "})
        expectRefusedBeforeTheFileChoice(remote, controller->LoadString(3924));
    // The transfer refuses such a path on its own as well.
    for (const char* remote : {"", "  ", "pub/", "pub/update/", "/", "pub/..", "..", "pub/.", "."})
        expectRefusedByTheTransfer(remote, FtpDownload::Failure::NoFileNamed, "no remote file named");
}

// The demo catalogue's download entry is a path on the update server, as the program asks for
// it: put there on the test server, the update comes whole.
TEST_F(Download, TheCataloguesEntryIsFetchedFromTheServer) {
    QString entry;
    {
        // The query and the database handle live in this block only. Qt requires them to be gone
        // before removeDatabase(), or it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "download_catalogue");
        db.setDatabaseName(QStringLiteral(FRIMO_BIN_DIR_DEFAULT) + "/Velgo.sqlite");
        // Read-only keeps the test from changing the catalogue. It also makes open() fail when the
        // file is missing, where SQLite would otherwise create an empty database. The option only
        // counts when set before open().
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("SELECT BEZ FROM Velgo_Versionsverwaltung WHERE ID = 19999") && query.next());
        entry = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("download_catalogue");
    // The entry has to be a path with a file name at its end; a full address or a bare folder
    // would make the download below meaningless.
    ASSERT_FALSE(entry.contains("://")) << entry.toStdString();
    const QString name = entry.section('/', -1);
    ASSERT_FALSE(FtpDownload::namesNoFile(entry));
    // Builds the entry's folders below the served folder, so the file can be requested under the
    // very path the catalogue gives. For a bare name the path is "." and nothing is added.
    QDir(dir.filePath("server")).mkpath(QFileInfo(entry).path());
    writeFile(dir.filePath("server/" + entry), small);
    startServer();
    target = dir.filePath("local/" + name);
    writeFile(target, "the old update");
    open(entry);
    ASSERT_TRUE(runTransfer());
    EXPECT_EQ(logLines(), expectedLog({2056, 2055, 2057, 2062}));
    EXPECT_EQ(proposed, dir.filePath("local/" + name));
    EXPECT_EQ(readFile(target), small);
}

// A server that refuses SIZE is named as such, not as one without the file: without the size a
// transfer cut short would pass as whole, so the old file stays. A missing file is still named so.
TEST_F(Download, AServerThatRefusesTheSizeIsNamedAndTheOldFileStays) {
    // In this mode SIZE gets the same 550 answer for both files, whether they exist or not. The
    // two reasons expected below therefore cannot be told apart by that answer alone.
    startServer(0, "nosize");
    target = dir.filePath("local/velgo_update.zip");
    const struct {
        const char* remote;
        QString reason;
    } cases[] = {
        {"velgo_update.zip", controller->LoadString(3196).arg("velgo_update.zip")},
        {"missing.zip", controller->LoadString(3183).arg("missing.zip")},
    };
    for (const auto& c : cases) {
        writeFile(target, "the old update");
        open(c.remote);
        ASSERT_TRUE(runTransfer());
        EXPECT_EQ(logLines().last(),
                  controller->LoadString(3945) + " " + c.reason + " " + controller->LoadString(3192))
            << window->log().toStdString();
        EXPECT_EQ(readFile(target), "the old update");
        EXPECT_EQ(localFiles(), QStringList{"velgo_update.zip"});
    }
}

// A transfer that ends short of the file's size, and a target whose folder is gone, are named for
// what they are; the file the user has stays, and no part of the new one is left beside it.
TEST_F(Download, ATransferCutShortOrATargetFolderThatIsGoneIsNamedAndChangesNothing) {
    using F = FtpDownload::Failure;
    const struct {
        const char* name;
        const char* mode;
        const char* target;
        F failure;
    } cases[] = {
        {"cut short", "short", "local/velgo_update.zip", F::Interrupted},
        {"folder gone", "", "local/gone/velgo_update.zip", F::CannotWrite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is an argument of the script, so each case needs a server of its own, with a
        // new port and newly written settings.
        startServer(0, c.mode);
        writeFile(dir.filePath("local/velgo_update.zip"), "the old update");
        target = dir.filePath(c.target);
        open();
        ASSERT_TRUE(runTransfer());
        // The expected reason comes from the window's own failureText(), so this checks which
        // failure was recognised. That the texts differ from one another is checked separately for
        // each language.
        EXPECT_EQ(logLines().last(), controller->LoadString(3945) + " " +
                                         window->failureText(c.failure, 0, target) + " " +
                                         controller->LoadString(3192))
            << window->log().toStdString();
        EXPECT_EQ(readFile(dir.filePath("local/velgo_update.zip")), "the old update");
        EXPECT_EQ(localFiles(), QStringList{"velgo_update.zip"});
        // The missing folder must not be created on the way to the failure.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("local/gone")));
        expectIdle();
        // One process object serves all cases and can be started again only after the previous
        // server has ended.
        server.kill();
        server.waitForFinished(5000);
    }
}

// A server that sends more than the size it gave is named for that (libcurl calls it a partial
// file); the file the user has stays.
TEST_F(Download, AServerSendingMoreThanItAnnouncedIsNamedAndTheOldFileStays) {
    startServer(0, "long");
    target = dir.filePath("local/velgo_update.zip");
    writeFile(target, "the old update");
    open();
    ASSERT_TRUE(runTransfer());
    // The message names the announced size: 65000 bytes are sent, 64000 were promised.
    EXPECT_EQ(logLines().last(), controller->LoadString(3945) + " " +
                                     controller->LoadString(3742).arg(small.size() - 1000) + " " +
                                     controller->LoadString(3192))
        << window->log().toStdString();
    EXPECT_EQ(readFile(target), "the old update");
    EXPECT_EQ(localFiles(), QStringList{"velgo_update.zip"});
    expectIdle();
}

// A file larger than the user may write (a quota, a small disk), or a disk that fills up: the
// download is refused with the cause named, the old file stays, no part of the new one is left.
TEST_F(Download, AFileAboveTheSizeLimitOrAFullDiskIsNamedAndChangesNothing) {
    startServer();
    target = dir.filePath("local/big update.bin");
    const QString local = QDir::toNativeSeparators(target);
    const struct {
        const char* what;
        // Each function runs the transfer under its own fault and returns the reason expected in
        // the log. The object that sets the fault lives only inside the call, so the test's own
        // file work before and after it is not affected.
        std::function<QString()> cause;
    } cases[] = {
        {"size limit",
         [&] {
             // 64 KiB are 65536 bytes, far below the 4 MiB of the file, so the limit is reached
             // whatever the transfer's block size.
             const FileSizeLimit limit(64 * 1024);
             EXPECT_TRUE(limit.isValid());
             EXPECT_TRUE(runTransfer());
             return controller->LoadString(3743).arg(local) + " " +
                    controller->LoadString(frimo::kTextWriteTooLarge);
         }},
        {"full disk",
         [&] {
             const frimo::WriteFailureInjection full(ENOSPC, 100 * 1024);
             EXPECT_TRUE(runTransfer());
             return controller->LoadString(3187).arg(local);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(target, "the old update");
        open("pub/big update.bin");
        // Must run before the log is read: this call performs the download.
        const QString cause = c.cause();
        EXPECT_EQ(logLines().last(),
                  controller->LoadString(3945) + " " + cause + " " + controller->LoadString(3192))
            << window->log().toStdString();
        EXPECT_EQ(readFile(target), "the old update");
        EXPECT_EQ(localFiles(), QStringList{"big update.bin"});
        expectIdle();
    }
}

// A catalogue entry with a line break (or another control character) names no file; sent as it
// is, what follows the break would reach the server as a command of its own. Refused before the
// file choice is offered the name, with the name shown; nothing reaches a server.
TEST_F(DownloadWithoutFile, ANameWithALineBreakIsRefusedBeforeTheFileChoice) {
    // Carriage return, line feed, tab and U+0085, the "next line" character, which lies outside
    // ASCII. The entries between them hold all four.
    const QRegularExpression control("[\\r\\n\\t\\x{85}]");
    for (const char* entry :
         {"velgo_update.zip\r\nDELE keep.txt", "x\nRETR keep.txt", "pub/a\tb.zip", "update\u0085.zip"}) {
        // U+0085 takes two bytes in UTF-8; decoding makes it a single character again, so it gets
        // a single mark.
        const QString remote = QString::fromUtf8(entry);
        // The name is shown with a mark in place of each control character.
        const QString shown = QString(remote).replace(control, QString(QChar(0xFFFD)));
        // Each control character gets its own mark, so the pair of carriage return and line feed
        // in the first entry is shown as two.
        expectRefusedBeforeTheFileChoice(remote, controller->LoadString(3741).arg(shown));
        expectRefusedByTheTransfer(remote, FtpDownload::Failure::BadFileName,
                                   "the remote path holds a control character");
    }
}

// A web address where the catalogue should name a path on the server is refused with its text
// before the file choice.
TEST_F(DownloadWithoutFile, AWebAddressIsRefusedNamingTheEntry) {
    MessageBoxRecorder boxes;
    FrmFTP window(*controller);
    const QString entry = "https://download.velgo.example/katalog/velgo_katalog_2026_2.zip";
    window.internetProp().S_DownloadPath = entry;
    // The last part of the address is a proper file name, so looking at the name alone would let
    // the entry through. The refusal has to come from the whole path.
    window.internetProp().S_Filename = entry.section('/', -1);
    bool asked = false;
    window.setFileChooser([&](const QString&) {
        asked = true;
        return QString();
    });
    window.show();
    QTest::mouseClick(window.BtnStart, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, controller->LoadString(3191).arg(entry));
    EXPECT_EQ(window.log().split('\n').last(), boxes.boxes[0].text);
    EXPECT_FALSE(asked);
}

// Every kind of failure has words of its own in every language, with the place of the cause.
TEST_F(DownloadWithoutFile, EachFailureIsNamedInTheUsersLanguage) {
    using F = FtpDownload::Failure;
    // The window is not shown and nothing is transferred; server, port and path are set only so
    // that the texts have something to name.
    FrmFTP window(*controller);
    window.internetProp().S_Server = "ftp.example.net";
    window.internetProp().I_Port = 2121;
    window.internetProp().S_DownloadPath = "katalog/u.zip";
    const struct {
        F failure;
        const char* named; // what the text must name; empty: nothing
    } cases[] = {
        {F::UnknownServer, "ftp.example.net"},
        {F::NoConnection, "2121"},
        {F::LoginDenied, ""},
        {F::NoSuchFile, "katalog/u.zip"},
        {F::NoSuchFolder, "katalog/u.zip"},
        {F::Interrupted, ""},
        {F::MoreThanAnnounced, ""},
        {F::BadFileName, "katalog/u.zip"},
        {F::Timeout, ""},
        {F::DiskFull, "/tmp/u.zip"},
        {F::CannotWrite, "/tmp/u.zip"},
        {F::EmptyFile, ""},
        {F::SizeRefused, "katalog/u.zip"},
        {F::Other, "77"},
    };
    for (int16_t language = 1; language <= 5; ++language) {
        controller->i_spracheflag = language;
        // A new set for each language, since two languages may share a wording but two failures
        // within one language may not.
        QSet<QString> texts;
        for (const auto& c : cases) {
            const QString text = window.failureText(c.failure, 77, "/tmp/u.zip");
            SCOPED_TRACE(::testing::Message() << "language " << language << ": " << text.toStdString());
            EXPECT_FALSE(text.isEmpty());
            // A percent sign left in the text would be a placeholder such as %1 that was not
            // filled.
            EXPECT_FALSE(text.contains('%'));
            // An empty entry is contained in any text, so the rows without a name pass here and
            // are covered by the other checks.
            EXPECT_TRUE(text.contains(QLatin1String(c.named)));
            texts.insert(text);
        }
        // The set keeps equal texts only once. With 14 failures, two that share a wording would
        // leave 13.
        EXPECT_EQ(texts.size(), int(std::size(cases))) << "one text for each failure";
    }
}

// The download window speaks the program's language, its cancel button too.
TEST_F(Mail, TheDownloadWindowsButtonsAreInTheProgramsLanguage) {
    for (int16_t language = 1; language <= 5; ++language) {
        controller->i_spracheflag = language;
        // The language is set before the window is built, and each language gets a window of its
        // own, so its captions are those of that language.
        FrmFTP window(*controller);
        EXPECT_EQ(window.btnAbbrechen->text(), controller->LoadString(1362)) << language;
        EXPECT_EQ(window.BtnStart->text(), controller->LoadString(2166)) << language;
        // Comparing with the catalogue alone would also pass if it held the German word for every
        // language. This asks for a different word in the four others.
        if (language != 1) {
            EXPECT_NE(window.btnAbbrechen->text(), "Abbrechen") << language;
        }
    }
}

TEST_F(Download, ServerAndCredentialsAreSettingsWithTheMakersValuesAsDefaults) {
    Cls_InternetProp prop;
    // The fresh configuration folder holds no settings yet, so these values are the defaults.
    prop.getValues(*controller);
    EXPECT_EQ(prop.S_WWWPwd, "plovent");
    EXPECT_EQ(prop.S_WWWUser, "velgo");
    EXPECT_EQ(prop.I_Port, 21);
    EXPECT_FALSE(prop.S_Server.isEmpty());
    QSettings settings(Cls_InternetProp::settingsFile(), QSettings::IniFormat);
    settings.setValue(Cls_InternetProp::kKeyServer, "ftp.example.net");
    settings.setValue(Cls_InternetProp::kKeyPassword, "anders");
    // A port that is not a number must not become 0; the default of 21 stays in force.
    settings.setValue(Cls_InternetProp::kKeyPort, "kein Port");
    // Writes the values to the file before getValues() reads the settings again.
    settings.sync();
    prop.getValues(*controller);
    EXPECT_EQ(prop.S_Server, "ftp.example.net");
    EXPECT_EQ(prop.S_WWWPwd, "anders");
    EXPECT_EQ(prop.I_Port, 21);

    FtpDownload::Request request;
    request.server = "127.0.0.1";
    request.port = 2121;
    // The password is part of the request but must not appear in the address, as the exact
    // comparison below shows.
    request.password = "plovent";
    request.remotePath = "pub/update 1/x#.zip";
    // The blank becomes %20 and the number sign %23; left as it is, the latter would start a
    // fragment and cut the path off at "x". The slashes between folders stay.
    EXPECT_EQ(FtpDownload::url(request), "ftp://127.0.0.1:2121/pub/update%201/x%23.zip");
    request.remotePath = "/abs/x.zip";
    // A leading slash is written as %2F. In an FTP address a plain slash there only separates the
    // host from the path, so the file would be looked for below the login folder instead of from
    // the root.
    EXPECT_EQ(FtpDownload::url(request), "ftp://127.0.0.1:2121/%2Fabs/x.zip");
}

} // namespace

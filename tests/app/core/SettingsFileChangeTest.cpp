// A change of the settings file is written whole or not at all: QSettings alone puts a file cut
// by a full disk or a size limit in place of the user's settings and reports success.

#include "core/SettingsFileChange.h"

#include "FileChecks.h"
#include "FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

namespace {

using Cause = frimo::FileWriteResult::Cause;

frimo::FileWriteResult setValue(const QString& file, const QString& key, const QVariant& value) {
    return frimo::changeSettingsFile(file, [&](QSettings& settings) { settings.setValue(key, value); });
}

TEST(SettingsFileChange, AChangeKeepsTheOtherSettingsAndEveryReaderSeesItAtOnce) {
    QTemporaryDir dir;
    const QString file = dir.filePath("config/frimo/frimo.conf");
    // The folder is made as QSettings makes it.
    ASSERT_TRUE(setValue(file, "Download/Server", "ftp.example.net").ok());
    ASSERT_TRUE(setValue(file, "Windows/FormLKR/size", QSize(800, 600)).ok());
    {
        const QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.value("Download/Server").toString(), "ftp.example.net");
        EXPECT_EQ(settings.value("Windows/FormLKR/size").toSize(), QSize(800, 600));
    }
    for (const int metres : {350, 420, 350}) {
        ASSERT_TRUE(setValue(file, "Aufstellhoehe/Geraet2", metres).ok());
        const QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.value("Aufstellhoehe/Geraet2").toInt(), metres);
    }
    // QSettings keeps a file it read by its size and its time in whole milliseconds: a change
    // of the same length must not carry the time the old file had, as it would on a disk that
    // keeps whole seconds or with a clock that is behind the file's time.
    const qint64 ahead = QDateTime::currentMSecsSinceEpoch() + 5000;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::fromMSecsSinceEpoch(ahead), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("Aufstellhoehe/Geraet2").toInt(), 350);
    ASSERT_TRUE(setValue(file, "Aufstellhoehe/Geraet2", 420).ok());
    EXPECT_GT(QFileInfo(file).lastModified().toMSecsSinceEpoch(), ahead);
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("Aufstellhoehe/Geraet2").toInt(), 420);
    EXPECT_EQ(folderEntries(dir.filePath("config/frimo")), QStringList{"frimo.conf"});
}

TEST(SettingsFileChange, AChangeThatLeavesTheFileAsItWasWritesNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath("frimo.conf");
    ASSERT_TRUE(setValue(file, "Windows/FormLKR/maximized", true).ok());
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    const frimo::FileWriteResult again = setValue(file, "Windows/FormLKR/maximized", true);
    EXPECT_TRUE(again.ok());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was not replaced";
}

// The settings file stays as it was, byte for byte, whether the copy could not be made or
// QSettings' own write of it was cut, and the cause is named; nothing is left beside it.
TEST(SettingsFileChange, AChangeThatCannotBeWrittenWholeKeepsTheFileAndNamesTheCause) {
    QTemporaryDir dir;
    const QString file = dir.filePath("frimo.conf");
    const QByteArray small = "[Download]\nServer=ftp.example.net\n";
    const QByteArray large = "[Firma]\nKopfzeile1=" + QByteArray(100 * 1024, 'x') + "\n";
    const struct {
        const char* what;
        QByteArray old;
        QString value;
        Cause cause;
        int error;
    } cases[] = {
        // QSettings' own write of the copy is cut at the limit and reported as done.
        {"the changed settings are larger than the limit", small, QString(200 * 1024, 'y'), Cause::TooLarge,
         EFBIG},
        {"the settings file itself is larger than the limit", large, "420", Cause::TooLarge, EFBIG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.old);
        }
        frimo::FileWriteResult written;
        {
            FileSizeLimit limit(64 * 1024);
            ASSERT_TRUE(limit.isValid());
            written = setValue(file, "Aufstellhoehe/Geraet2", c.value);
        }
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.cause, c.cause);
        EXPECT_EQ(written.error, c.error);
        EXPECT_TRUE(written.targetExisted);
        EXPECT_EQ(fileBytes(file), c.old);
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"frimo.conf"});
    }

    // A full disk as the checked writer meets it.
    const frimo::WriteFailureInjection full(ENOSPC, 0);
    const frimo::FileWriteResult written = setValue(file, "Aufstellhoehe/Geraet2", 420);
    EXPECT_EQ(written.cause, Cause::DiskFull);
    EXPECT_EQ(fileBytes(file), large);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"frimo.conf"});
}

} // namespace

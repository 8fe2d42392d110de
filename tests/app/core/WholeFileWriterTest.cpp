// The writer every file of the program goes through: whole or not at all, the old file kept
// byte for byte, nothing left beside it, and the cause named in the user's language.

#include "core/WholeFileWriter.h"
#include "core/Cls_Controler.h"
#include "core/FileWriteMessage.h"
#include "core/model/Cls_Definitions.h"

#include "FileChecks.h"
#include "FileSizeLimit.h"
#include "UnprivilegedRerun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Cause = frimo::FileWriteResult::Cause;

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type: a regular
// file's 0100640 becomes 0640. Gives 0 when stat fails. Links are followed.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The mask can be read only by setting it, so it is set to 0 and put back at once. It belongs to
// the whole process: a file created by another thread in between would get wider permissions.
mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

TEST(WholeFileWriter, AWriteReplacesTheFileWholeKeepsItsPermissionsAndLeavesNothingBeside) {
    QTemporaryDir dir;
    const QString old = dir.filePath("old.rtf");
    writeFileBytes(old, "old content");
    // This is 0640, while a new file under the common mask 022 would get 0644, so a kept mode can
    // be told from a fresh one.
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // 12 bytes times 100000, that is 1.2 million bytes.
    const QByteArray content = QByteArray("new content\n").repeated(100000);
    const frimo::FileWriteResult written = frimo::writeWholeFile(old, content);
    ASSERT_TRUE(written.ok()) << written.systemText().toStdString();
    EXPECT_TRUE(written.targetExisted);
    EXPECT_EQ(fileBytes(old), content);
    EXPECT_EQ(modeOf(old), mode_t(0640)) << "the old file's permissions";

    // A new file gets the permissions any new file of the user gets; written in pieces.
    const QString fresh = dir.filePath("fresh.csv");
    frimo::WholeFileWriter writer(fresh);
    ASSERT_TRUE(writer.open());
    for (const char* piece : {"a;", "b;", "c\r\n"})
        ASSERT_TRUE(writer.write(QByteArrayView(piece)));
    EXPECT_FALSE(QFileInfo::exists(fresh)) << "nothing in place before the commit";
    // Only the commit puts the file in its place under its name.
    ASSERT_TRUE(writer.commit());
    EXPECT_FALSE(writer.result().targetExisted);
    EXPECT_EQ(fileBytes(fresh), "a;b;c\r\n");
    // With a mask of 022 this is 0644.
    EXPECT_EQ(modeOf(fresh), mode_t(0666 & ~currentUmask()));
    // Both writes are done, so a temporary file left by either would show up here as a third
    // entry.
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{"fresh.csv", "old.rtf"}));
}

// A link is followed, as the file dialogs show it: the file it leads to is replaced, the link
// stays a link.
TEST(WholeFileWriter, AFileTheSystemTakesInPiecesIsWrittenWholeAndInOrder) {
    // Each call takes only part of what it is given: the writer goes on from where the system
    // stopped, and the file holds every byte once, in order.
    QTemporaryDir dir;
    QByteArray bytes;
    // i * 7 alone repeats every 256 bytes, so a lost or doubled piece of 4096 would go unnoticed.
    // Adding i / 251, which grows by one every 251 bytes, breaks that period and makes a shifted
    // piece differ.
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i * 7 + i / 251));
    // One byte per call is the extreme case. At 4096 the 70000 bytes need at least 18 calls with
    // an uneven rest, at 65537 at least two.
    for (const qint64 perCall : {1, 4096, 65537}) {
        SCOPED_TRACE(perCall);
        const QString path = dir.filePath(QStringLiteral("pieces%1.csv").arg(perCall));
        writeFileBytes(path, "the previous file");
        frimo::FileWriteResult result;
        {
            // In force only until the end of this block, so the comparison below reads the file
            // undisturbed.
            const frimo::ShortWriteInjection pieces(perCall);
            result = frimo::writeWholeFile(path, bytes);
        }
        ASSERT_TRUE(result.ok()) << int(result.cause);
        // Compared inside EXPECT_TRUE, so a failure does not print 70000 bytes twice.
        EXPECT_TRUE(fileBytes(path) == bytes);
    }
}

TEST(WholeFileWriter, ALinkIsFollowedAndStaysALink) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("real"));
    writeFileBytes(dir.filePath("real/answer.txt"), "old");
    ASSERT_TRUE(QFile::link(dir.filePath("real/answer.txt"), dir.filePath("link.txt")));
    // Putting the new file in place under the link's own name would turn the link into a file and
    // leave the old text in real/answer.txt; the checks below rule out both.
    ASSERT_TRUE(frimo::writeWholeFile(dir.filePath("link.txt"), "new").ok());
    EXPECT_TRUE(QFileInfo(dir.filePath("link.txt")).isSymLink());
    EXPECT_EQ(fileBytes(dir.filePath("real/answer.txt")), "new");
    EXPECT_EQ(folderEntries(dir.filePath("real")), QStringList{"answer.txt"});
}

// Every way a write fails: the cause, the old file byte for byte, nothing new beside it.
TEST(WholeFileWriter, EachFailureNamesItsCauseKeepsTheOldFileAndLeavesNothingBeside) {
    QTemporaryDir dir;
    const QByteArray old = "the previous file";
    const QByteArray big = QByteArray("0123456789abcdef").repeated(16 * 1024); // 256 KB
    // The pipe, the folder and the plain file are made before the loop, so they are part of every
    // listing taken there and do not count as left over.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QDir().mkpath(dir.filePath("folder.csv"));
    writeFileBytes(dir.filePath("file"), "a file where a folder should be");
    const struct {
        const char* what;
        QString path;
        std::function<frimo::FileWriteResult()> write; // empty: writeWholeFile of `big`
        Cause cause;
        // The errno value expected along with the cause. Several values can share one cause:
        // ENOSPC and EDQUOT both give DiskFull.
        int error;
    } cases[] = {
        {"a file larger than the size limit", dir.filePath("limit.rtf"),
         [&] {
             // 64 KB against 256 KB of data. The limit is held inside the lambda, so it no longer
             // binds when the loop reads the old file back.
             FileSizeLimit limit(64 * 1024);
             EXPECT_TRUE(limit.isValid());
             return frimo::writeWholeFile(dir.filePath("limit.rtf"), big);
         },
         Cause::TooLarge, EFBIG},
        {"a disk that fills up", dir.filePath("full.csv"),
         [&] {
             // Lets 8192 bytes through and then fails with ENOSPC, so the error strikes in the
             // middle of the data.
             const frimo::WriteFailureInjection full(ENOSPC, 8192);
             return frimo::writeWholeFile(dir.filePath("full.csv"), big);
         },
         Cause::DiskFull, ENOSPC},
        {"a quota that is used up", dir.filePath("quota.csv"),
         [&] {
             // With 0 bytes allowed the very first write fails.
             const frimo::WriteFailureInjection quota(EDQUOT, 0);
             return frimo::writeWholeFile(dir.filePath("quota.csv"), big);
         },
         Cause::DiskFull, EDQUOT},
        {"a disk that fails", dir.filePath("broken.pdf"),
         [&] {
             const frimo::WriteFailureInjection broken(EIO, 100);
             return frimo::writeWholeFile(dir.filePath("broken.pdf"), big);
         },
         Cause::DiskError, EIO},
        {"a download broken off in its second piece", dir.filePath("update.zip"),
         [&] {
             // The first piece of 600 bytes stays under 1000 and succeeds; the second would bring
             // the total to 1200 and fails.
             const frimo::WriteFailureInjection full(ENOSPC, 1000);
             frimo::WholeFileWriter writer(dir.filePath("update.zip"));
             EXPECT_TRUE(writer.open());
             EXPECT_TRUE(writer.write(big.left(600)));
             EXPECT_FALSE(writer.write(big.mid(600, 600)));
             // After a failed write the commit has to refuse as well, and the result must still
             // name the full disk.
             EXPECT_FALSE(writer.commit());
             return writer.result();
         },
         Cause::DiskFull, ENOSPC},
        {"a folder of that name", dir.filePath("folder.csv"), {}, Cause::IsFolder, EISDIR},
        {"a missing folder", dir.filePath("gone/x.csv"), {}, Cause::FolderMissing, ENOENT},
        {"a file where the folder should be", dir.filePath("file/x.csv"), {}, Cause::FolderMissing, ENOTDIR},
        {"a pipe of that name", dir.filePath("pipe"), {}, Cause::NotAFile, EINVAL},
        {"a device of that name", "/dev/null", {}, Cause::NotAFile, EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A write through its own function replaces an old file; the others find no file.
        if (c.write) writeFileBytes(c.path, old);
        // Taken after the old file is written, so that file belongs to the expected listing and
        // anything more is a remnant.
        const QStringList before = folderEntries(dir.path());
        const frimo::FileWriteResult written = c.write ? c.write() : frimo::writeWholeFile(c.path, big);
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.cause, c.cause);
        EXPECT_EQ(written.error, c.error) << written.systemText().toStdString();
        // The path is reported as the caller gave it.
        EXPECT_EQ(written.path, c.path);
        if (c.write) {
            EXPECT_TRUE(written.targetExisted);
            EXPECT_EQ(fileBytes(c.path), old);
        }
        EXPECT_EQ(folderEntries(dir.path()), before) << "nothing new beside the file";
    }
    // The missing folder is reported, not created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
}

// Where permissions bind (not under root): a write-protected file and a folder that takes no new
// file are named as write-protected, and nothing changes.
TEST(WholeFileWriter, AWriteProtectedFileOrFolderIsNamedAsSuch) {
    // On true this process has nothing more to do; the checks below need a user whom permissions
    // bind.
    if (ranAsUnprivilegedUser()) return;
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked.rtf");
    writeFileBytes(locked, "old");
    QFile::setPermissions(locked, QFile::ReadOwner);
    QDir().mkpath(dir.filePath("readonly"));
    writeFileBytes(dir.filePath("readonly/answer.txt"), "old answer");
    // This is 0500: the folder can be entered and listed, but takes no new entry.
    QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
    // The locked file lies in a writable folder, where a rename over it would succeed, so the
    // writer has to respect the file's own protection. answer.txt is writable itself, but its
    // folder takes no new file beside it. new.csv does not exist yet.
    for (const QString& path :
         {locked, dir.filePath("readonly/answer.txt"), dir.filePath("readonly/new.csv")}) {
        SCOPED_TRACE(path.toStdString());
        const frimo::FileWriteResult written = frimo::writeWholeFile(path, "new");
        EXPECT_EQ(written.cause, Cause::WriteProtected);
        EXPECT_EQ(written.error, EACCES);
    }
    EXPECT_EQ(fileBytes(locked), "old");
    EXPECT_EQ(fileBytes(dir.filePath("readonly/answer.txt")), "old answer");
    EXPECT_EQ(folderEntries(dir.filePath("readonly")), QStringList{"answer.txt"});
    // The write permission is given back so that QTemporaryDir can empty and remove the folder at
    // the end.
    QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(WholeFileWriter, AWriteCancelledOrDroppedBeforeItsCommitLeavesTheTarget) {
    QTemporaryDir dir;
    const QString target = dir.filePath("offer.rtf");
    writeFileBytes(target, "old");
    {
        // Leaves its block with no commit and no cancel: the destructor alone has to clean up.
        frimo::WholeFileWriter writer(target);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(QByteArrayView("half")));
        EXPECT_EQ(folderEntries(dir.path()).size(), 2) << "the new file is written beside the old";
    }
    frimo::WholeFileWriter cancelled(target);
    ASSERT_TRUE(cancelled.open());
    ASSERT_TRUE(cancelled.write(QByteArrayView("half")));
    cancelled.cancel();
    // A commit after cancel() is refused, so the half-written data cannot get into place.
    EXPECT_FALSE(cancelled.commit());
    EXPECT_EQ(fileBytes(target), "old");
    // Covers both writers, the dropped one and the cancelled one.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"offer.rtf"});
}

// Each cause has words of its own in every language, with what to do; a full disk is named as
// such; the sentence that the previous file stays follows only when there was one.
TEST(WholeFileWriter, EachCauseReadsInEveryLanguageAndAFullDiskIsNamed) {
    using D = Cls_Definitions;
    Cls_Controler controller;
    // In the order of the language numbers, read as fullDisk[language - 1]: German is 1 and stands
    // at index 0.
    const char* const fullDisk[] = {"Der Datenträger ist voll", "The disk is full", "Le disque est plein",
                                    "Диск заполнен", "El disco está lleno"};
    const Cause causes[] = {Cause::DiskFull, Cause::TooLarge, Cause::WriteProtected, Cause::FolderMissing,
                            Cause::IsFolder, Cause::NotAFile, Cause::DiskError,      Cause::Other};
    for (int16_t language = D::I_Sp_D; language <= D::I_Sp_S; ++language) {
        controller.i_spracheflag = language;
        QSet<QString> texts;
        for (const Cause cause : causes) {
            frimo::FileWriteResult result;
            // Nothing is read or written here; the path only supplies the words, such as the
            // folder named for FolderMissing.
            result.path = QStringLiteral("/home/u/report/offer.rtf");
            result.cause = cause;
            // Other has no wording for its cause and quotes the system's text for the error, here
            // EMFILE. The rest carry ENOSPC even where it does not fit, so their texts have to
            // follow the cause and not the number.
            result.error = cause == Cause::Other ? EMFILE : ENOSPC;
            const QString text = frimo::fileWriteFailureText(controller, result);
            SCOPED_TRACE(::testing::Message() << "language " << language << ": " << text.toStdString());
            EXPECT_FALSE(text.isEmpty());
            // A "%" left over would be a placeholder that was never filled in.
            EXPECT_FALSE(text.contains(QLatin1Char('%')));
            // Other may end with the system's own words, which need not close with a full stop.
            EXPECT_TRUE(text.endsWith(QLatin1Char('.')) || cause == Cause::Other);
            if (cause == Cause::FolderMissing) {
                EXPECT_TRUE(text.contains("/home/u/report"));
            }
            if (cause == Cause::Other) {
                EXPECT_TRUE(text.contains(QString::fromLocal8Bit(strerror(EMFILE))));
            }
            // Collected before targetExisted is set, so the set compares the bare sentences.
            texts.insert(text);
            result.targetExisted = true;
            // The same text, one space and the sentence about the previous file, nothing else
            // changed.
            EXPECT_EQ(frimo::fileWriteFailureText(controller, result),
                      text + QLatin1Char(' ') + controller.LoadString(frimo::kTextPreviousFileKept));
        }
        // Two causes with the same wording would fall together in the set and make it smaller than
        // eight.
        EXPECT_EQ(texts.size(), int(std::size(causes))) << "one text for each cause";
        frimo::FileWriteResult full;
        full.cause = Cause::DiskFull;
        full.error = ENOSPC;
        EXPECT_TRUE(frimo::fileWriteFailureText(controller, full)
                        .startsWith(QString::fromUtf8(fullDisk[language - 1])));
    }
    // A result that was never filled in has no failure to describe and gives an empty text.
    EXPECT_TRUE(frimo::fileWriteFailureText(controller, frimo::FileWriteResult{}).isEmpty());
}

} // namespace

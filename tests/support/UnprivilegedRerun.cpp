#include "UnprivilegedRerun.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
// Exit codes of the child when it cannot become nobody or cannot reach the binary as nobody.
constexpr int kNoUserChange = 126;
constexpr int kBinaryUnreachable = 125;

} // namespace

bool ranAsUnprivilegedUser() {
    if (geteuid() != 0) return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString binary = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QByteArray binaryPath = binary.toLocal8Bit();

    // A home and a temporary folder of nobody's own: the test's temporary folders go there.
    QTemporaryDir home;
    if (!home.isValid() || chown(home.path().toLocal8Bit().constData(), kNobody, kNobody) != 0) {
        ADD_FAILURE() << "no folder for the user nobody";
        return true;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("GTEST_OUTPUT"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([&binaryPath] {
        // Between fork and exec: only calls that are safe there.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kNoUserChange);
        if (access(binaryPath.constData(), X_OK) != 0) _exit(kBinaryUnreachable);
    });
    child.start(binary, {QStringLiteral("--gtest_filter=%1.%2")
                             .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the run as the user nobody did not end";
        return true;
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    const int code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    if (code == kNoUserChange || code == kBinaryUnreachable) {
        const std::string why = code == kNoUserChange
                                    ? "running as root without the right to become the user nobody"
                                    : "the user nobody cannot run " + binary.toStdString();
        [&why] { GTEST_SKIP() << why; }();
        return true;
    }
    EXPECT_TRUE(code == 0 && output.contains(QLatin1String("[  PASSED  ] 1 test.")) &&
                !output.contains(QLatin1String("[  SKIPPED ]")))
        << "run as the user nobody (exit code " << code << "):\n"
        << output.toStdString();
    return true;
}

#include "core/model/ProgramPaths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

#include <pwd.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one case and puts the old value back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
        if (m_had) m_old = qgetenv(name);
        if (value == nullptr) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedVariable() {
        if (m_had) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// The base-directory rules say a relative or empty value is to be ignored: a start from another
// folder must find the same settings and the same project database, never a fresh one of its own.
TEST(ProgramPaths, SettingsAndDataFoldersIgnoreRelativeAndEmptyXdgValues) {
    struct Folder {
        const char* variable;
        const char* belowHome;
        std::function<QString()> folder;
    };
    const Folder folders[] = {
        {"XDG_CONFIG_HOME", ".config", frimo::configFolder},
        {"XDG_DATA_HOME", ".local/share", frimo::defaultDataFolder},
    };
    struct Case {
        const char* value;    // nullptr: not set
        const char* expected; // nullptr: the default below the home folder
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"relative/config", nullptr},
        {"./here", nullptr},
        {"~/cfg", nullptr}, // no shell expands it: relative as well
        {"frimo", nullptr},
        {"/srv/user/cfg", "/srv/user/cfg/frimo"},
        {"/srv/user/cfg/", "/srv/user/cfg/frimo"},
        {"/srv//user/./cfg", "/srv/user/cfg/frimo"},
        {"/", "/frimo"},
    };
    for (const Folder& f : folders) {
        for (const Case& c : cases) {
            const ScopedVariable set(f.variable, c.value);
            const QString expected =
                c.expected != nullptr ? QString::fromLatin1(c.expected)
                                      : QDir::cleanPath(frimo::homeFolder() + "/" + f.belowHome + "/frimo");
            EXPECT_EQ(f.folder(), expected) << f.variable << "=" << (c.value ? c.value : "(not set)");
            EXPECT_TRUE(QDir::isAbsolutePath(f.folder())) << f.variable;
        }
    }
}

// A start without HOME (a service, "env -i") or with an empty or relative one takes the home
// folder the user database names: never "/" nor a folder below wherever the program was started.
TEST(ProgramPaths, AHomeThatIsMissingEmptyOrRelativeIsTakenFromTheUserDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(QDir::isAbsolutePath(QString::fromLocal8Bit(user->pw_dir)));
    const QString userHome = QDir::cleanPath(QString::fromLocal8Bit(user->pw_dir));
    const ScopedVariable noConfig("XDG_CONFIG_HOME", nullptr);
    const ScopedVariable noData("XDG_DATA_HOME", nullptr);
    struct Case {
        const char* home;     // nullptr: not set
        const char* expected; // nullptr: the home the user database names
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"relative/home", nullptr},
        {".", nullptr},
        {"~", nullptr},
        {"/srv/home/anna", "/srv/home/anna"},
        {"/srv/home/anna/", "/srv/home/anna"},
    };
    for (const Case& c : cases) {
        const ScopedVariable set("HOME", c.home);
        const QString home = c.expected != nullptr ? QString::fromLatin1(c.expected) : userHome;
        const char* shown = c.home != nullptr ? c.home : "(not set)";
        EXPECT_EQ(frimo::homeFolder(), home) << "HOME=" << shown;
        EXPECT_EQ(frimo::configFolder(), QDir::cleanPath(home + "/.config/frimo")) << "HOME=" << shown;
        EXPECT_EQ(frimo::defaultDataFolder(), QDir::cleanPath(home + "/.local/share/frimo"))
            << "HOME=" << shown;
    }
}

} // namespace

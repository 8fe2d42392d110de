#include "core/model/ProgramPaths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets an environment variable for one case and puts the old value back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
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
        const char* value;  // nullptr: not set
        const char* expected;  // nullptr: the default below the home folder
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"relative/config", nullptr},
        {"./here", nullptr},
        {"~/cfg", nullptr},  // no shell expands it: relative as well
        {"frimo", nullptr},
        {"/srv/user/cfg", "/srv/user/cfg/frimo"},
        {"/srv/user/cfg/", "/srv/user/cfg/frimo"},
        {"/srv//user/./cfg", "/srv/user/cfg/frimo"},
        {"/", "/frimo"},
    };
    for (const Folder& f : folders) {
        for (const Case& c : cases) {
            const ScopedVariable set(f.variable, c.value);
            const QString expected = c.expected != nullptr
                                         ? QString::fromLatin1(c.expected)
                                         : QDir::cleanPath(QDir::homePath() + "/" + f.belowHome + "/frimo");
            EXPECT_EQ(f.folder(), expected) << f.variable << "=" << (c.value ? c.value : "(not set)");
            EXPECT_TRUE(QDir::isAbsolutePath(f.folder())) << f.variable;
        }
    }
}

} // namespace

#include "platform/LibraryLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace platform {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void* openFile(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
}

/// Libraries once found, by the calling binary's anchor and the name asked for. The callers
/// open and close a library around every call, on several threads at once: a found library
/// (which stays in memory) is handed out again without searching the folder and without the
/// loader's lock.
struct OpenLibraries {
    std::mutex mutex;
    std::map<std::pair<const void*, std::string>, void*, std::less<>> handles;
};

OpenLibraries& openLibraries() {
    static OpenLibraries libraries;
    return libraries;
}

} // namespace

std::string sharedObjectName(std::string_view windowsName) {
    const auto slash = windowsName.find_last_of("\\/");
    if (slash != std::string_view::npos) windowsName.remove_prefix(slash + 1);
    std::string stem(windowsName);
    if (stem.size() > 4 && equalsIgnoringCase(std::string_view(stem).substr(stem.size() - 4), ".dll"))
        stem.resize(stem.size() - 4);
    return "lib" + stem + ".so";
}

std::string folderOf(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(std::filesystem::path(info.dli_fname), ec);
    if (ec) path = std::filesystem::path(info.dli_fname);
    return path.parent_path().string();
}

namespace {

void* findAndOpen(std::string_view windowsName, const void* caller) {
    const std::string wanted = sharedObjectName(windowsName);
    if (wanted == "lib.so") return nullptr;
    const std::string folder = folderOf(caller);
    if (folder.empty()) return nullptr;

    const std::filesystem::path exact = std::filesystem::path(folder) / wanted;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return openFile(exact.string());

    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = file.path().filename().string();
        if (equalsIgnoringCase(name, wanted)) return openFile(file.path().string());
    }
    return nullptr;
}

/// What one thread was handed last, so that a rating, which opens its libraries and looks up
/// their entries on every call, takes no lock at all after the first time: with the shared
/// table's lock, and the system loader's lock that every dlsym takes, the threads of a pass
/// waited on each other. Libraries stay loaded, so what was found stays valid.
template <class Key, std::size_t N> class RecentOnThisThread {
public:
    template <class Match> void* find(Match&& match) const {
        for (const Entry& e : m_entries)
            if (e.found != nullptr && match(e.key)) return e.found;
        return nullptr;
    }
    void keep(Key key, void* found) {
        m_entries[m_next] = Entry{std::move(key), found};
        m_next = (m_next + 1) % N;
    }

private:
    struct Entry {
        Key key;
        void* found = nullptr;
    };
    std::array<Entry, N> m_entries{};
    std::size_t m_next = 0;
};

void* openOnce(std::string_view windowsName, const void* caller) {
    OpenLibraries& open = openLibraries();
    auto key = std::make_pair(caller, std::string(windowsName));
    {
        const std::lock_guard lock(open.mutex);
        if (auto found = open.handles.find(key); found != open.handles.end()) return found->second;
    }
    // A library not found is looked for again at the next call.
    void* handle = findAndOpen(windowsName, caller);
    if (handle == nullptr) return nullptr;
    const std::lock_guard lock(open.mutex);
    return open.handles.emplace(std::move(key), handle).first->second;
}

} // namespace

void* loadLibrary(std::string_view windowsName, const void* caller) {
    thread_local RecentOnThisThread<std::pair<const void*, std::string>, 8> recent;
    if (void* handle =
            recent.find([&](const auto& key) { return key.first == caller && key.second == windowsName; }))
        return handle;
    void* handle = openOnce(windowsName, caller);
    if (handle != nullptr) recent.keep({caller, std::string(windowsName)}, handle);
    return handle;
}

void* libraryEntry(void* library, const char* name) {
    if (library == nullptr || name == nullptr) return nullptr;
    thread_local RecentOnThisThread<std::pair<void*, std::string>, 16> recent;
    if (void* entry =
            recent.find([&](const auto& key) { return key.first == library && key.second == name; }))
        return entry;
    void* entry = dlsym(library, name);
    if (entry != nullptr) recent.keep({library, std::string(name)}, entry);
    return entry;
}

void freeLibrary(void* library) {
    // Every handle stays open for the next loadLibrary (the library could not leave memory
    // anyway): closing it would make the next call open it again.
    (void)library;
}

} // namespace platform

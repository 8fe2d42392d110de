#include "platform/LibraryLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void* openFile(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE); }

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

void* loadLibrary(std::string_view windowsName, const void* caller) {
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

void* libraryEntry(void* library, const char* name) {
    if (library == nullptr || name == nullptr) return nullptr;
    return dlsym(library, name);
}

void freeLibrary(void* library) {
    if (library != nullptr) dlclose(library);
}

} // namespace platform

/*
 * Loads rating libraries on demand and keeps their handles and entry addresses until the object is
 * destroyed, which frees the libraries; addresses handed out earlier must not be called after
 * that.
 */
#include "rating/RatingLibraries.h"

#include "platform/LibraryLoader.h"

ErgebnisALV g_ErgebnisALV{};

namespace rating {
namespace {
// Its address names the binary the engine is linked into.
void anchorOfThisBinary() {}
} // namespace

Libraries::Libraries(const void* anchor)
    : m_anchor(anchor != nullptr ? anchor : reinterpret_cast<const void*>(&anchorOfThisBinary)) {}

Libraries::~Libraries() {
    for (auto& [name, handle] : m_libraries)
        platform::freeLibrary(handle);
}

void* Libraries::bind(const char* library, const char* name) {
    // The newline keeps the pairs apart: without it "a" with "bc" and "ab" with "c" would share
    // one key.
    const std::string key = std::string(library) + '\n' + name;
    const std::lock_guard lock(m_mutex);
    if (auto found = m_entries.find(key); found != m_entries.end()) return found->second;

    void*& handle = m_libraries[library];
    if (handle == nullptr) handle = platform::loadLibrary(library, m_anchor);
    if (handle == nullptr) {
        // The lookup above has already inserted a null handle; removing it keeps the destructor
        // from being handed one.
        m_libraries.erase(library);
        throw RatingError(RatingError::kFileNotFound, QStringLiteral("File not found: %1").arg(library));
    }
    void* address = platform::libraryEntry(handle, name);
    if (address == nullptr)
        throw RatingError(RatingError::kEntryNotFound,
                          QStringLiteral("Can't find DLL entry point %1 in %2").arg(name, library));
    m_entries.emplace(key, address);
    return address;
}

} // namespace rating

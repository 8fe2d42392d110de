#pragma once
// Loading a library by the name its callers know it by ("Brine.dll"), from the folder of
// the calling binary. Libraries stay loaded once opened, so opening and closing around
// every call and looking up an entry, as the callers do, costs nothing after the first time
// on a thread (and takes no lock, so calls on several threads do not wait for each other).

#include <string>
#include <string_view>

namespace platform {

/// "Brine.dll" -> "libBrine.so"; a folder part of the name is dropped.
std::string sharedObjectName(std::string_view windowsName);

/// Folder of the binary (executable or shared library) that contains `address`, without a
/// trailing slash; empty when it cannot be told.
std::string folderOf(const void* address);

/// Opens the library `windowsName` stands for, looked for in the folder of the binary holding
/// `caller`. The file name is matched exactly first, then without regard to case, since the
/// callers spell names as they like ("velgodx" for libVelgoDX.so). nullptr when not found.
void* loadLibrary(std::string_view windowsName, const void* caller);

/// The entry `name` of an open library, matched exactly; nullptr when missing.
void* libraryEntry(void* library, const char* name);

/// Releases a handle from loadLibrary; the library itself stays in memory and its handle
/// stays valid.
void freeLibrary(void* library);

/// Typed entry look-up.
template <typename Fn> Fn entry(void* library, const char* name) {
    return reinterpret_cast<Fn>(libraryEntry(library, name));
}

} // namespace platform

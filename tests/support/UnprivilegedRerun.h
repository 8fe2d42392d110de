#pragma once
// Root writes whatever the permissions say, so a test of a refused write has nothing to show
// when the suite runs as root (a container, a build machine). There the test runs again in a
// child process of the same binary as the user nobody, for whom the permissions hold.

/// Under root: runs the current test again as the user nobody (uid and gid 65534) in a fresh
/// process of this binary, records a failure unless it passed there (not skipped), and returns
/// true; the caller then returns. Anyone else: returns false and the test runs here.
bool ranAsUnprivilegedUser();

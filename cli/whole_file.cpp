// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/whole_file.h"

#include "cli/posix_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli::posix {

namespace {

// Writes everything, through short writes and interruptions; 0 or errno.
int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing and sets no error would otherwise loop forever.
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Some file systems report a failed write only at the close, so its result counts as well.
int closeChecked(int descriptor)
{
    return ::close(descriptor) == 0 ? 0 : errno;
}

// Into a FIFO, a device or a socket as it is: opening it without creating
// or truncating anything.
int writeInto(const std::string &path, std::string_view bytes)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int written = writeAll(descriptor, bytes);
    const int closed = closeChecked(descriptor);
    // The write's error comes first, as the earlier cause.
    return written ? written : closed;
}

std::string folderOf(const std::string &path)
{
    // "a/b.png" gives "a", "b.png" gives ".", and "/b.png" gives "/", where cutting at the slash
    // would leave nothing.
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t newFileMode()
{
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Beside the file, then renamed over it: 0 or errno.
int replaceRegular(const std::string &path, std::string_view bytes, const struct stat *existing)
{
    // The temporary file is in the same folder because rename cannot cross file systems.
    std::string temporary = folderOf(path) + "/.quadratic-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int error = writeAll(descriptor, bytes);
    // mkostemp makes the file readable by its owner alone, so it takes the old file's permissions,
    // or a new file's usual ones.
    if (!error && ::fchmod(descriptor, existing ? (existing->st_mode & 07777) : newFileMode()) != 0)
        error = errno;
    // The data is to reach the disk before the rename makes it visible. EINVAL and EROFS mean that
    // this descriptor cannot be synced, which is not a lost write.
    if (!error && ::fsync(descriptor) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    struct stat written {};
    if (!error && ::fstat(descriptor, &written) == 0 && written.st_size != static_cast<off_t>(bytes.size()))
        error = EIO;
    // The close happens whatever failed before, and its error is kept only if it is the first.
    const int closed = closeChecked(descriptor);
    if (!error)
        error = closed;
    // The rename is the single step that touches the real path: until it succeeds the old contents
    // stay whole.
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    // After any failure the temporary file is removed, so none is left in the folder.
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

// Where a link to nothing points, so that the file is made there and the
// link stays; the path itself when it is no link.
std::string linkTarget(const std::string &path)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return path;
    const std::string named(target, static_cast<std::size_t>(length));
    // A relative target counts from the link's folder, not the current one: "out/g.png" linked to
    // "h.png" gives "out/h.png".
    return named.front() == '/' ? named : folderOf(path) + "/" + named;
}

int writeWhole(const std::string &path, std::string_view bytes)
{
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        // Only a missing file leads to creating one; any other error, such as a folder that may
        // not be searched, is returned.
        if (errno != ENOENT)
            return errno;
        return replaceRegular(linkTarget(path), bytes, nullptr);
    }
    if (S_ISDIR(target.st_mode))
        return EISDIR;
    // Renaming over a device or a FIFO would put a regular file in its place, so the bytes go into
    // it directly.
    if (!S_ISREG(target.st_mode))
        return writeInto(path, bytes);
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // Renaming over the link itself would replace the link, so the file it leads to is
        // replaced instead. realpath allocates the name with malloc, hence std::free.
        const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        if (!resolved)
            return errno;
        // stat followed the link, so target holds the permissions of the real file, not the
        // link's.
        return replaceRegular(resolved.get(), bytes, &target);
    }
    return replaceRegular(path, bytes, &target);
}

} // namespace

bool WriteWholeFile(const std::string &path, std::string_view bytes, Language language, std::string &reason)
{
    // An errno value travels up through the helpers and becomes words only here; reason is left
    // untouched on success.
    const int error = writeWhole(path, bytes);
    if (error)
        reason = SystemReason(error, language);
    return error == 0;
}

} // namespace cli::posix

#include "ui/FileReplacement.h"

#include "TemporaryFiles.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

FileWriteError::FileWriteError(const std::string& path, const std::string& reason, int systemError)
    : std::runtime_error(path + ": cannot be written: " + reason), path_(path), reason_(reason),
      systemError_(systemError)
{
}

namespace {

std::string folderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path with every symbolic link along its last part followed, as
// opening it would; a link to a file not yet there gives that file's path.
std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        char buffer[PATH_MAX];
        ssize_t length = ::readlink(current.c_str(), buffer, sizeof buffer);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) return current;
        std::string next(buffer, static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : folderOf(current) + next;
    }
    throw FileWriteError(path, std::strerror(ELOOP), ELOOP);
}

mode_t currentUmask()
{
    mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Past a file-size limit the system would end the program with a signal;
// ignored, the write fails with EFBIG and is reported like a full disk.
void reportFileSizeLimitAsError()
{
    static const bool done = [] {
        struct sigaction current;
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

} // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path))
{
    reportFileSizeLimitAsError();
    if (path_.empty()) throw FileWriteError(path_, "no file name", ENOENT);
    target_ = followLinks(path_);

    struct stat existing;
    bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) throw FileWriteError(path_, std::strerror(EISDIR), EISDIR);
        if (!S_ISREG(existing.st_mode)) throw FileWriteError(path_, "not a regular file", EINVAL);
        // The rename would replace a file the user may not write whenever
        // the folder allows it; refuse it as opening it for writing would.
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
            int error = errno;
            throw FileWriteError(path_, std::strerror(error), error);
        }
    }

    std::string name = target_.substr(folderOf(target_).size());
    // A unique name the user's own files do not take: hidden, and with a
    // random ending.
    std::string pattern = folderOf(target_) + "." + name.substr(0, 200) + ".XXXXXX";
    fd_ = temporary_files::createRemembered(pattern.data(), O_CLOEXEC, signalSlot_);
    if (fd_ >= 0) {
        temporary_ = pattern;
        mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~currentUmask());
        if (exists && ::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
            // Another owner cannot be given away by an ordinary user; the
            // group may still be kept.
            if (::fchown(fd_, static_cast<uid_t>(-1), existing.st_gid) != 0) mode &= ~static_cast<mode_t>(S_ISGID);
            mode &= ~static_cast<mode_t>(S_ISUID);
        }
        if (::fchmod(fd_, mode) != 0) {
            int error = errno;
            discard();
            throw FileWriteError(path_, std::strerror(error), error);
        }
        return;
    }
    int folderError = errno;
    if (exists && (folderError == EACCES || folderError == EPERM)) {
        // The folder takes no new file, but the file itself may be
        // written: it is rewritten where it lies.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ >= 0) {
            inPlace_ = true;
            return;
        }
        int error = errno;
        throw FileWriteError(path_, std::strerror(error), error);
    }
    throw FileWriteError(path_, std::strerror(folderError), folderError);
}

FileReplacement::~FileReplacement()
{
    if (!committed_) discard();
}

void FileReplacement::fail(int error)
{
    if (error_ == 0) error_ = error != 0 ? error : EIO;
}

bool FileReplacement::write(const void* data, std::size_t size)
{
    if (fd_ < 0 || error_ != 0) return false;
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t put = ::write(fd_, bytes, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail(errno);
            return false;
        }
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

void FileReplacement::commit()
{
    if (committed_) return;
    if (fd_ < 0) throw FileWriteError(path_, "the replacement was given up", ECANCELED);
    if (error_ == 0 && inPlace_) {
        off_t length = ::lseek(fd_, 0, SEEK_CUR);
        if (length < 0 || ::ftruncate(fd_, length) != 0) fail(errno);
    }
    if (error_ == 0 && ::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && error_ == 0) fail(errno);
    if (error_ == 0 && !inPlace_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
    if (error_ != 0) {
        int error = error_;
        discard();
        std::string reason = std::strerror(error);
        if (inPlace_) reason += " (the file was being rewritten in place and may be incomplete)";
        throw FileWriteError(path_, reason, error);
    }
    committed_ = true;
    temporary_.clear();
    temporary_files::forget(signalSlot_);
    signalSlot_ = -1;
    // The rename itself reaches the disk with the folder.
    std::string folder = folderOf(target_);
    int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
}

void FileReplacement::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    temporary_files::forget(signalSlot_);
    signalSlot_ = -1;
}

void replaceFile(const std::string& path, std::string_view content)
{
    FileReplacement file(path);
    file.write(content);
    file.commit();
}

} // namespace ui

#pragma once

// The one way the program replaces a file (drawings, pictures, series and
// profile files): the new content goes to a temporary file of a unique
// name in the target's folder, is flushed to the disk, and only then takes
// the target's place in one rename. Whatever fails on the way leaves the
// earlier file byte for byte and no temporary file behind.
//
// - A symbolic link is followed: the file it points to gets the content
//   and the link stays a link.
// - The replaced file keeps its permission bits (and its owner and group
//   where the system lets the writer keep them); a new file gets the
//   usual bits (0666 less the umask).
// - A file the user may not write is refused with the system's reason, as
//   an editor refuses it, even where the folder would allow a rename.
// - Where the folder cannot take a temporary file but the file itself may
//   be written, the file is rewritten in place; only then can a failure
//   leave a partial file, and it is reported all the same.
// - A file-size limit reads as a failed write, not as a killed program.
// - SIGTERM, SIGINT or SIGHUP during the replacement removes the temporary
//   file before the program ends (unless the program handles the signal
//   itself).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// "PATH: cannot be written: REASON", with the path as the caller gave it
// and the system's error number when the system gave one.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const std::string& path, const std::string& reason, int systemError = 0);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    int systemError() const { return systemError_; }

private:
    std::string path_;
    std::string reason_;
    int systemError_;
};

class FileReplacement {
public:
    // Prepares the replacement of `path`; throws FileWriteError when the
    // file may not be written or nothing can be created beside it.
    explicit FileReplacement(std::string path);
    // Discards what was written unless commit() succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Appends bytes. After the first failure nothing more is written and
    // commit() reports that failure.
    bool write(const void* data, std::size_t size);
    bool write(std::string_view text) { return write(text.data(), text.size()); }
    // Makes the written content the file's: flush, sync, rename, sync of
    // the folder. Throws FileWriteError (the earlier file kept, except in
    // place) when any step fails.
    void commit();
    // Gives the replacement up; the earlier file stays as it was.
    void discard();

    const std::string& path() const { return path_; }
    // The file the content goes to: the path with its links followed.
    const std::string& target() const { return target_; }
    bool inPlace() const { return inPlace_; }
    bool failed() const { return error_ != 0; }
    // The system's error number of the first failed write, or 0.
    int error() const { return error_; }

private:
    void fail(int error);

    std::string path_;
    std::string target_;
    std::string temporary_; // empty when rewriting in place
    int signalSlot_ = -1;   // where the signal handler finds temporary_
    int fd_ = -1;
    int error_ = 0;
    bool inPlace_ = false;
    bool committed_ = false;
};

// The whole content at once.
void replaceFile(const std::string& path, std::string_view content);

} // namespace ui

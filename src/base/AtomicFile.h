#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Replaces `path` with `bytes` atomically: a temporary file in the same folder is written in
// full, flushed to disk and renamed over the target, then the folder is flushed. Readers see
// either the old content or the new one, never a mix, and a crash cannot leave half a file.
// An existing target's permission bits carry over to the new file; a new file gets the usual
// 0666 less the umask. Nothing else is kept (owner, hard links, attributes).
// A symbolic link is followed: the file it names is replaced (in that file's folder) and the
// link stays, unless another user made it in a sticky folder that everyone may write, and that
// user does not own the folder either (the kernel's rule for /tmp): such a save is refused with
// EACCES. A character device or named pipe is written to directly, never replaced; other
// special files, folders and read-only files (no write bit, also for root) are refused.
// Temporary files left by a save that was killed are removed by the next save to the folder.
// On failure the old file is untouched, no temporary file is left and std::system_error carries
// the system's reason. (Only when flushing the folder fails after the rename is the new content
// already in place; it is reported all the same, since it may not survive a crash.)
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Makes a write beyond the file-size limit (RLIMIT_FSIZE) fail with EFBIG, to be reported like
// any other write failure, instead of the default SIGXFSZ stopping the program half-way.
// Every program's main calls it first.
void IgnoreFileSizeLimitSignal();

}  // namespace vantrel

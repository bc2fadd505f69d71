#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace vantrel {

// Temporary files and folders are named <prefix><process id>-XXXXXX, so that one left behind by
// a process that was killed (power cut, signal) can be told from one still in use.

// The mkstemp/mkdtemp pattern of this process: <prefix><process id>-XXXXXX.
std::string TemporaryNamePattern(std::string_view prefix);

// Removes the entries of `folder` named by TemporaryNamePattern(prefix) by another process of
// this user that has ended: regular files, or folders with what is in them (`folders`). A link,
// another user's entry, or one of a process still running is left alone.
void RemoveAbandonedTemporaries(const std::string& folder, std::string_view prefix, bool folders);

}  // namespace vantrel

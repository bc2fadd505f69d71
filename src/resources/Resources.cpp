/*
 * Finds an embedded resource's bytes by exact name with a linear scan.
 */
#include "resources/Resources.h"

namespace vantrel {

std::optional<std::string_view> FindResource(std::string_view name) {
    for (const EmbeddedResource& resource : EmbeddedResources()) {
        // A duplicated name yields its first entry.
        if (resource.name == name) return resource.bytes;
    }
    return std::nullopt;
}

}  // namespace vantrel

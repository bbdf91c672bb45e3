// The identifier every source writer names its pointer by, made from the output's name.
#include "formats/source_identifier.h"

#include <cctype>
#include <filesystem>

namespace glyph {

std::string IdentifierFor(const std::string& path) {
    std::string stem = std::filesystem::path(path).stem().string();
    std::string identifier;
    for (char c : stem) {
        const char kept = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        // No run of underscores: a double underscore anywhere is reserved in C++.
        if (kept != '_' || (!identifier.empty() && identifier.back() != '_')) {
            identifier.push_back(kept);
        }
    }
    // A trailing underscore would make a double one with the suffixes added to it.
    while (!identifier.empty() && identifier.back() == '_') {
        identifier.pop_back();
    }
    if (identifier.empty()) {
        return "pointer";
    }
    if (std::isdigit(static_cast<unsigned char>(identifier[0]))) {
        return "pointer_" + identifier;
    }
    return identifier;
}

}  // namespace glyph

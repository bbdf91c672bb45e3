// Code page 437 <-> UTF-8 for names, the case-blind order, and the ~N short names.
#include "storage/file_names.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/code_page_437.h"
#include "platform/font.h"

namespace glyph {

namespace {

constexpr size_t kFieldWidth = 12;

char FoldCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// DOS's short form: the base without blanks and dots, cut so that the mark fits in 8,
// then the first 3 characters of the extension.
std::string ShortForm(std::string_view base, std::string_view extension, size_t number) {
    std::string stem;
    for (char c : base) {
        if (c != ' ' && c != '.') {
            stem.push_back(FoldCase(c));
        }
    }
    const std::string mark = "~" + std::to_string(number);
    stem.resize(std::min(stem.size(), 8 - std::min<size_t>(mark.size(), 8)));
    std::string shortName = stem + mark;
    if (!extension.empty()) {
        shortName += '.';
        for (char c : extension.substr(0, 3)) {
            shortName.push_back(FoldCase(c));
        }
    }
    return shortName;
}

}  // namespace

std::string Cp437ToUtf8(std::string_view typed) {
    std::string name;
    for (char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            name.push_back(c);
        } else {
            AppendUtf8(name, kCodePage437[byte]);
        }
    }
    return name;
}

std::string Utf8ToCp437(std::string_view name) {
    std::string shown;
    size_t at = 0;
    while (at < name.size()) {
        const char32_t code = NextUtf8Character(name, at);
        if (code < 0x80) {
            shown.push_back(static_cast<char>(code));
            continue;
        }
        const std::optional<unsigned char> byte = Cp437ByteOf(code);
        shown.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return shown;
}

std::string ShownName(std::string_view name) {
    std::string shown;
    for (const char c : Utf8ToCp437(name)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            shown.push_back(c);
        } else {
            AppendUtf8(shown, kCodePage437[byte]);
        }
    }
    return shown;
}

bool DosAcceptsFileName(std::string_view typed) {
    const size_t slash = typed.rfind('/');
    const std::string_view leaf = slash == std::string_view::npos ? typed : typed.substr(slash + 1);
    constexpr std::string_view kRefused = "*?\"+,:;<=>[]|\\";
    return std::none_of(leaf.begin(), leaf.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127 || kRefused.find(c) != std::string_view::npos;
    });
}

void SortNamesIgnoringCase(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const size_t common = std::min(a.size(), b.size());
        for (size_t i = 0; i < common; ++i) {
            const auto x = static_cast<unsigned char>(FoldCase(a[i]));
            const auto y = static_cast<unsigned char>(FoldCase(b[i]));
            if (x != y) {
                return x < y;
            }
        }
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
}

std::vector<std::string> PickerNames(const std::vector<std::string>& fullNames) {
    // The sets hold views of the shown names rather than copies: a name is judged once,
    // and a big folder's names are not copied twice more.
    std::vector<std::string> shown(fullNames.size());
    std::unordered_map<std::string_view, size_t> uses;
    uses.reserve(fullNames.size());
    for (size_t i = 1; i < fullNames.size(); ++i) {
        shown[i] = Utf8ToCp437(fullNames[i]);
        if (shown[i].size() <= kFieldWidth) {
            ++uses[shown[i]];
        }
    }
    std::vector<bool> fitsAlone(fullNames.size(), false);
    std::unordered_set<std::string_view> taken;
    taken.reserve(fullNames.size());
    for (size_t i = 1; i < fullNames.size(); ++i) {
        const auto fitting = uses.find(shown[i]);
        if (fitting != uses.end() && fitting->second == 1) {
            fitsAlone[i] = true;
            taken.insert(shown[i]);
        }
    }
    // The next number to try for each short stem, so a directory of many similar
    // long names is numbered in one sweep.
    std::map<std::string, size_t> nextNumber;
    for (size_t i = 1; i < fullNames.size(); ++i) {
        if (fitsAlone[i]) {
            continue;
        }
        const std::string name = std::move(shown[i]);
        const size_t dot = name.rfind('.');
        const bool hasExtension = dot != std::string::npos && dot > 0;
        const std::string_view base =
            hasExtension ? std::string_view(name).substr(0, dot) : std::string_view(name);
        const std::string_view extension =
            hasExtension ? std::string_view(name).substr(dot + 1) : std::string_view();
        size_t& number = nextNumber[ShortForm(base, extension, 0)];
        std::string candidate;
        do {
            candidate = ShortForm(base, extension, ++number);
        } while (taken.contains(candidate));
        // The shown name is never replaced again, so the view of it stays good.
        shown[i] = std::move(candidate);
        taken.insert(shown[i]);
    }
    return shown;
}

}  // namespace glyph

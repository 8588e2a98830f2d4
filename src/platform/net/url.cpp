#include "platform/net/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/exceptions.h"
#include "base/text.h"

namespace platform {
namespace {

constexpr std::string_view kFileUrlPrefix = "file://";
constexpr std::string_view kPathPunctuation = "-._~!$&'()*+,;=:@/";
/// What an address may hold beyond the characters of a path.
constexpr std::string_view kUrlDelimiters = "%?#[]";

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string EscapeUrl(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || kPathPunctuation.find(c) != std::string_view::npos ||
            kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string UrlScheme(std::string_view url) {
    const auto end = std::find_if(url.begin(), url.end(),
                                  [](char c) { return !IsLetterOrDigit(c) && c != '+' && c != '-' && c != '.'; });
    if (end == url.end() || *end != ':') {
        return {};
    }
    return ToLower(std::string_view(url.begin(), end));
}

std::string ToAbsoluteUrl(std::string_view pathOrUrl) {
    if (pathOrUrl.starts_with('/')) {
        return std::string(kFileUrlPrefix) + EscapeUrl(pathOrUrl, "");
    }
    const std::string scheme = UrlScheme(pathOrUrl);
    if (scheme.empty()) {
        throw ArgumentException(fmt::format("Neither an address nor an absolute path: \"{}\"", pathOrUrl), "pathOrUrl");
    }
    return scheme + EscapeUrl(pathOrUrl.substr(scheme.size()), kUrlDelimiters);
}

std::optional<std::filesystem::path> FilePathOfUrl(std::string_view url) {
    if (!url.starts_with(kFileUrlPrefix)) {
        return std::nullopt;
    }
    return UnescapeUrl(WithoutQuery(url.substr(kFileUrlPrefix.size())));
}

std::string FileNameOfUrl(std::string_view url) {
    const std::string_view path = WithoutQuery(url);
    return UnescapeUrl(path.substr(path.rfind('/') + 1));
}

}  // namespace platform

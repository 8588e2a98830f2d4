/*
 * Splits, escapes and checks addresses by scanning their text; libcurl's parser is used just for a
 * last check in BaseUrlProblem. The functions share no state, and nearly all of them build on
 * UrlScheme, whose empty result tells a plain path from an address. Escaping and unescaping go
 * byte by byte, so text in UTF-8 passes through unchanged in meaning. Where a part of an address
 * is wanted, it is cut out first and unescaped last, since an unescaped "?" or "/" would look like
 * a delimiter.
 */
#include "platform/net/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>

#include "base/exceptions.h"
#include "base/format.h"
#include "base/text.h"

namespace platform {
namespace {

constexpr std::string_view kFileUrlPrefix = "file://";
// Holds neither "%" nor "?" nor "#", so that EscapeUrl escapes them unless its caller keeps them.
constexpr std::string_view kPathPunctuation = "-._~!$&'()*+,;=:@/";
/// What an address may hold beyond the characters of a path.
constexpr std::string_view kUrlDelimiters = "%?#[]";

// ASCII only, whatever the locale: the bytes of any other character are no letters here, and so
// get escaped.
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
            // Unsigned, so that a byte above 0x7F gives two digits too: 0xC3 becomes "%C3".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string_view WithoutQuery(std::string_view url) {
    // Without a "?" or "#" the search gives npos, and substr then keeps the whole.
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // A "%" without two hexadecimal digits after it stays as it is: "%41" becomes "A", but
        // "%4G" stops the parse after one digit and is copied.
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
    // Only a colon ends a scheme: "/a:b" stops at the slash, and "name" at the end of the text, so
    // both have none.
    if (end == url.end() || *end != ':') {
        return {};
    }
    return ToLower(std::string_view(url.begin(), end));
}

bool IsFileUrl(std::string_view url) {
    return UrlScheme(url) == "file";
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

std::string BaseUrlProblem(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        return "has no scheme of http, https or file";
    }
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; })) {
        return "holds a space or a control character";
    }
    if (url.find_first_of("?#") != std::string_view::npos) {
        return "holds a query or a fragment, after which no file's name can be put";
    }
    // The scheme is known not to be empty here, so a colon follows it and the cut stays within the
    // text.
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (!rest.starts_with("//")) {
        return fmt::format("lacks the // after {}:", scheme);
    }
    // Without a slash after the server, npos - 2 is still a huge count, which substr cuts to what
    // there is.
    const std::string_view authority = rest.substr(2, rest.find('/', 2) - 2);
    if (scheme == "file") {
        return authority.empty() ? "" : "names no absolute path of this machine, as file:///path/ does";
    }
    // The server, after any user, and before a port unless the colon is one of an IPv6 address in brackets.
    const std::string_view server = authority.substr(authority.rfind('@') + 1);
    // In "[::1]:8080" no bracket follows the last colon, so 8080 is the port; in "[::1]" one does,
    // so there is no port.
    const std::size_t colon = server.rfind(':');
    const bool hasPort = colon != std::string_view::npos && server.find(']', colon) == std::string_view::npos;
    if (server.substr(0, hasPort ? colon : server.size()).empty()) {
        return "names no server";
    }
    if (hasPort) {
        const std::string_view digits = server.substr(colon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The end must be reached as well, since from_chars stops without an error at the "x" of
        // "80x".
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 1 ||
            port > std::numeric_limits<std::uint16_t>::max()) {
            return "names no port from 1 to 65535";
        }
    }
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), &curl_url_cleanup);
    if (const CURLUcode error = curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0)) {
        return fmt::format("is no address: {}", curl_url_strerror(error));
    }
    return "";
}

std::string ShownUrl(std::string_view url) {
    const std::size_t slashes = url.find("//");
    if (UrlScheme(url).empty() || slashes != url.find(':') + 1) {
        return std::string(url);
    }
    const std::size_t server = slashes + 2;
    // The user ends at the last "@" before the path, as the server's name may hold none.
    const std::size_t end = std::min(url.find_first_of("/?#", server), url.size());
    const std::size_t at = url.substr(server, end - server).rfind('@');
    if (at == std::string_view::npos) {
        return std::string(url);
    }
    return Concat(url.substr(0, server), url.substr(server + at + 1));
}

std::optional<std::filesystem::path> FilePathOfUrl(std::string_view url) {
    // The scheme in any case, as IsFileUrl tells it, then the "//" before the path.
    if (!IsFileUrl(url) || url.substr(kFileUrlPrefix.size() - 2, 2) != "//") {
        return std::nullopt;
    }
    // The query is cut off before unescaping: a "%3F" in the path is a question mark of the file's
    // name, not the start of a query.
    return UnescapeUrl(WithoutQuery(url.substr(kFileUrlPrefix.size())));
}

std::string FileNameOfUrl(std::string_view url) {
    const std::string_view path = WithoutQuery(url);
    // Without a slash, npos + 1 is 0 and the whole is the name; after a last slash the name is
    // empty.
    return UnescapeUrl(path.substr(path.rfind('/') + 1));
}

}  // namespace platform

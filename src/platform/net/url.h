// Addresses in the form of RFC 3986, and their relation to local paths.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The scheme in lower case; empty for a plain path.
std::string UrlScheme(std::string_view url);

/// Whether `url` is a file address, of any case ("FILE:///..." too): a file of this machine, which is read and never
/// downloaded. A plain path is no address, so it is none.
bool IsFileUrl(std::string_view url);

/// An absolute path becomes a "file://" address; an address keeps its meaning, with the characters that it may not
/// hold escaped. Throws for a relative path.
std::string ToAbsoluteUrl(std::string_view pathOrUrl);

/// What keeps `url` from being a base address that files are fetched below: an http, https or file address of a
/// folder, with a server and a port in range where it goes to one, a file address of an absolute path on this machine,
/// and neither a query nor a fragment. Said of the address ("names no server"); empty when there is nothing.
std::string BaseUrlProblem(std::string_view url);

/// The address as it may be shown, in a log line, a warning or a report: without the user and the password that may
/// stand before its server ("http://bob:pw@host/" becomes "http://host/"). The request itself keeps them.
std::string ShownUrl(std::string_view url);

/// The local path of a file address, without its query; none for any other address.
std::optional<std::filesystem::path> FilePathOfUrl(std::string_view url);

/// Each "%" and two hexadecimal digits in `text` as the byte that they stand for.
std::string UnescapeUrl(std::string_view text);

/// The last step of the address's path, unescaped.
std::string FileNameOfUrl(std::string_view url);

}  // namespace platform

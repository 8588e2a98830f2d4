#include "platform/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>

#include "base/format.h"
#include "base/text.h"
#include "platform/net/url.h"

namespace platform {
namespace {

/// The slowest pace that an answer of which no size is known is waited for at: one that a slow line still keeps.
constexpr std::uint64_t kSlowestUnsizedBytesPerSecond = 4'000;
/// What such an answer is taken to have still to come, however much has come, so that it is judged by that pace.
constexpr auto kUnknownRestBytes =
    static_cast<std::uint64_t>(kSlowestUnsizedBytesPerSecond * ArrivalPace::kLongestRestSeconds);

}  // namespace

bool ArrivalPace::IsTooSlow(double now, std::uint64_t receivedBytes, std::uint64_t remainingBytes) {
    constexpr double kSampleSeconds = 1;
    if (!_samples.empty() && now - _samples.back().seconds > kLongestGapSeconds) {
        _samples.clear();
    }
    if (_samples.empty() || now - _samples.back().seconds >= kSampleSeconds) {
        _samples.push_back({now, receivedBytes});
    }
    while (_samples.size() > 1 && now - _samples[1].seconds >= kJudgedSeconds) {
        _samples.pop_front();
    }
    const Sample& judged = _samples.front();
    const double span = now - judged.seconds;
    if (span < kJudgedSeconds) {
        return false;
    }
    const double rate = static_cast<double>(receivedBytes - judged.bytes) / span;
    return static_cast<double>(remainingBytes) > rate * kLongestRestSeconds;
}

Transfer::Transfer(const std::string& url, Path partFile, std::uint64_t maxBytes)
    : _handle(curl_easy_init(), &curl_easy_cleanup),
      _isLocal(IsFileUrl(url)),
      _file(FilePathOfUrl(url).value_or(Path())),
      _partFile(std::move(partFile)),
      _maxBytes(maxBytes) {
    Configure(url);
    std::error_code ignored;
    if (UrlScheme(url).empty()) {
        Fail("Not an absolute address");
    } else if (!_file.empty() && !std::filesystem::is_regular_file(_file, ignored)) {
        // A file on this machine is one of the game's own, which no retry over the network brings back.
        _localFault = LocalFault::OfReading(_file);
        Fail("There is no file " + _file.string());
    } else if (!_file.empty() && std::filesystem::file_size(_file, ignored) > _maxBytes && !ignored) {
        // Told before any of it is read.
        FailToRead("The answer is too large");
    } else if (!_partFile.empty()) {
        std::error_code error;
        std::filesystem::create_directories(_partFile.parent_path(), error);
        try {
            _part.emplace(_partFile, WritableFile::Mode::Truncate);
        } catch (const FileException& failure) {
            FailToWrite("Can't create " + _partFile.string(),
                        error ? error : std::error_code(failure.error(), std::generic_category()), _partFile);
        }
    }
}

Transfer::~Transfer() {
    std::error_code ignored;
    std::filesystem::remove(_partFile, ignored);
}

void Transfer::Configure(const std::string& url) {
    constexpr long kMaxRedirects = 8;
    constexpr long kBufferBytes = 256 << 10;
    CURL* curl = handle();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, UrlScheme(url) == "https" ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
}

void Transfer::Finish(int result) {
    _isOver = true;
    if (result != CURLE_OK) {
        FailToRead(curl_easy_strerror(static_cast<CURLcode>(result)));
    }
}

// Such as one too large for any answer, or one that the system cannot read to its end, or open at all when it has too
// little left to give.
void Transfer::FailToRead(std::string reason) {
    if (_failure.empty() && !_localFault && !_file.empty()) {
        _localFault = LocalFault::OfReading(_file);
    }
    Fail(std::move(reason));
}

void Transfer::Fail(std::string reason) {
    _isOver = true;
    if (_failure.empty()) {
        _failure = std::move(reason);
    }
}

float Transfer::progress() const {
    // However small: a caller tells a request that is getting nowhere by it.
    const double received = static_cast<double>(_receivedBytes);
    const double whole = received + static_cast<double>(remainingBytes());
    return whole > 0 ? static_cast<float>(received / whole) : 0.0f;
}

std::uint64_t Transfer::remainingBytes() const {
    curl_off_t size = -1;
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size >= 0) {
        const auto announced = static_cast<std::uint64_t>(size);
        return announced > _receivedBytes ? announced - _receivedBytes : 0;
    }
    // An answer that has passed the size it was expected to have is no longer known to end soon.
    if (_expectedBytes > _receivedBytes) {
        return _expectedBytes - _receivedBytes;
    }
    return kUnknownRestBytes;
}

void Transfer::JudgePace(double now) {
    if (!_isOver && _pace.IsTooSlow(now, _receivedBytes, remainingBytes())) {
        Fail("The connection is too slow: the rest would take more than ten minutes");
    }
}

int Transfer::responseCode() const {
    constexpr int kOk = 200;
    long code = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    return _isLocal && _failure.empty() ? kOk : static_cast<int>(code);
}

void Transfer::MoveTo(const Path& target) {
    if (!_failure.empty()) {
        return;
    }
    try {
        if (_part) {
            _part->Close();
        }
    } catch (const FileException& failure) {
        FailToWrite("Can't write " + target.string(), std::error_code(failure.error(), std::generic_category()),
                    _partFile);
        return;
    }
    std::error_code error;
    std::filesystem::rename(_partFile, target, error);
    if (error) {
        FailToWrite("Can't write " + target.string(), error, target);
    }
}

void Transfer::FailToWrite(const std::string& what, std::error_code error, const Path& file) {
    if (!error) {
        error = std::make_error_code(std::errc::io_error);
    }
    if (_failure.empty()) {
        // Something that is no plain file at the file's place, or else a fault of its folder.
        const LocalFault ofFile = LocalFault::Of(error.value(), file, LocalFault::Use::Write);
        _localFault =
            ofFile.kind == LocalFault::Kind::NotAFile ? ofFile : LocalFault::OfWriting(error, file.parent_path(), file);
    }
    Fail(what + ": " + error.message());
}

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    return static_cast<Transfer*>(transfer)->Store({bytes, count}) ? count : 0;
}

std::size_t Transfer::ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
    return static_cast<Transfer*>(transfer)->ReadHeader({bytes, count}) ? count : 0;
}

// libcurl takes the digits that a size begins with and the last of several sizes, where either may leave out or cut
// off the body that the server meant.
bool Transfer::ReadHeader(std::string_view line) {
    constexpr std::string_view kSizeName = "content-length:";
    if (line.starts_with("HTTP/")) {
        // Each answer of a redirect, or one that only says to go on, has a head of its own.
        _announcedSize.reset();
    } else if (line.size() >= kSizeName.size() && ToLower(line.substr(0, kSizeName.size())) == kSizeName) {
        constexpr std::string_view kBlanks = " \t\r\n";
        std::string_view size = line.substr(kSizeName.size());
        size.remove_prefix(std::min(size.find_first_not_of(kBlanks), size.size()));
        size.remove_suffix(size.size() - (size.find_last_not_of(kBlanks) + 1));
        if (size.empty() || size.find_first_not_of("0123456789") != std::string_view::npos) {
            Fail(Concat("The answer announces a size that is no number: \"", EscapeControls(size), "\""));
            return false;
        }
        // Leading zeros aside.
        size.remove_prefix(std::min(size.find_first_not_of('0'), size.size() - 1));
        if (_announcedSize && *_announcedSize != size) {
            Fail(Concat("The answer announces two sizes: ", *_announcedSize, " and ", size));
        }
        _announcedSize = std::string(size);
    }
    return _failure.empty();
}

bool Transfer::Store(std::string_view bytes) {
    Hear();
    _receivedBytes += bytes.size();
    if (_receivedBytes > _maxBytes) {
        FailToRead("The answer is too large");
    } else if (_partFile.empty()) {
        _body += bytes;
    } else {
        try {
            if (!_part) {
                return false;
            }
            _part->Write(bytes);
        } catch (const FileException& failure) {
            FailToWrite("Can't write " + _partFile.string(), std::error_code(failure.error(), std::generic_category()),
                        _partFile);
        }
    }
    return _failure.empty();
}

}  // namespace platform

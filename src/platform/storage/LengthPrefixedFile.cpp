/*
 * Converts between a UTF-8 text and its stored form, a two-byte count followed by the bytes.
 * Reading loads the whole file and checks the count before the text. Writing encodes first and
 * starts the asynchronous write only if that succeeded, so a refused text never reaches the file.
 */
#include "platform/storage/LengthPrefixedFile.h"

namespace platform {

FileReadResult LengthPrefixedFile::read(const std::filesystem::path& path)
{
    FileReadResult r = readFile(path);
    if (!r.ok())
        return r;
    // Turns a successful read into a failure and drops the bytes, so a caller cannot take partial
    // content for text.
    auto cannotRead = [&](const char* why) {
        r.status = FileStatus::CannotRead;
        r.error = "cannot read " + path.string() + ": " + why;
        r.bytes.clear();
        return r;
    };
    if (r.bytes.size() < 2)
        return cannotRead("no length");
    // The casts stop bytes of 0x80 and above from being sign-extended. Bytes 0x01 0x02 give 1 *
    // 256 + 2 = 258.
    std::size_t length = (static_cast<unsigned char>(r.bytes[0]) << 8) | static_cast<unsigned char>(r.bytes[1]);
    // The subtraction cannot wrap, because sizes below 2 have already returned.
    if (r.bytes.size() - 2 < length)
        return cannotRead("shorter than its length");
    r.bytes = r.bytes.substr(2, length);
    if (!isValidUtf8(r.bytes))
        return cannotRead("not UTF-8 text");
    return r;
}

std::optional<std::string> LengthPrefixedFile::encode(std::string_view text)
{
    if (text.size() > MAX_BYTES || !isValidUtf8(text))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() + 2);
    // High byte first, as read() expects: 300 bytes of text are stored as 0x01 0x2C.
    bytes += static_cast<char>((text.size() >> 8) & 0xFF);
    bytes += static_cast<char>(text.size() & 0xFF);
    bytes += text;
    return bytes;
}

AsyncFileWrite LengthPrefixedFile::writeAsync(const std::filesystem::path& path, std::string_view text,
                                              AsyncFileWrite::Callback onDone)
{
    auto bytes = encode(text);
    if (!bytes) {
        // Tests the size first, as encode() does, so a text that fails both checks is reported as
        // too long.
        std::string why = text.size() > MAX_BYTES
                              ? "text of " + std::to_string(text.size()) + " bytes is over the limit of 65535"
                              : std::string("text is not UTF-8");
        return AsyncFileWrite::refuse("cannot write " + path.string() + ": " + why, std::move(onDone));
    }
    return AsyncFileWrite::start(path, std::move(*bytes), std::move(onDone));
}

} // namespace platform

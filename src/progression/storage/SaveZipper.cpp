/*
 * Packs a save's text for the cloud as gzip in base64, and unpacks it again. Both ways run through
 * Pump, which drives zlib in fixed-size steps; each caller sets the stream up before it and ends
 * it after, whatever the result.
 */
#include "progression/storage/SaveZipper.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace velmora::SaveZipper {

namespace {

// Adding 16 asks zlib for the gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kBufferBytes = 4096;
/// Far beyond any save, so that a hostile text can't fill the memory.
constexpr std::size_t kMostBytes = 64 << 20;

const unsigned char* Bytes(std::string_view p_text) {
    return reinterpret_cast<const unsigned char*>(p_text.data());
}

unsigned char* WritableBytes(std::string& p_text) {
    return reinterpret_cast<unsigned char*>(p_text.data());
}

/// Runs zlib's `deflate` or `inflate` over the whole input.
std::optional<std::string> Pump(z_stream& p_stream, int (*p_step)(z_streamp, int), int p_flush,
                                std::string_view p_input) {
    p_stream.next_in = Bytes(p_input);
    p_stream.avail_in = static_cast<uInt>(p_input.size());
    std::string output;
    std::string buffer(kBufferBytes, '\0');
    int status = Z_OK;
    // Z_OK means that there is more to come: an output of 10000 bytes takes steps of 4096, 4096
    // and 1808, and the last returns Z_STREAM_END. Damaged input ends the loop with another status
    // and gives nothing, as does output that reaches kMostBytes unfinished.
    while (status == Z_OK && output.size() < kMostBytes) {
        p_stream.next_out = WritableBytes(buffer);
        p_stream.avail_out = kBufferBytes;
        status = p_step(&p_stream, p_flush);
        output.append(buffer, 0, kBufferBytes - p_stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(output) : std::nullopt;
}

}  // namespace

std::string Zip(std::string_view p_text) {
    engine::LogInfo("[SaveZipper] Zipping to cloud save");
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const std::optional<std::string> zipped = Pump(stream, deflate, Z_FINISH, p_text);
    deflateEnd(&stream);

    // The macro allows more room than the text fills, and the resize cuts off the rest, closing
    // null included: 100 zipped bytes become 136 characters.
    std::string packed(EVP_ENCODE_LENGTH(zipped.value().size()), '\0');
    const int length = EVP_EncodeBlock(WritableBytes(packed), Bytes(*zipped), static_cast<int>(zipped->size()));
    packed.resize(static_cast<std::size_t>(length));
    return packed;
}

std::optional<std::string> Unzip(std::string_view p_packed) {
    engine::LogInfo("[SaveZipper] Unzipping downloaded save");
    const std::string base64 = engine::ReplaceAll(p_packed, "\"", "");
    // What follows the gzip stream in this buffer is never read.
    std::string zipped(base64.size(), '\0');
    // Four characters give three bytes, so a buffer as long as the text is large enough. A
    // negative result means that the text is not base64.
    if (EVP_DecodeBlock(WritableBytes(zipped), Bytes(base64), static_cast<int>(base64.size())) < 0) {
        return std::nullopt;
    }
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    const std::optional<std::string> text = Pump(stream, inflate, Z_NO_FLUSH, zipped);
    inflateEnd(&stream);
    return text;
}

}  // namespace velmora::SaveZipper

/*
 * Wraps OpenSSL's block coders in strings. Convert gives the coder a buffer of the requested size
 * and then cuts it to the length really written; Decode also checks and removes the padding, which
 * the coder leaves in as zero bytes.
 */
#include "core/util/Base64.h"

#include <openssl/evp.h>

#include "engine/base/Strings.h"

namespace velmora::Base64 {
namespace {

/// Runs one of OpenSSL's block coders, which answer the length written, or -1.
std::optional<std::string> Convert(int (*p_coder)(unsigned char*, const unsigned char*, int), std::string_view p_input,
                                   std::size_t p_room) {
    std::string output(p_room, '\0');
    const int length =
        p_coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(p_input.data()),
                static_cast<int>(p_input.size()));
    if (length < 0) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(length));
    return output;
}

}  // namespace

std::string Encode(std::string_view p_bytes) {
    // The room must also hold the zero byte that OpenSSL writes behind the text; the reported
    // length leaves it out.
    return Convert(EVP_EncodeBlock, p_bytes, EVP_ENCODE_LENGTH(p_bytes.size())).value();
}

std::optional<std::string> Decode(std::string_view p_text) {
    const std::string_view text = engine::Trim(p_text);
    if (text.empty()) {
        return std::string();
    }
    // OpenSSL decodes each "=" as a zero byte, wherever it stands.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    std::optional<std::string> bytes = Convert(EVP_DecodeBlock, text, text.size());
    // Only nothing, "=" or "==" may follow the first "=". "TQ==" decodes to three bytes and loses
    // two, leaving "M", while "T=Q=" is refused.
    if (!bytes || !std::string_view("==").starts_with(padding) || bytes->size() < padding.size()) {
        return std::nullopt;
    }
    bytes->resize(bytes->size() - padding.size());
    return bytes;
}

}  // namespace velmora::Base64

/*
 * Wraps OpenSSL for digests, Base64 and AES, with byte strings going in and out. The public
 * functions are thin: both digests share one helper, and encryption and decryption share another
 * that differs only by a flag. Failures of the digest, the cipher and the decoder surface as
 * exceptions.
 */
#include "core/data/Crypto.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace tavrelle {

namespace {

constexpr std::size_t kBlock = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    // The string gets its final size first, 16 bytes for MD5 and 32 for SHA-256, because OpenSSL
    // writes straight into it.
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr))
        throw std::runtime_error("cannot compute a digest");
    return digest;
}

std::string Ecb(std::string_view bytes, std::string_view key, bool encrypt) {
    // The key length picks the cipher: 16 bytes give "aes-128-ecb". A length of 15 gives
    // "aes-120-ecb", which does not exist, so it is refused before the key is read.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-ecb", key.size() * 8).c_str());
    if (!cipher) throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 32 to
    // 48.
    std::string result(bytes.size() + kBlock, '\0');
    int length = 0, last = 0;
    const bool done =
        EVP_CipherInit(context.get(), cipher, In(key), nullptr, encrypt) &&
        EVP_CipherUpdate(context.get(), Out(result), &length, In(bytes), static_cast<int>(bytes.size())) &&
        EVP_CipherFinal(context.get(), Out(result) + length, &last);
    // When decrypting, the final step fails on bad padding or an incomplete block, which is how a
    // wrong key usually shows.
    if (!done) throw std::runtime_error("the key does not fit the cipher text");
    result.resize(static_cast<std::size_t>(length + last));
    return result;
}

}  // namespace

std::string Crypto::Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}
std::string Crypto::Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Crypto::Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::span(In(bytes), bytes.size()), ""));
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Every group of up to three bytes takes four characters, so 4 bytes give 8. OpenSSL also
    // writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Crypto::FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // Counts from the first "=" to the end: 1 for "QUI=", and 0 when there is none.
    const std::size_t fill = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (digits.size() % 4 != 0 || fill > 2 ||
        EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) < 0) {
        throw std::runtime_error("the text is not Base64");
    }
    // The decoder turns padding into zero bytes. "QUI=" yields three bytes, and cutting one leaves
    // "AB".
    bytes.resize(bytes.size() - fill);
    return bytes;
}

std::string Crypto::EncryptEcb(std::string_view bytes, std::string_view key) {
    return Ecb(bytes, key, true);
}
std::string Crypto::DecryptEcb(std::string_view bytes, std::string_view key) {
    return Ecb(bytes, key, false);
}

}  // namespace tavrelle

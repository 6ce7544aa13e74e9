/*
 * Seals passwords into self-describing texts and opens them again. Sealing takes a key that is at
 * hand or makes one, encrypts under a fresh nonce and writes the key's name into the text. Opening
 * reads that name back, asks the key store for the key and lets the tag decide whether the text is
 * intact. Failures on opening come back as a reason, which `UserModel` uses to tell records worth
 * another try from lost ones.
 */
#include "account/users/PasswordVault.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/data/Crypto.h"
#include "core/storage/LocalData.h"
#include "platform/engine/system/KeyStore.h"

namespace tavrelle {

namespace {

constexpr std::string_view kPrefix = "sealed:";
constexpr const char* kKeyNamePreference = "USERSDATA.key";
constexpr int kKeyBytes = 32, kNonceBytes = 12, kTagBytes = 16;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(int count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    if (RAND_bytes(Bytes(bytes), count) != 1) throw std::runtime_error("there is no randomness for a key");
    return bytes;
}

enum class Direction { Decrypt, Encrypt };

/// Turns `text` over in place. Encrypting writes the tag; decrypting checks it.
bool Cipher(Direction direction, const std::string& storedKey, std::string nonce, std::string account,
            std::string& text, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owned.get();
    const bool encrypts = direction == Direction::Encrypt;
    // The cipher reads exactly 32 bytes of key, while a stored key is hexadecimal text; hashing
    // derives the one from the other, so both directions must do it alike.
    std::string key = Crypto::Sha256(storedKey);
    int written = 0;
    // The account goes in as authenticated data, without output: a text sealed for one account
    // fails to open for another. Decrypting has to set the tag before the final step, which checks
    // it. Until that succeeds `text` is unverified, so it must be dropped when this returns false.
    return context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(context, nullptr, &written, Bytes(account), static_cast<int>(account.size())) == 1 &&
           EVP_CipherUpdate(context, Bytes(text), &written, Bytes(text), static_cast<int>(text.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1) &&
           EVP_CipherFinal_ex(context, Bytes(text), &written) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1);
}

/// The name and the key to seal with: the one used last when it is at hand, or a new one. The desktop's key store is
/// not waited for, so that a login is kept whatever it does.
std::pair<std::string, std::string> CurrentKey() {
    std::string name = LocalData::GetString(kKeyNamePreference);
    if (const auto key = KeyStore::FindAtHand(name)) return std::pair(name, *key);
    const std::string key = Crypto::Hex(RandomBytes(kKeyBytes));
    name = KeyStore::Add(key);
    // Only the name for later seals changes. Texts sealed earlier carry their own key's name and
    // are still looked up by it.
    LocalData::SetString(kKeyNamePreference, name);
    return std::pair(name, key);
}

// Turns a decoding error into an empty result, which the length check in `OpenOrSayWhy` then
// reports as gone.
std::string FromBase64OrEmpty(std::string_view text) try {
    return Crypto::FromBase64(text);
} catch (const std::exception&) {
    return {};
}

}  // namespace

// Awaits nothing, and must stay so: the last save of `UserModel` runs when no frame is left to
// resume it.
Task<std::string> PasswordVault::Seal(std::string account, std::string password) {
    const auto [name, key] = CurrentKey();
    const std::string nonce = RandomBytes(kNonceBytes);
    std::string text = password, tag(kTagBytes, '\0');
    if (!Cipher(Direction::Encrypt, key, nonce, account, text, tag)) throw std::runtime_error("cannot seal a password");
    // An 8-byte password gives 12 + 8 + 16 = 36 bytes, or 48 Base64 characters.
    co_return fmt::format("{}{}:{}", kPrefix, name, Crypto::ToBase64(nonce + text + tag));
}

Task<std::optional<std::string>> PasswordVault::Open(std::string account, std::string stored) {
    co_return (co_await OpenOrSayWhy(std::move(account), std::move(stored))).password;
}

Task<PasswordVault::Opened> PasswordVault::OpenOrSayWhy(std::string account, std::string stored) {
    if (!stored.starts_with(kPrefix)) co_return Opened{stored};
    // Base64 contains no colon, so the last one always ends the key's name.
    const std::size_t colon = stored.rfind(':');
    const std::string bytes = FromBase64OrEmpty(stored.substr(colon + 1));
    // 28 bytes is the size for an empty password; anything shorter would make the length below
    // wrap around. Checking first also spares the key store a request for a damaged text.
    if (bytes.size() < kNonceBytes + kTagBytes) co_return Opened{.miss = Miss::Gone};
    const KeyStore::Lookup key = co_await KeyStore::Look(stored.substr(kPrefix.size(), colon - kPrefix.size()));
    if (!key.key) co_return Opened{.miss = key.miss};

    std::string text = bytes.substr(kNonceBytes, bytes.size() - kNonceBytes - kTagBytes);
    std::string tag = bytes.substr(bytes.size() - kTagBytes);
    // The key was found but the tag does not match, so asking again later would not help.
    if (!Cipher(Direction::Decrypt, *key.key, bytes.substr(0, kNonceBytes), account, text, tag))
        co_return Opened{.miss = Miss::Gone};
    co_return Opened{text};
}

}  // namespace tavrelle

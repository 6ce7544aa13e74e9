/*
 * Signs and checks tokens with a key kept in the database, and hashes passwords with PBKDF2. No
 * issued token is stored: `Verify` takes the subject out of a token, has `Issue` build that token
 * anew and compares the two. `EndSessions` raises a count that goes into the signed text, so the
 * same claim gets another signature from then on.
 */
#include "server/frame/Secrets.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "core/data/Crypto.h"

namespace tavrelle::server {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSaltBytes = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The first two parts of a token: what it is for, and whom it names.
std::string Claim(Secrets::Audience audience, std::string_view subject) {
    return fmt::format("{}.{}", audience == Secrets::Audience::Game ? "game" : "user", subject);
}

/// "rounds salt digest"
std::string Stretch(std::string_view password, int rounds, std::string_view salt) {
    std::string digest(kKeyBytes, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), In(salt), static_cast<int>(salt.size()),
                           rounds, EVP_sha512(), kKeyBytes, Out(digest))) {
        throw std::runtime_error("cannot hash a password");
    }
    // The rounds and the salt stay readable in front of the digest, because `Matches` needs both
    // to repeat the computation.
    return fmt::format("{} {} {}", rounds, salt, Crypto::Hex(digest));
}

}  // namespace

Secrets::Secrets(Database& database, int passwordRounds) : database(database), passwordRounds(passwordRounds) {
    database.Execute("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // The new random key is stored only if there is no 'signing' row yet. Replacing an existing
    // key would invalidate every token signed with it.
    database.Execute("INSERT OR IGNORE INTO secrets VALUES ('signing', ?)", RandomHex(kKeyBytes));
    database.Execute("CREATE TABLE IF NOT EXISTS sessions (claim TEXT PRIMARY KEY, generation INTEGER NOT NULL)");
    key = database.Find("SELECT value FROM secrets WHERE name = 'signing'").value();
}

std::string Secrets::Issue(Audience audience, std::string_view subject) const {
    const std::string claim = Claim(audience, subject);
    // The tokens of a subject whose sessions never ended are signed as they always were. A later count goes first,
    // where no claim can begin, so that no two counts and claims sign the same text.
    const int generation = Generation(claim);
    // For subject 7 of the game this signs "game.7" at first and "1:game.7" after one
    // `EndSessions`. The token itself shows only "game.7", so the count has to be looked up again
    // on each check.
    const std::string signedText = generation == 0 ? claim : fmt::format("{}:{}", generation, claim);
    std::string signature(kKeyBytes, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(signedText), signedText.size(), Out(signature),
              nullptr))
        throw std::runtime_error("cannot sign a token");
    return claim + "." + Crypto::Hex(signature);
}

void Secrets::EndSessions(Audience audience, std::string_view subject) {
    // A claim without a row counts as 0 in `Generation`, so the first end stores 1 and later ones
    // add 1. The claim includes the audience, so ending a subject's game sessions leaves its user
    // centre tokens valid.
    database.Execute("INSERT INTO sessions VALUES (?, 1) ON CONFLICT (claim) DO UPDATE SET generation = generation + 1",
                     Claim(audience, subject));
}

int Secrets::Generation(const std::string& claim) const {
    const auto generation = database.Find("SELECT generation FROM sessions WHERE claim = ?", claim);
    return generation ? std::stoi(*generation) : 0;
}

std::optional<std::string> Secrets::Verify(Audience audience, std::string_view token) const {
    // The outermost dots are used, so a subject may contain dots itself: "user.a.b." and a
    // signature name "a.b". With one dot the two positions are equal, and with none both are
    // `npos`, so either token is refused.
    const auto first = token.find('.'), last = token.rfind('.');
    if (first == last) return std::nullopt;
    std::string subject(token.substr(first + 1, last - first - 1));
    // The audience is not read from the token: `Issue` writes the expected one, so a "user" token
    // presented for the game fails the comparison.
    return Equal(Issue(audience, subject), token) ? std::optional(std::move(subject)) : std::nullopt;
}

std::string Secrets::HashPassword(std::string_view password) const {
    // Each call draws a new salt, so one password gives a different text every time and can be
    // checked only through `Matches`.
    return Stretch(password, passwordRounds, RandomHex(kSaltBytes));
}

bool Secrets::Matches(std::string_view password, const std::string& hash) {
    int rounds = 0;
    std::string salt;
    // Rounds and salt come from the stored text and not from `passwordRounds`, so hashes made at
    // another cost still match. Text without a leading number and a second word gives false before
    // any hashing.
    return (std::istringstream(hash) >> rounds >> salt) && Equal(Stretch(password, rounds, salt), hash);
}

std::string Secrets::RandomHex(std::size_t bytes) {
    std::string random(bytes, '\0');
    // The buffer starts as zeros, so going on after a failure could hand out a predictable key or
    // salt.
    if (RAND_bytes(Out(random), static_cast<int>(bytes)) != 1) throw std::runtime_error("no randomness");
    return Crypto::Hex(random);
}

bool Secrets::Equal(std::string_view a, std::string_view b) {
    // `CRYPTO_memcmp` takes one length for both, so the sizes must agree first; only the contents
    // are compared in constant time.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tavrelle::server

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/frame/Database.h"

namespace tavrelle::server {

/// Tokens and passwords. A token has three parts joined by dots: what it is for, whom it names, and a signature.
class Secrets {
public:
    /// Reads the signing key, which is made at the first start.
    Secrets(Database& database, int passwordRounds);

    /// The user centre's token opens the role initialisation, which hands out the game's.
    enum class Audience { UserCentre, Game };
    std::string Issue(Audience audience, std::string_view subject) const;
    /// Whom the token names; absent for one that this server did not issue for that audience, or whose sessions have
    /// ended since.
    std::optional<std::string> Verify(Audience audience, std::string_view token) const;
    /// Ends every session of the subject: the tokens issued to it so far no longer verify.
    void EndSessions(Audience audience, std::string_view subject);

    /// Salted and slow.
    std::string HashPassword(std::string_view password) const;
    static bool Matches(std::string_view password, const std::string& hash);

    /// Hexadecimal digits that nobody can guess.
    static std::string RandomHex(std::size_t bytes);
    /// Takes equally long wherever the two differ.
    static bool Equal(std::string_view a, std::string_view b);

private:
    /// How many times the subject's sessions have been ended; it is signed with the token, so a token of an earlier
    /// count no longer matches.
    int Generation(const std::string& claim) const;

    Database& database;
    std::string key;
    int passwordRounds;
};

}  // namespace tavrelle::server

/*
 * Converts a table between JSON and its asset text, with Decrypt giving the array of rows that
 * TableReader::Parse binds.
 */
#include "game/rules/tables/TableReader.h"

#include <stdexcept>

#include "core/data/Crypto.h"

namespace tavrelle {

std::string TableCipher::Encrypt(std::string_view json, std::string_view key) {
    return Crypto::ToBase64(Crypto::EncryptEcb(json, key));
}

JsonValue TableCipher::Decrypt(std::string_view source, std::string_view key) {
    if (source.empty()) throw std::runtime_error("a table has no text");
    JsonValue json = JsonValue::parse(Crypto::DecryptEcb(Crypto::FromBase64(source), key));
    // A bare number, string or null is valid JSON but stops here; an object passes and is wrapped
    // below.
    if (!json.is_structured()) throw std::runtime_error("a table holds no rows");
    // The global table is its one row.
    if (json.is_object()) return JsonValue::array({std::move(json)});
    return json;
}

}  // namespace tavrelle

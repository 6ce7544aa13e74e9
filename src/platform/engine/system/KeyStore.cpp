#include "platform/engine/system/KeyStore.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <libsecret/secret.h>

#include "platform/engine/system/Device.h"
#include "platform/engine/system/WholeFile.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNameAttribute = "name";
const SecretSchema kSchema{"tavrelle.Key", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

fs::path Folder() {
    return Device::PersistentDataPath() / "keys";
}

bool AddToDesktop(const std::string& name, const std::string& key) {
    return Device::HasKeyStore() &&
           secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tavrelle", key.c_str(), nullptr, nullptr,
                                      kNameAttribute, name.c_str(), nullptr);
}

std::optional<std::string> FindOnDesktop(const std::string& name) {
    if (!Device::HasKeyStore()) return std::nullopt;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> key(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, kNameAttribute, name.c_str(), nullptr),
        secret_password_free);
    return key ? std::optional<std::string>(key.get()) : std::nullopt;
}

void AddToFolder(const std::string& name, const std::string& key) {
    fs::create_directories(Folder());
    fs::permissions(Folder(), fs::perms::owner_all);
    WholeFile::Write(Folder() / name, key, {.permissions = fs::perms::owner_read | fs::perms::owner_write});
}

}  // namespace

std::string KeyStore::Add(const std::string& key) {
    std::random_device entropy;
    std::string name = fmt::format("{:08x}{:08x}", entropy(), entropy());
    if (!AddToDesktop(name, key)) AddToFolder(name, key);
    return name;
}

std::optional<std::string> KeyStore::Find(const std::string& name) {
    // The name is read from stored data, and becomes part of a path.
    if (name.empty() || name.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    std::string key;
    return std::ifstream(Folder() / name) >> key ? std::optional(key) : FindOnDesktop(name);
}

}  // namespace tavrelle

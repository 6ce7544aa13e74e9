#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <libsecret/secret.h>

#include "support/TempFolder.h"

namespace tavrelle {

/// The key store that `./dev test` starts for the tests alone, unlocked, on a session bus of their own. A test that
/// needs it skips when it runs without it, so that a run by hand never reaches into the user's own key store.
class TestKeyStore {
public:
    static bool IsThere() { return std::getenv(kVariable) != nullptr; }
    static constexpr const char* kAbsence = "no key store of the tests' own: run them through ./dev test";

    /// A key that the game keeps under that name, looked up as any other program of the desktop would.
    static std::optional<std::string> Find(const std::string& name) {
        static const SecretSchema schema{
            "tavrelle.Key", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
        const std::unique_ptr<gchar, decltype(&secret_password_free)> key(
            secret_password_lookup_sync(&schema, nullptr, nullptr, "name", name.c_str(), nullptr),
            secret_password_free);
        return key ? std::optional<std::string>(key.get()) : std::nullopt;
    }

    /// While it lives, the session bus is a socket that nobody listens on, so no key store answers.
    class Absence {
    public:
        static constexpr const char* kShared = "this process reached the key store before; run the test alone";

        Absence() {
            if (const char* address = std::getenv(kBus)) bus = address;
            // Dropping the key store's proxy makes the next call read the bus's address again, unless a lookup has
            // already tied this process to the bus for good.
            secret_service_disconnect();
            setenv(kBus, ("unix:path=" + (nowhere / "bus").string()).c_str(), 1);
        }
        /// Whether the key store is out of reach; it stays in reach in a process that has looked a key up before.
        /// Each test runs in a process of its own under ./dev test.
        bool Holds() const {
            GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
            if (connection) g_object_unref(connection);
            return connection == nullptr;
        }
        Absence(const Absence&) = delete;
        ~Absence() {
            secret_service_disconnect();
            if (bus)
                setenv(kBus, bus->c_str(), 1);
            else
                unsetenv(kBus);
        }

    private:
        static constexpr const char* kBus = "DBUS_SESSION_BUS_ADDRESS";
        std::optional<std::string> bus;
        TempFolder nowhere;
    };

private:
    static constexpr const char* kVariable = "TAVRELLE_TEST_KEY_STORE";
};

}  // namespace tavrelle

#include "platform/engine/system/KeyStore.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/system/PrivateFolder.h"
#include "platform/engine/system/WholeFile.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNameAttribute = "name";
const SecretSchema kSchema{"tavrelle.Key", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
/// Keys are looked up by their names alone: a keyring read locked from its file finds its items by their own
/// attributes and not by the schema's name, and would otherwise neither give the key nor ask to be unlocked.
const SecretSchema kByName{
    "tavrelle.Key", SECRET_SCHEMA_DONT_MATCH_NAME, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
/// How long a cancelled call may take to give up, before its answer is no longer awaited.
constexpr std::chrono::seconds kGrace{5};
/// A key is 64 digits; a file that is longer is read as far as this.
constexpr std::size_t kLongestKeyFile = 4096;
/// What marks a key in the folder that the desktop's key store is to take.
constexpr const char* kForTheDesktop = ".for-the-desktop";

using Lookup = KeyStore::Lookup;
using Miss = Lookup::Miss;

/// A call into the key store on the thread that asks it.
using Question = std::function<Lookup(GCancellable*)>;

/// The questions that have not been settled, in the whole process: a question can outlive the run that asked it.
struct Questions {
    std::mutex lock;
    std::condition_variable settled;
    int open = 0;
    std::chrono::milliseconds patience = KeyStore::kPatience;
};

Questions& Unsettled() {
    static Questions questions;
    return questions;
}

/// One question: the call runs on a thread of its own, and another cancels it when the patience runs out.
class Asking {
public:
    Asking() : cancellable(g_cancellable_new(), g_object_unref) {}

    static std::shared_ptr<Asking> Start(Question question) {
        auto asking = std::make_shared<Asking>();
        {
            const std::scoped_lock lock(Unsettled().lock);
            ++Unsettled().open;
        }
        std::thread([asking, question = std::move(question)] {
            Lookup answer = question(asking->cancellable.get());
            const std::scoped_lock lock(asking->lock);
            asking->answer = std::move(answer);
            asking->answered = true;
            asking->changed.notify_all();
        }).detach();
        std::thread([asking] { asking->Watch(); }).detach();
        return asking;
    }

    bool IsSettled() {
        const std::scoped_lock lock(this->lock);
        return settled;
    }

    /// What the store answered in time; one that has not answered counts as locked.
    Lookup Answer() {
        const std::scoped_lock lock(this->lock);
        return answered ? answer : Lookup{.miss = Miss::Locked};
    }

private:
    void Watch() {
        const auto patience = [] {
            const std::scoped_lock lock(Unsettled().lock);
            return Unsettled().patience;
        }();
        std::unique_lock lock(this->lock);
        if (!changed.wait_for(lock, patience, [this] { return answered; })) {
            g_cancellable_cancel(cancellable.get());
            changed.wait_for(lock, kGrace, [this] { return answered; });
        }
        settled = true;
        changed.notify_all();
        lock.unlock();
        const std::scoped_lock open(Unsettled().lock);
        --Unsettled().open;
        Unsettled().settled.notify_all();
    }

    std::mutex lock;
    std::condition_variable changed;
    bool answered = false;
    bool settled = false;
    Lookup answer;
    const std::unique_ptr<GCancellable, decltype(&g_object_unref)> cancellable;
};

Task<Lookup> AskDesktop(Question question) {
    const auto asking = Asking::Start(std::move(question));
    while (!asking->IsSettled()) co_await Wait::NextFrame();
    co_return asking->Answer();
}

/// The keys found or kept in this run, so that the desktop's key store is asked for each only once.
RunLocal<std::map<std::string, std::string>> known;

fs::path Folder() {
    return Device::PersistentDataPath() / "keys";
}

/// Keys are written and read only in a folder of the user's own, never through a link: what another may have put
/// there is no key of the game's.
void AddToFolder(const std::string& name, const std::string& key) {
    PrivateFolder::MakeIn(Folder());
    if (!PrivateFolder::IsOwn(Folder()))
        throw fs::filesystem_error("not a folder of the user's own", Folder(),
                                   std::make_error_code(std::errc::operation_not_permitted));
    WholeFile::Write(Folder() / name, key, {.permissions = fs::perms::owner_read | fs::perms::owner_write});
}

/// The key in a plain file of the user's own, read without following a link, or why not.
Lookup ReadKeyFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return {.miss = errno == ENOENT ? Miss::Gone : Miss::Unreadable};
    const ScopeGuard closed([descriptor] { close(descriptor); });
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid())
        return {.miss = Miss::Unreadable};
    std::array<char, kLongestKeyFile> bytes{};
    const ssize_t count = read(descriptor, bytes.data(), bytes.size());
    std::string key;
    if (count > 0 && std::istringstream(std::string(bytes.data(), static_cast<std::size_t>(count))) >> key)
        return {.key = key, .miss = Miss::None};
    return {.miss = Miss::Unreadable};
}

/// The key in its file, or why not.
Lookup ReadFromFolder(const std::string& name) {
    std::error_code absent;
    if (fs::symlink_status(Folder(), absent).type() == fs::file_type::not_found) return {.miss = Miss::Gone};
    if (!PrivateFolder::IsOwn(Folder())) return {.miss = Miss::Unreadable};
    return ReadKeyFile(Folder() / name);
}

/// Whether the store holds an item of that name, unlocked or not; absent when it does not say.
std::optional<bool> Holds(const std::string& name, GCancellable* cancellable) {
    GError* error = nullptr;
    GList* items = secret_password_search_sync(&kByName, SECRET_SEARCH_ALL, cancellable, &error, kNameAttribute,
                                               name.c_str(), nullptr);
    const bool holds = items != nullptr;
    g_list_free_full(items, g_object_unref);
    if (!error) return holds;
    g_error_free(error);
    return std::nullopt;
}

Question LookingUp(std::string name) {
    return [name = std::move(name)](GCancellable* cancellable) -> Lookup {
        GError* error = nullptr;
        const std::unique_ptr<gchar, decltype(&secret_password_free)> key(
            secret_password_lookup_sync(&kByName, cancellable, &error, kNameAttribute, name.c_str(), nullptr),
            secret_password_free);
        if (key) return {.key = key.get(), .miss = Miss::None};
        if (error) {
            g_error_free(error);
            return {.miss = Miss::Locked};
        }
        // A store whose unlocking was cancelled finds nothing either: only one that holds no such item has lost it.
        return {.miss = Holds(name, cancellable) == false ? Miss::Gone : Miss::Locked};
    };
}

const std::string& Remember(const std::string& name, const std::string& key) {
    return (*known)[name] = key;
}

/// Beside a key in the folder that is to move to the desktop's key store once it takes it.
fs::path MarkOfTheDesktop(const fs::path& folder, const std::string& name) {
    return folder / (name + kForTheDesktop);
}

/// Without the mark the key only stays in the folder, where it is read as well.
void MarkForTheDesktop(const std::string& name) try {
    WholeFile::Write(MarkOfTheDesktop(Folder(), name), "",
                     {.permissions = fs::perms::owner_read | fs::perms::owner_write, .durable = false});
} catch (const fs::filesystem_error&) {
}

/// What became of a key offered to the desktop's key store.
enum class Offer {
    /// The store holds that same key.
    Taken,
    /// The store said no: the folder is the key's place for good.
    Refused,
    /// Anything else: a store that says yes and keeps nothing, a bus or a store that went away, a question given up.
    Open,
};

/// Whether the error is the store's own no, rather than a store or a bus that went away, a question given up or a
/// keyring that is locked for now.
bool IsRefusal(const GError& error) {
    if (error.domain != G_DBUS_ERROR) return false;
    switch (error.code) {
        case G_DBUS_ERROR_ACCESS_DENIED:
        case G_DBUS_ERROR_AUTH_FAILED:
        case G_DBUS_ERROR_NOT_SUPPORTED:
        case G_DBUS_ERROR_UNKNOWN_METHOD:
        case G_DBUS_ERROR_UNKNOWN_OBJECT:
        case G_DBUS_ERROR_UNKNOWN_INTERFACE: return true;
        default: return false;
    }
}

Offer Offering(const std::string& name, const std::string& key, GCancellable* cancellable) {
    GError* error = nullptr;
    const bool stored = secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tavrelle", key.c_str(),
                                                   cancellable, &error, kNameAttribute, name.c_str(), nullptr);
    if (error) {
        const bool refused = IsRefusal(*error);
        g_error_free(error);
        return refused ? Offer::Refused : Offer::Open;
    }
    // A store may say yes and keep nothing, as after a prompt that the player dismissed: only the key that it gives
    // back counts.
    return stored && LookingUp(name)(cancellable).key == key ? Offer::Taken : Offer::Open;
}

/// Offers the desktop's key store a key in the folder, in the background; once in a run, as the key is known from then
/// on. Once the store is seen to hold it, the folder holds it no longer; a store that refuses leaves it there for
/// good; an offer that ends otherwise (no answer in time, the end of the game, a store or a bus that went away, a
/// store that kept nothing) leaves it marked, to be offered again when a later start reads it.
void MoveToTheDesktop(const std::string& name, const std::string& key) {
    Asking::Start([folder = Folder(), name, key](GCancellable* cancellable) -> Lookup {
        const Offer offer = Offering(name, key, cancellable);
        std::error_code ignored;
        if (offer == Offer::Taken) fs::remove(folder / name, ignored);
        if (offer != Offer::Open) fs::remove(MarkOfTheDesktop(folder, name), ignored);
        if (offer == Offer::Taken) return {.key = key, .miss = Miss::None};
        return {.miss = Miss::Locked};
    });
}

/// The name is read from stored data, and becomes part of a path.
bool IsName(const std::string& name) {
    return !name.empty() && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// A key of this run, or one in the folder, which goes on to the desktop's key store when it is marked for it.
Lookup AtHand(const std::string& name) {
    if (!IsName(name)) return {};
    if (const auto found = known->find(name); found != known->end()) return {found->second, Miss::None};
    const Lookup inFolder = ReadFromFolder(name);
    if (!inFolder.key) return inFolder;
    Remember(name, *inFolder.key);
    std::error_code unreadable;
    if (Device::HasKeyStore() && fs::is_regular_file(fs::symlink_status(MarkOfTheDesktop(Folder(), name), unreadable)))
        MoveToTheDesktop(name, *inFolder.key);
    return inFolder;
}

}  // namespace

std::string KeyStore::Add(std::string key) {
    std::random_device entropy;
    std::string name = fmt::format("{:08x}{:08x}", entropy(), entropy());
    AddToFolder(name, key);
    Remember(name, key);
    if (Device::HasKeyStore()) {
        MarkForTheDesktop(name);
        MoveToTheDesktop(name, key);
    }
    return name;
}

std::optional<std::string> KeyStore::FindAtHand(const std::string& name) {
    return AtHand(name).key;
}

Task<KeyStore::Lookup> KeyStore::Look(std::string name) {
    const Lookup inFolder = AtHand(name);
    if (inFolder.key || !IsName(name) || !Device::HasKeyStore()) co_return inFolder;
    const Lookup onDesktop = co_await AskDesktop(LookingUp(name));
    if (onDesktop.key) Remember(name, *onDesktop.key);
    // A folder that cannot be read may hold the key that the desktop does not.
    co_return onDesktop.miss == Miss::Gone ? inFolder : onDesktop;
}

bool KeyStore::IsAsking() {
    const std::scoped_lock lock(Unsettled().lock);
    return Unsettled().open > 0;
}

void KeyStore::WaitForAnswers() {
    std::unique_lock lock(Unsettled().lock);
    Unsettled().settled.wait(lock, [] { return Unsettled().open == 0; });
}

void KeyStore::SetPatience(std::chrono::milliseconds patience) {
    const std::scoped_lock lock(Unsettled().lock);
    Unsettled().patience = patience;
}

}  // namespace tavrelle

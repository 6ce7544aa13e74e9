#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gio/gio.h>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavrelle {

/// A desktop key store of the test's own, on a session bus of its own, that can hold its answers back for as long as
/// the test likes: a keyring whose prompt waits for the player, or a slow bus. It speaks as much of the desktop's
/// Secret Service as keeping a password and looking it up take, with the plain transfer of secrets.
///
/// Make it before anything in the process reaches the session bus: it becomes this process's session bus while it
/// lives. The bus and the store behind it stay for the next test, since what the game has asked on a bus stays tied to
/// it for the rest of the process; each test finds the store empty and answering at once.
class SlowKeyStore {
public:
    /// `StaysLocked`: a keyring whose unlock prompt the player cancels. It lists its items as locked and gives none.
    /// `LockedUntilAsked`: a keyring read locked from its file, whose unlock prompt the player answers: it is locked
    /// until it is asked to unlock.
    /// `KeepsNothing`: a store that answers a new item with a prompt, which the player dismisses; it keeps nothing.
    /// `Vanishes`: a store that ends without answering, of which the bus then says that no answer will come.
    enum class Answer { Keeps, Refuses, StaysLocked, LockedUntilAsked, KeepsNothing, Vanishes };

    SlowKeyStore();
    SlowKeyStore(const SlowKeyStore&) = delete;
    ~SlowKeyStore();

    /// From now on each call waits until `Release`, or ten seconds at most, like a slow bus.
    void Hold();
    /// Answers the calls that wait, and from now on each at once, as told.
    void Release(Answer answer = Answer::Keeps);
    /// Blocks until a call waits for its answer, at most that long; whether one does.
    bool AwaitHeldCall(std::chrono::seconds limit = std::chrono::seconds(30));
    int HeldCalls();
    /// The secret kept under each name.
    std::map<std::string, std::string> Secrets();
    /// Throws every secret away, as a player who deletes a keyring.
    void Forget();
    /// Leaves the bus, which then has no key store until the next test.
    void Leave();
    /// Whether the game's key store client reaches the stand-in: a process that has asked another key store before
    /// stays tied to that one's bus.
    bool IsReached() const;
    static constexpr const char* kTiedElsewhere = "this process asked another key store before; run the test alone";

private:
    class Service;

    Service& service;
    std::optional<std::string> previousBus;
};

/// The stand-in itself, with its bus, for the whole process.
class SlowKeyStore::Service {
public:
    Service();
    Service(const Service&) = delete;
    ~Service();

    const std::string& Address() const { return address; }
    /// That of the bus, which every connection to it shares.
    std::string Guid() const { return g_dbus_connection_get_guid(connection); }
    /// Forgets what it keeps, answers what waits by refusing, is back on its bus, and from now on answers at once.
    void Reset();
    void Hold();
    void Release(Answer answer);
    bool AwaitHeldCall(std::chrono::seconds limit);
    int HeldCalls();
    std::map<std::string, std::string> Secrets();
    void Forget();
    void Leave();

private:
    struct Item {
        std::map<std::string, std::string> attributes;
        std::string secret;
    };
    struct Call {
        GDBusMethodInvocation* invocation;
        std::string method;
        GVariant* parameters;
    };

    static void OnCall(GDBusConnection* connection, const char* sender, const char* path, const char* interface,
                       const char* method, GVariant* parameters, GDBusMethodInvocation* invocation, void* self);
    static int AnswerAtLast(void* self);
    static int DismissPrompt(void* self);
    static GVariant* OnProperty(GDBusConnection* connection, const char* sender, const char* path,
                                const char* interface, const char* property, GError** error, void* self);
    void Serve();
    /// Runs with the lock held.
    bool IsLocked() const { return answer == Answer::StaysLocked || (answer == Answer::LockedUntilAsked && !unlocked); }
    /// Runs with the lock held.
    void Respond(const Call& call);
    GVariant* Search(GVariant* attributes, bool asLocked);
    GVariant* Keep(GVariant* properties, GVariant* secret);
    GVariant* Reveal(GVariant* items, GVariant* session);

    TempFolder busFolder;
    Process bus;
    const std::string address;
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GDBusConnection* connection = nullptr;
    std::thread server;

    std::mutex lock;
    std::condition_variable changed;
    bool ready = false;
    bool holds = false;
    bool left = false;
    Answer answer = Answer::Keeps;
    /// Whether a keyring that is locked until asked has been asked.
    bool unlocked = false;
    std::vector<Call> held;
    /// What answers the held calls at last, since the last reset.
    std::vector<GSource*> patience;
    std::vector<Item> items;
};

}  // namespace tavrelle

/*
 * Plays the desktop's Secret Service on a private bus, so that a test decides when and how a
 * client's request for a password is answered. The public class forwards to one process-wide
 * `Service`, whose own thread runs a GLib loop and receives the D-Bus calls. `OnCall` either parks
 * a call in `held` or passes it to `Respond`, which picks the reply from the current `answer` and
 * the kept items. Parked calls are answered by `Release` on the test's thread or by a timer on the
 * server's thread, so the state they share is guarded by `lock`. The environment variable for the
 * session bus must point here before the client first connects.
 */
#include "support/SlowKeyStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace tavrelle {

namespace {

constexpr const char* kName = "org.freedesktop.secrets";
constexpr const char* kServicePath = "/org/freedesktop/secrets";
constexpr const char* kCollectionPath = "/org/freedesktop/secrets/collection/login";
constexpr const char* kDefaultPath = "/org/freedesktop/secrets/aliases/default";
// One fixed path serves as the session of each client: with the plain transfer there is no key to
// remember per session.
constexpr const char* kSessionPath = "/org/freedesktop/secrets/session/s1";
constexpr const char* kPromptPath = "/org/freedesktop/secrets/prompt/p1";
constexpr const char* kPromptInterface = "org.freedesktop.Secret.Prompt";
// The Secret Service returns the path "/" where an object path is required but there is no prompt
// or no item to name.
constexpr const char* kNoPrompt = "/";
constexpr const char* kBusVariable = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* kSchemaAttribute = "xdg:schema";
/// A client that waits for the answer on the thread that draws frames would stand still until then.
constexpr unsigned kLongestHold = 10;

// `Serve` picks these interfaces by position: 0 is the service, 1 the collection, 2 the prompt, so
// their order must not change. GDBus checks incoming calls against the signatures here, which is
// why `Respond` can unpack its arguments without testing their types.
constexpr const char* kInterfaces = R"xml(
<node>
  <interface name="org.freedesktop.Secret.Service">
    <method name="OpenSession">
      <arg type="s" direction="in"/><arg type="v" direction="in"/>
      <arg type="v" direction="out"/><arg type="o" direction="out"/>
    </method>
    <method name="SearchItems">
      <arg type="a{ss}" direction="in"/><arg type="ao" direction="out"/><arg type="ao" direction="out"/>
    </method>
    <method name="Unlock">
      <arg type="ao" direction="in"/><arg type="ao" direction="out"/><arg type="o" direction="out"/>
    </method>
    <method name="GetSecrets">
      <arg type="ao" direction="in"/><arg type="o" direction="in"/><arg type="a{o(oayays)}" direction="out"/>
    </method>
    <method name="ReadAlias">
      <arg type="s" direction="in"/><arg type="o" direction="out"/>
    </method>
    <property name="Collections" type="ao" access="read"/>
  </interface>
  <interface name="org.freedesktop.Secret.Collection">
    <method name="CreateItem">
      <arg type="a{sv}" direction="in"/><arg type="(oayays)" direction="in"/><arg type="b" direction="in"/>
      <arg type="o" direction="out"/><arg type="o" direction="out"/>
    </method>
    <property name="Locked" type="b" access="read"/>
  </interface>
  <interface name="org.freedesktop.Secret.Prompt">
    <method name="Prompt"><arg type="s" direction="in"/></method>
    <method name="Dismiss"/>
    <signal name="Completed"><arg type="b"/><arg type="v"/></signal>
  </interface>
</node>)xml";

// Takes an `a{ss}` variant and leaves its ownership with the caller. The `&s` pointers borrow from
// the dictionary, and the assignment copies them, so the map outlives it. Of a key given twice,
// the last value stays.
std::map<std::string, std::string> Attributes(GVariant* dictionary) {
    std::map<std::string, std::string> attributes;
    GVariantIter iterator;
    g_variant_iter_init(&iterator, dictionary);
    const char* key = nullptr;
    const char* value = nullptr;
    while (g_variant_iter_next(&iterator, "{&s&s}", &key, &value)) attributes[key] = value;
    return attributes;
}

// Builds an `ay` variant with its own copy of the text and no terminating NUL. The result is
// floating, so the container it is put into takes ownership.
GVariant* Bytes(const std::string& text) {
    return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, text.data(), text.size(), 1);
}

// The path is derived from the position in `items`: index 0 gives ".../collection/login/i0". This
// holds only because items are appended or cleared together; erasing a single one would shift the
// paths of those after it.
std::string ItemPath(std::size_t index) {
    return fmt::format("{}/i{}", kCollectionPath, index);
}

/// A bus that lets everyone own and call everything, and starts no services. Its socket is in the folder that it is
/// given, which goes with it.
constexpr const char* kBusConfiguration = R"xml(<busconfig>
  <type>session</type>
  <listen>unix:dir={}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)xml";

// The unnamed stream is flushed and closed at the end of its statement, so the file is complete
// before its path reaches the bus daemon.
std::filesystem::path WriteBusConfiguration(const TempFolder& folder) {
    const std::filesystem::path file = folder / "bus.conf";
    std::ofstream(file) << fmt::format(kBusConfiguration, folder.Path().string());
    return file;
}

}  // namespace

// The local static starts the bus and its thread when the first object is made, and keeps them
// until the process exits. Later objects get the same `Service`.
SlowKeyStore::SlowKeyStore()
    : service([]() -> Service& {
          static Service shared;
          return shared;
      }()) {
    // The old value is copied, because the pointer from `getenv` may no longer hold after the
    // `setenv` below.
    if (const char* before = std::getenv(kBusVariable)) previousBus = before;
    setenv(kBusVariable, service.Address().c_str(), 1);
}

SlowKeyStore::~SlowKeyStore() {
    service.Reset();
    // A variable that was not set before is removed again rather than left empty, as the two mean
    // different things to a client looking for its bus.
    previousBus ? setenv(kBusVariable, previousBus->c_str(), 1) : unsetenv(kBusVariable);
}

void SlowKeyStore::Hold() {
    service.Hold();
}

void SlowKeyStore::Release(Answer answer) {
    service.Release(answer);
}

bool SlowKeyStore::AwaitHeldCall(std::chrono::seconds limit) {
    return service.AwaitHeldCall(limit);
}

int SlowKeyStore::HeldCalls() {
    return service.HeldCalls();
}

std::map<std::string, std::string> SlowKeyStore::Secrets() {
    return service.Secrets();
}

void SlowKeyStore::Forget() {
    service.Forget();
}

void SlowKeyStore::Leave() {
    service.Leave();
}

// `g_bus_get_sync` hands out the session bus connection that the process shares, and opens it if
// there is none yet. Comparing the bus identifiers therefore shows where that shared connection
// leads, whatever the environment variable says by now. Without a connection the answer is false.
bool SlowKeyStore::IsReached() const {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    const bool reached = bus && service.Guid() == g_dbus_connection_get_guid(bus);
    if (bus) g_object_unref(bus);
    return reached;
}

/// Asks the bus for the key store's name, or gives it back.
void CallBus(GDBusConnection* connection, const char* method, GVariant* parameters) {
    // The call blocks its thread for the reply but does not need the server's loop to run, so it
    // can be made before the loop starts and from the test's thread. The floating `parameters` are
    // consumed.
    GVariant* answer =
        g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    method, parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (!answer) throw std::runtime_error(fmt::format("the stand-in key store's bus refused {}", method));
    g_variant_unref(answer);
}

// The initialisers depend on the order in which the members are declared: the folder must exist
// before the configuration is written into it, and the daemon must run before its address can be
// read from its first line of output. The thread starts in the body, when the mutex and the
// condition it uses are constructed.
SlowKeyStore::Service::Service()
    : bus("/usr/bin/dbus-daemon",
          {"--nofork", "--print-address", "--config-file=" + WriteBusConfiguration(busFolder).string()}),
      address(bus.ReadLine().value_or("")) {
    context = g_main_context_new();
    loop = g_main_loop_new(context, false);
    server = std::thread([this] { Serve(); });
    std::unique_lock waiting(lock);
    // `Serve` sets `ready` whether or not it got a connection, so a failed start ends this wait
    // too.
    changed.wait(waiting, [this] { return ready; });
    if (!connection) throw std::runtime_error("the stand-in key store cannot reach its bus");
}

SlowKeyStore::Service::~Service() {
    // Waiting calls are answered while the connection is still open. Then the loop is stopped and
    // the thread joined, and only after that are the loop and its context released, since the
    // thread uses both to its end.
    Reset();
    g_main_loop_quit(loop);
    server.join();
    g_main_loop_unref(loop);
    g_main_context_unref(context);
}

void SlowKeyStore::Service::Reset() {
    // `Release` takes the lock itself and the mutex is not recursive, so this must come before the
    // lock below. The refusal is meant for the calls still waiting; the next lines restore the
    // normal answer.
    Release(Answer::Refuses);
    const std::scoped_lock locked(lock);
    answer = Answer::Keeps;
    items.clear();
    // The name is requested again only if `Leave` gave it up, and the flag is cleared in the same
    // step.
    if (std::exchange(left, false)) CallBus(connection, "RequestName", g_variant_new("(su)", kName, 0U));
    // A hold of the test before is not to end one of the next.
    for (GSource* source : std::exchange(patience, {})) {
        // Destroying a source takes it off the context, and does no harm if it has already fired.
        // The unref then drops the reference that `OnCall` kept in `patience`.
        g_source_destroy(source);
        g_source_unref(source);
    }
}

void SlowKeyStore::Service::Serve() {
    // GDBus delivers calls to the context that is the thread's default when an object is
    // registered. Pushing it first is what brings `OnCall` and `OnProperty` to this thread's loop.
    g_main_context_push_thread_default(context);
    // This is a connection of the store's own, separate from the shared one that a client in the
    // same process gets from `g_bus_get_sync`.
    GDBusConnection* opened = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterfaces, nullptr);
    static const GDBusInterfaceVTable vtable{OnCall, OnProperty, nullptr, {}};
    if (opened) {
        g_dbus_connection_register_object(opened, kServicePath, node->interfaces[0], &vtable, this, nullptr, nullptr);
        // The collection answers under its own path and under the default alias, so a client may
        // address either.
        for (const char* path : {kCollectionPath, kDefaultPath})
            g_dbus_connection_register_object(opened, path, node->interfaces[1], &vtable, this, nullptr, nullptr);
        g_dbus_connection_register_object(opened, kPromptPath, node->interfaces[2], &vtable, this, nullptr, nullptr);
        // The name is claimed after the objects are registered, so a client that finds the name
        // also finds them.
        CallBus(opened, "RequestName", g_variant_new("(su)", kName, 0U));
    }
    {
        // `connection` and `ready` are set together under the lock, so the waiting constructor
        // sees both or neither.
        const std::scoped_lock locked(lock);
        connection = opened;
        ready = true;
    }
    changed.notify_all();
    if (opened) g_main_loop_run(loop);
    if (opened) g_dbus_connection_close_sync(opened, nullptr, nullptr);
    if (opened) g_object_unref(opened);
    g_dbus_node_info_unref(node);
    g_main_context_pop_thread_default(context);
}

// Runs on the server's thread for each method call. The invocation stays open until something is
// returned on it, which is what allows a call to be parked and answered later, from another thread
// if need be.
void SlowKeyStore::Service::OnCall(GDBusConnection* /*connection*/, const char* /*sender*/, const char* /*path*/,
                                   const char* /*interface*/, const char* method, GVariant* parameters,
                                   GDBusMethodInvocation* invocation, void* self) {
    auto& store = *static_cast<Service*>(self);
    const std::scoped_lock locked(store.lock);
    // The extra reference keeps the arguments alive while the call waits; `Respond` drops it.
    const Call call{invocation, method, g_variant_ref(parameters)};
    if (store.holds) {
        store.held.push_back(call);
        store.changed.notify_all();
        // Each held call starts a timer of its own, but a timer that fires answers whatever is
        // waiting then. With calls at 0, 4 and 12 seconds, the first timer answers two of them at
        // 10, and the second answers the third at 14. So no call waits longer than its own timer,
        // though it may wait less.
        GSource* patience = g_timeout_source_new_seconds(kLongestHold);
        g_source_set_callback(patience, AnswerAtLast, self, nullptr);
        g_source_attach(patience, store.context);
        // The reference from creating the source is kept here rather than released, so that
        // `Reset` can cancel it.
        store.patience.push_back(patience);
    } else {
        store.Respond(call);
    }
}

int SlowKeyStore::Service::AnswerAtLast(void* self) {
    auto& store = *static_cast<Service*>(self);
    const std::scoped_lock locked(store.lock);
    // The list is emptied before the replies go out, so a later `Release` cannot answer the same
    // call twice. `holds` stays set, and calls that come afterwards wait again.
    for (const Call& call : std::exchange(store.held, {})) store.Respond(call);
    return G_SOURCE_REMOVE;
}

// Emits `Completed` with true, which means dismissed, so the client stops waiting for its item. It
// needs no lock: `connection` is set before the loop runs and not changed afterwards.
int SlowKeyStore::Service::DismissPrompt(void* self) {
    auto& store = *static_cast<Service*>(self);
    g_dbus_connection_emit_signal(store.connection, nullptr, kPromptPath, kPromptInterface, "Completed",
                                  g_variant_new("(bv)", true, g_variant_new_object_path(kNoPrompt)), nullptr);
    return G_SOURCE_REMOVE;
}

// Property reads are not subject to `Hold`; they are answered at once even while method calls
// wait.
GVariant* SlowKeyStore::Service::OnProperty(GDBusConnection* /*connection*/, const char* /*sender*/,
                                            const char* /*path*/, const char* /*interface*/, const char* property,
                                            GError** /*error*/, void* self) {
    auto& store = *static_cast<Service*>(self);
    if (std::string_view(property) == "Locked") {
        const std::scoped_lock locked(store.lock);
        return g_variant_new_boolean(store.IsLocked());
    }
    const char* collections[] = {kCollectionPath};
    return g_variant_new_objv(collections, 1);
}

// Answers the call once: a branch either returns an error on the invocation and leaves `out` null,
// or sets `out` for the end of the method. The order of the branches matters, since the special
// answers must be tested before the ordinary handling of the same method.
void SlowKeyStore::Service::Respond(const Call& call) {
    GVariant* in = call.parameters;
    const auto child = [in](std::size_t index) { return g_variant_get_child_value(in, index); };
    GVariant* out = nullptr;
    // The player answers the prompt.
    if (answer == Answer::LockedUntilAsked && call.method == "Unlock") unlocked = true;
    // Read after the line above may have unlocked the keyring, so the very `Unlock` call that
    // opens it already gets the reply of an open one.
    const bool staysLocked = IsLocked();
    if (answer == Answer::Vanishes) {
        // What the bus answers for a store that ended without answering.
        g_dbus_method_invocation_return_dbus_error(call.invocation, "org.freedesktop.DBus.Error.NoReply",
                                                   "the key store ended without answering");
    } else if (answer == Answer::Refuses || (staysLocked && call.method == "CreateItem")) {
        g_dbus_method_invocation_return_dbus_error(call.invocation, "org.freedesktop.DBus.Error.AccessDenied",
                                                   "the keyring stays locked");
    } else if (staysLocked && call.method == "GetSecrets") {
        g_dbus_method_invocation_return_dbus_error(call.invocation, "org.freedesktop.Secret.Error.IsLocked",
                                                   "the keyring is locked");
    } else if (staysLocked && call.method == "Unlock") {
        // The prompt was cancelled: nothing is unlocked.
        out = g_variant_new("(@ao@o)", g_variant_new_objv(nullptr, 0), g_variant_new_object_path(kNoPrompt));
    } else if (call.method == "OpenSession") {
        // `&s` borrows from the call's parameters, which stay valid until the last line of the
        // method.
        const char* algorithm = nullptr;
        g_variant_get_child(in, 0, "&s", &algorithm);
        if (std::string_view(algorithm) != "plain") {
            g_dbus_method_invocation_return_dbus_error(call.invocation, "org.freedesktop.DBus.Error.NotSupported",
                                                       "only plain");
        } else {
            out = g_variant_new("(vo)", g_variant_new_string(""), kSessionPath);
        }
    } else if (call.method == "SearchItems") {
        GVariant* attributes = child(0);
        out = Search(attributes, staysLocked);
        g_variant_unref(attributes);
    } else if (call.method == "Unlock") {
        GVariant* objects = child(0);
        // `@ao` takes its own reference to the list, so the one from `child` is dropped below.
        // Whatever objects were asked for are reported as unlocked, with no prompt.
        out = g_variant_new("(@ao@o)", objects, g_variant_new_object_path(kNoPrompt));
        g_variant_unref(objects);
    } else if (call.method == "GetSecrets") {
        GVariant *wanted = child(0), *session = child(1);
        out = Reveal(wanted, session);
        g_variant_unref(wanted);
        g_variant_unref(session);
    } else if (call.method == "ReadAlias") {
        // The alias asked for is not looked at; each one leads to the single collection.
        out = g_variant_new("(o)", kCollectionPath);
    } else if (answer == Answer::KeepsNothing && call.method == "CreateItem") {
        // No item path but a prompt path tells the client to call `Prompt` and wait for
        // `Completed`. Nothing is added to `items`.
        out = g_variant_new("(oo)", kNoPrompt, kPromptPath);
    } else if (call.method == "Prompt" || call.method == "Dismiss") {
        out = g_variant_new("()");
        // The player dismisses the prompt, once it has been shown.
        GSource* dismissed = g_idle_source_new();
        g_source_set_callback(dismissed, DismissPrompt, this, nullptr);
        // Attaching the source to the server's context makes the signal go out from the loop's
        // thread, even when `Release` runs this method on the test's thread. The context holds its
        // own reference, hence the unref.
        g_source_attach(dismissed, context);
        g_source_unref(dismissed);
    } else if (call.method == "CreateItem") {
        GVariant *properties = child(0), *secret = child(1);
        out = Keep(properties, secret);
        g_variant_unref(properties);
        g_variant_unref(secret);
    }
    if (out) g_dbus_method_invocation_return_value(call.invocation, out);
    // Balances the reference taken in `OnCall`. It comes last because `in` and the strings
    // borrowed from it point into these parameters.
    g_variant_unref(call.parameters);
}

// The reply has two lists, unlocked items first and locked ones second, and the matches go into
// one of them according to `asLocked`.
GVariant* SlowKeyStore::Service::Search(GVariant* attributes, bool asLocked) {
    auto wanted = Attributes(attributes);
    // A keyring that is locked matches its items on their own attributes only, and not on the schema's name, which
    // it does not keep among them: a search that names the schema finds nothing there.
    if (asLocked && wanted.erase(kSchemaAttribute)) return g_variant_new("(aoao)", nullptr, nullptr);
    GVariantBuilder found;
    g_variant_builder_init(&found, G_VARIANT_TYPE("ao"));
    for (std::size_t index = 0; index < items.size(); ++index) {
        // An item matches when it has each wanted attribute with the same value; further
        // attributes of its own do not matter. An item with name=a and user=b is found by name=a,
        // but not by name=a with host=c. An empty search finds each item.
        bool matches = true;
        for (const auto& [key, value] : wanted) {
            const auto present = items[index].attributes.find(key);
            matches = matches && present != items[index].attributes.end() && present->second == value;
        }
        if (matches) g_variant_builder_add(&found, "o", ItemPath(index).c_str());
    }
    GVariantBuilder none;
    g_variant_builder_init(&none, G_VARIANT_TYPE("ao"));
    return asLocked ? g_variant_new("(aoao)", &none, &found) : g_variant_new("(aoao)", &found, &none);
}

GVariant* SlowKeyStore::Service::Keep(GVariant* properties, GVariant* secret) {
    Item item;
    // The lookup gives null when the property is absent or of another type; the item is then kept
    // without attributes.
    if (GVariant* attributes =
            g_variant_lookup_value(properties, "org.freedesktop.Secret.Item.Attributes", G_VARIANT_TYPE("a{ss}"))) {
        item.attributes = Attributes(attributes);
        g_variant_unref(attributes);
    }
    // A secret is the tuple of session, parameters, value and content type, so child 2 is the
    // value.
    GVariant* value = g_variant_get_child_value(secret, 2);
    gsize size = 0;
    const auto* bytes = static_cast<const char*>(g_variant_get_fixed_array(value, &size, 1));
    // The bytes belong to `value` and have no terminating NUL, so they are copied by length before
    // `value` is released.
    item.secret.assign(bytes, size);
    g_variant_unref(value);
    items.push_back(std::move(item));
    return g_variant_new("(oo)", ItemPath(items.size() - 1).c_str(), kNoPrompt);
}

GVariant* SlowKeyStore::Service::Reveal(GVariant* wanted, GVariant* session) {
    GVariantBuilder secrets;
    g_variant_builder_init(&secrets, G_VARIANT_TYPE("a{o(oayays)}"));
    // Going through the items rather than the requested paths leaves unknown paths out of the
    // reply, and lists an item once even if its path was asked for twice.
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::string path = ItemPath(index);
        bool asked = false;
        for (std::size_t child = 0; child < g_variant_n_children(wanted); ++child) {
            const char* one = nullptr;
            g_variant_get_child(wanted, child, "&o", &one);
            asked = asked || path == one;
        }
        if (asked)
            g_variant_builder_add(&secrets, "{o(o@ay@ays)}", path.c_str(), g_variant_get_string(session, nullptr),
                                  Bytes(""), Bytes(items[index].secret), "text/plain");
    }
    return g_variant_new("(a{o(oayays)})", &secrets);
}

void SlowKeyStore::Service::Hold() {
    const std::scoped_lock locked(lock);
    holds = true;
}

// The new answer is in place before the waiting calls are served, and the lock is held throughout,
// so no new call slips in between. They are answered in order of arrival: under
// `LockedUntilAsked`, a held search followed by a held unlock finds the keyring locked, and then
// opens it. Each release starts that keyring locked again.
void SlowKeyStore::Service::Release(Answer newAnswer) {
    const std::scoped_lock locked(lock);
    holds = false;
    answer = newAnswer;
    unlocked = false;
    for (const Call& call : std::exchange(held, {})) Respond(call);
}

bool SlowKeyStore::Service::AwaitHeldCall(std::chrono::seconds limit) {
    std::unique_lock waiting(lock);
    // The condition is tested before waiting, so a call that was held earlier returns true at
    // once.
    return changed.wait_for(waiting, limit, [this] { return !held.empty(); });
}

int SlowKeyStore::Service::HeldCalls() {
    const std::scoped_lock locked(lock);
    return static_cast<int>(held.size());
}

std::map<std::string, std::string> SlowKeyStore::Service::Secrets() {
    const std::scoped_lock locked(lock);
    std::map<std::string, std::string> secrets;
    for (const Item& item : items) {
        const auto name = item.attributes.find("name");
        // Items without a "name" attribute share the empty key, and of several with the same name
        // the one kept last is shown.
        secrets[name == item.attributes.end() ? "" : name->second] = item.secret;
    }
    return secrets;
}

void SlowKeyStore::Service::Forget() {
    const std::scoped_lock locked(lock);
    items.clear();
}

void SlowKeyStore::Service::Leave() {
    // Only the name is given up; the connection and its objects stay, which lets `Reset` claim the
    // name again. A refusal throws here, before `left` is set.
    CallBus(connection, "ReleaseName", g_variant_new("(s)", kName));
    const std::scoped_lock locked(lock);
    left = true;
}

}  // namespace tavrelle

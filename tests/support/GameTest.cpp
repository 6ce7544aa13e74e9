/*
 * Plays the client through a driver, with a listener between it and the test's server. Requests
 * arrive in Answer on the server's thread, where they are noted and answered from a fake or from
 * the backend; the traffic mutex guards both the notes and the fakes. Hooks set up by Start gather
 * tips, sounds and log lines, and let the backend's clock follow the client's. Start or Play has
 * to come before calls that use the driver.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "account/users/UserModel.h"
#include "core/data/JsonValue.h"
#include "core/net/BaseController.h"
#include "platform/android/standins/AdvertNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/Random.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/web/Web.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/text/TextInput.h"
#include "platform/widgets/tree/Component.h"
#include "server/frame/Call.h"
#include "ui/dialogs/TipView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

GameTest::GameTest() {
    http.emplace(*backend, 0, [this](const server::Server::Request& request) { return Answer(request); });
    options.server = http->Url();
    options.headless = true;
    options.dataDir = dataFolder.Path();
}

GameTest::~GameTest() {
    Stop();
    EXPECT_THAT(log, testing::IsEmpty()) << "The client logged these lines.";
}

void GameTest::Start(const Action& prepare) {
    Stop();
    driver.emplace(options, [&] {
        Random::Seed(108);
        // A restarted client picks up the time that the test has reached, not the time at which
        // tests begin.
        Time::SetWallClock(backend.now);
        // The clock stands still while a request is open, and so does the request's time limit.
        Web::SetLimitsOnGameClock(true);
        Observe();
        Call(prepare);
    });
    UIManager::OnPopTip([this](const std::string& tip) {
        if (!tip.empty()) tips.push_back(tip);
        TipView::ShowView(tip);
    });
}

void GameTest::Play() {
    Start();
    Tap("LoginTap/okGButton");
    Tap("LoginTap/quikLogin");
    WaitFor("Menu");
    driver->Settle();
    // Drops what the login caused, so that a test sees only its own requests and sounds.
    TakeRequests();
    TakeSounds();
}

void GameTest::LogOut() {
    if (!Sees("logoutBtn")) Tap("Menu/setBtn");
    Tap("logoutBtn");
    ConfirmBubble();
    if (Sees(ComName::Confirm)) Tap("confirmBtn");
}

void GameTest::LogOutAndBackIn() {
    // A copy, since the name and password are needed after the logout.
    const User account = *GameModel::Get<UserModel>().current;
    LogOut();
    for (const auto& [input, text] :
         {std::pair{"LoginTap/accountInput", account.account}, {"LoginTap/passInput", account.password}}) {
        dynamic_cast<TextInput&>(driver->Get(input)).SetText("");
        driver->Type(input, text);
    }
    Tap("LoginTap/loginBtn");
    WaitFor("Menu");
    driver->Settle();
}

void GameTest::ConfirmBubble() {
    Tap(ComName::SingleConfirm);
    Wait(0.1F);
    driver->Settle();
}

void GameTest::WatchAdvert(bool toTheEnd) {
    constexpr int kReady = 1, kLongestWaitFrames = 40 * 60;
    // Gives up after 2400 frames; the tap then goes ahead whether or not the video is ready.
    for (int frame = 0; frame < kLongestWaitFrames && Page(ComName::ADConfirm, "viewCtr") != kReady; ++frame)
        driver->Frame();
    Tap(ComName::ADConfirm);
    WaitFor("StandInAdvert");
    if (toTheEnd) Wait(AdvertNetwork::kVideoSeconds + 0.5F);
    Tap("StandInAdvert/closeBtn");
    // Waits before the first look, because Loading may come up only a moment after the tap.
    do {
        Wait(0.1F);
    } while (UIManager::IsShowing(ComName::Loading));
}

void GameTest::WaitFor(std::string_view path, float seconds) {
    for (float waited = 0; waited < seconds && !Sees(path); waited += Driver::kFrame) driver->Frame();
    driver->Get(path);
}

const TextLayout& GameTest::Laid(std::string_view path) const {
    const auto* field = dynamic_cast<const TextField*>(&driver->Get(path));
    if (!field) throw DriverError(fmt::format("{} is no text", path));
    return field->Layout();
}

int GameTest::Page(std::string_view path, std::string_view controller) const {
    // A path that is no component throws std::bad_cast here; a missing controller gets the error
    // below, which names both.
    const Controller* found = dynamic_cast<Component&>(driver->Get(path)).GetController(controller);
    if (!found) throw DriverError(fmt::format("{} has no controller {}", path, controller));
    return found->SelectedIndex();
}

void GameTest::Look(const std::string& name, float settleSeconds) {
    Wait(settleSeconds);
    const char* folder = std::getenv("TAVRELLE_SHOTS");
    if (folder) return driver->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    driver->GetEngine().DrawIfChanged();
}

void GameTest::PassTime(Milliseconds time) {
    Web::WaitForReplies();
    // Both clocks must move together: the update hook copies the client's time to the backend, so
    // a change to the backend's alone would be overwritten on the next update.
    Time::SetWallClock(backend.now += time);
}

void GameTest::Edit(const server::Routes::GameHandler& edit) {
    driver->Settle();
    // The change records are wrapped like a successful reply, so the client takes them in as it
    // would the server's own.
    BaseController::Broadcast(JsonValue{{"code", 200}, {"data", backend->Edit(Model().GetPlayerId(), edit)}}.dump());
}

void GameTest::SetItem(int sysId, int num) {
    Edit([=](server::GameCall& call) { TestServer::SetItem(call.player, sysId, num); });
}

void GameTest::SetHeroes(const std::vector<Hero>& heroes) {
    // One edit covers the whole list, so the client gets a single push; heroes not listed stay as
    // they are.
    Edit([&](server::GameCall& call) {
        for (const Hero& hero : heroes) TestServer::SetHero(call.player, hero);
    });
}

void GameTest::FakeReply(const std::string& path, std::string body, int httpStatus, std::string contentType) {
    const std::scoped_lock lock(traffic);
    fakeReplies[path] = {httpStatus, std::move(body), std::move(contentType)};
}

GameTest::Texts GameTest::TakeRequests(std::string_view prefix) {
    // Has to come before the lock: Answer needs the same mutex to finish a request, so waiting
    // while holding it could deadlock.
    if (driver && driver->holdsClockForRequests) Web::WaitForReplies();
    const std::scoped_lock lock(traffic);
    Texts taken = std::exchange(requests, {});
    // Requests that do not match are dropped too, not kept for a later call.
    std::erase_if(taken, [prefix](const std::string& request) { return !request.starts_with(prefix); });
    return taken;
}

server::Server::Reply GameTest::Answer(const server::Server::Request& request) {
    // The lock lasts through the backend call, so requests are handled one at a time, and a tamper
    // that called FakeReply or TakeRequests would block on it. Faked replies skip tamper.
    const std::scoped_lock lock(traffic);
    requests.push_back(request.body.empty() ? request.path : request.path + " " + request.body);
    // Looking up a path without a fake adds an empty entry, which counts as no fake.
    if (const auto fake = fakeReplies[request.path]; !fake.body.empty()) return fake;
    auto reply = backend->Handle(request);
    if (tamper) tamper(request, reply);
    return reply;
}

void GameTest::Observe() {
    Log::Written().Add([this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) log.emplace_back(line);
    });
    Mixer::Played().Add([this](const AudioClip& clip, float) {
        if (clip.name != "click") sounds.push_back(clip.name);
    });
    Engine::Current().onUpdate.Add([this] { backend.now = Time::UnixMilliseconds(); });
}

}  // namespace tavrelle

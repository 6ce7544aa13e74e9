#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/Options.h"
#include "core/data/Milliseconds.h"
#include "core/models/GameModel.h"
#include "driver/Driver.h"
#include "game/RoleModel.h"
#include "game/rules/role/Hero.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/text/TextLayout.h"
#include "server/HttpServer.h"
#include "server/Server.h"
#include "server/frame/Routes.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace tavrelle {

/// Tests through the front door: the real client, played by the driver, against the real server over HTTP.
/// A line in the log fails the test, unless the test takes it with `TakeLog`.
class GameTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    GameTest();
    ~GameTest() override;

    /// Starts the client, or starts it again on the same data, up to its login screen.
    void Start(const Action& prepare = {});
    /// Starts the client, consents, and plays as a visitor up to the menu.
    void Play();
    /// From the menu or its settings: logs out there, confirming what a visitor is asked.
    void LogOut();
    /// From the menu: logs out in the settings, and logs the same player in again by the account's name and password.
    void LogOutAndBackIn();
    /// Ends the client. Its data stays.
    void Stop() { driver.reset(); }

    void Tap(std::string_view path) { driver->Tap(path); }
    /// Taps the confirm bubble and waits for its action and its reply.
    void ConfirmBubble();
    /// With the advert popup open: waits for its video, watches it to the end (or closes it at once), and waits for
    /// the claim that follows.
    void WatchAdvert(bool toTheEnd = true);
    void Wait(float seconds) { driver->Wait(seconds); }
    /// Runs frames until the object is visible; fails after that many seconds of the game's time.
    void WaitFor(std::string_view path, float seconds = 10);
    bool Sees(std::string_view path) const { return driver->Sees(path); }
    std::string Text(std::string_view path) const { return driver->Text(path); }
    /// How a text field's text is broken into lines and placed.
    const TextLayout& Laid(std::string_view path) const;
    int Page(std::string_view path, std::string_view controller) const;
    /// Lets the screen come to rest and draws it; `./dev shots` saves the picture under this name.
    void Look(const std::string& name, float settleSeconds = 0.4F);
    /// Moves the wall clocks of client and server on, without running the frames in between.
    void PassTime(Milliseconds time);

    /// Changes the player on the server, and pushes the change to the client without any notice.
    void Edit(const server::Routes::GameHandler& edit);
    void SetItem(int sysId, int num);
    void SetHeroes(const std::vector<Hero>& heroes);
    static RoleModel& Model() { return GameModel::Get<RoleModel>(); }
    static int Held(int sysId) { return Model().GetItemNum(sysId); }

    /// From now on the server answers that path with this text; an empty one ends the pretence.
    void FakeReply(const std::string& path, std::string body, int httpStatus = 200,
                   std::string contentType = "application/json;charset=utf-8");

    // Each of these gives what has happened since it was last called.
    /// Toasts, with their markup.
    Texts TakeTips() { return std::exchange(tips, {}); }
    /// Sounds other than the click.
    Texts TakeSounds() { return std::exchange(sounds, {}); }
    Texts TakeLog() { return std::exchange(log, {}); }
    /// "path body" of the requests whose path begins with `prefix`.
    Texts TakeRequests(std::string_view prefix = "/");

    Options options;
    TestServer backend;
    TempFolder dataFolder;
    /// Stands between the server's reply and the client; it runs on the server's thread.
    std::function<void(const server::Server::Request&, server::Server::Reply&)> tamper;

private:
    server::Server::Reply Answer(const server::Server::Request& request);
    void Observe();

    std::mutex traffic;
    Texts requests;
    std::map<std::string, server::Server::Reply> fakeReplies;
    Texts tips, sounds, log;

protected:
    // Last, so that the client goes first and then the listener, before anything that they use.
    std::optional<server::HttpServer> http;
    std::optional<Driver> driver;
};

}  // namespace tavrelle

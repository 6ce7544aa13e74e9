#pragma once

namespace tavrelle {

/// Start-up and logout: the one place that knows every floor.
class AppHotfix {
public:
    /// Fills the calls that go up through the floors, among them the start-up itself.
    static void FillSlots();
    /// Runs once the asset catalogue is there.
    static void Main();
    /// Starts the channel and opens the login screen.
    static void Init();
    static void Logout();

private:
    static void ConfigureEngine();
    static void AddModels();
    static void HookServerCalls();
};

}  // namespace tavrelle

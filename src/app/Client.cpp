/*
 * Builds the engine and places one persistent App node in its scene, fed with the settings read
 * from the assets. The editor flag, server override and slots are set before that node exists, so
 * App finds them in place.
 */
#include "app/Client.h"

#include <stdexcept>

#include "app/AppHotfix.h"
#include "core/application/App.h"
#include "core/application/AppSettings.h"
#include "core/application/EditorExtension.h"
#include "core/data/JsonValue.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/system/Device.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

/// What a build carries in its scene: read before the catalogue is.
JsonValue BuildSettings(const Options& options) {
    const auto asset = Resources::Load<TextAsset>("settings/buildsettings");
    if (!asset) throw std::runtime_error("no assets in " + options.assetDir.string());
    // A channel given in the options, say TapTap, replaces both IDs in the parsed settings; an
    // empty one leaves both as the build has them.
    JsonValue settings = JsonValue::parse(asset->text);
    // Every channel is also a publishing channel of the same name.
    if (!options.channel.empty()) settings["channelID"] = settings["publishChannelID"] = options.channel;
    return settings;
}

}  // namespace

// The engine is made in the initialiser list because the body already loads resources and creates
// a node.
Client::Client(const Options& options)
    : engine({App::AppName, options.assetDir, options.dataDir, options.headless, options.windowSize,
              options.keyStoreWhenHeadless}) {
    EditorExtension::isEditor() = options.authoring;
    AppSettings::OverrideServer(options.server);
    AppHotfix::FillSlots();
    const auto node = Node::Create("App");
    node->persistent = true;
    node->AddBehaviour<App>(BuildSettings(options));
    if (options.smoke) {
        // Checked after each presented frame, so the run ends only once a frame has gone out with
        // the login screen showing.
        engine.onPresented.Add([] {
            if (UIManager::IsShowing(ComName::LoginTap)) Device::Quit();
        });
    }
}

void Client::CheckStartUp() const {
    if (const auto& failure = App::Instance().Failure()) throw std::runtime_error(*failure);
}

}  // namespace tavrelle

/*
 * Turns the command line into an Options value, in which arguments that are not given keep their
 * defaults.
 */
#include "app/Options.h"

#include <cstdlib>
#include <vector>

#include <CLI/CLI.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/application/Channels.h"

namespace tavrelle {

Options Options::Parse(int argc, char** argv) {
    // The accepted channel names are taken from the ChannelID enumerators, so a new enumerator is
    // accepted without a change here.
    std::vector<std::string> channels;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ChannelID>>(
        [&](auto channel) { channels.emplace_back(channel.name); });

    // The default folder is set before parsing, so --data-dir can replace it.
    Options options{.dataDir = DefaultDataFolder("tavrelle")};
    CLI::App arguments("Tavrelle, a Water Margin card-collecting idle game.");
    arguments.add_option("--server", options.server, "The address of the game server and the user centre");
    arguments.add_option("--data-dir", options.dataDir, "Where preferences and accounts are kept");
    arguments.add_option("--channel", options.channel, "The channel to run as")->check(CLI::IsMember(channels));
    arguments.add_flag("--authoring", options.authoring, "Log to standard error and leave out the channels' SDKs");
    arguments.add_flag("--smoke", options.smoke, "Exit once the login screen has been drawn");
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 raises help requests as parse errors too: exit() prints the text and returns 0 for
        // help, nonzero for a bad argument.
        std::exit(arguments.exit(error));
    }
    return options;
}

}  // namespace tavrelle

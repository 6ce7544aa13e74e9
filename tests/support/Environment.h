#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrelle {

/// Sets or clears variables of this process's environment, which the programs that it starts inherit, for a while.
class Environment {
public:
    using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

    explicit Environment(const Changes& changes) {
        for (const auto& [name, value] : changes) {
            const char* before = std::getenv(name.c_str());
            saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            Set(name, value);
        }
    }
    Environment(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : saved) Set(name, value);
    }

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    Changes saved;
};

}  // namespace tavrelle

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DictionaryExtension.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// Engine objects by name, on a node. It reads `Values` once, at the first lookup.
class SerializeDictionary final : public Behaviour {
public:
    struct StructObject {
        /// Empty for the object's own name.
        std::string Key;
        std::shared_ptr<Object> Value;
    };

    void InitDict() {
        if (dict) return;
        dict.emplace();
        for (const auto& [key, value] : Values) {
            if (value) (*dict)[key.empty() ? value->name : key] = value;
        }
    }

    std::shared_ptr<Object> GetValue(const std::string& key) {
        InitDict();
        return DictionaryExtension::GetValue(*dict, key);
    }

    template <class T>
    std::shared_ptr<T> Get(const std::string& key) {
        return std::dynamic_pointer_cast<T>(GetValue(key));
    }

    std::shared_ptr<Behaviour> Copy() const override { return std::make_shared<SerializeDictionary>(*this); }

    std::vector<StructObject> Values;

private:
    std::optional<std::map<std::string, std::shared_ptr<Object>>> dict;
};

}  // namespace tavrelle

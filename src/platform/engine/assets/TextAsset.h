#pragma once

#include <string>
#include <utility>

#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// The bytes of a text or data file.
class TextAsset final : public Object {
public:
    explicit TextAsset(std::string text) : text(std::move(text)) {}

    const std::string text;
};

}  // namespace tavrelle

/*
 * Turns one line of JSON into one call on the driver, and the result into one line of JSON. Run
 * picks the call by the "do" field, Describe lists a widget for a dump, and RunCommand turns
 * whatever std::exception they throw into an answer with "ok" false.
 */
#include "driver/Commands.h"

#include <exception>

#include "core/data/JsonValue.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

namespace {

// Position and size are rounded separately, so a left edge of 10.4 and a width of 20.4 become 10
// and 20. A widget that has no text gets an empty string, just as an empty one does.
JsonValue Describe(const std::string& path, const Widget& widget) {
    const Rect bounds = widget.BoundsInRoot();
    const glm::ivec4 rect(glm::round(glm::vec4(bounds.position, bounds.size)));
    JsonValue pages = JsonValue::object();
    if (const auto* component = dynamic_cast<const Component*>(&widget)) {
        for (const auto& controller : component->Controllers()) pages[controller->name] = controller->SelectedIndex();
    }
    return {{"path", path},
            {"rect", {rect.x, rect.y, rect.z, rect.w}},
            {"text", Driver::TextOf(widget).value_or("")},
            {"pages", pages}};
}

JsonValue Run(Driver& driver, const JsonValue& command) {
    // A missing key or a value of the wrong type throws here, and so ends up as an error answer.
    // The distances of a drag are the exception: each is 0 if left out.
    const auto text = [&](const char* key) { return command.at(key).get<std::string>(); };
    const auto number = [&](const char* key) { return command.at(key).get<float>(); };
    const std::string what = text("do");
    JsonValue answer{{"ok", true}};
    if (what == "wait") {
        driver.Wait(number("seconds"));
    } else if (what == "tap") {
        driver.Tap(text("path"));
    } else if (what == "touch") {
        driver.Touch({number("x"), number("y")});
    } else if (what == "drag") {
        driver.Drag(text("path"), {command.value("dx", 0.F), command.value("dy", 0.F)});
    } else if (what == "type") {
        driver.Type(text("path"), text("text"));
    } else if (what == "dump") {
        // This refers to a value inside the answer, so no other key may be added to the answer
        // while the list is being filled.
        JsonValue& objects = answer["objects"] = JsonValue::array();
        for (const auto& [path, widget] : driver.VisibleObjects()) objects.push_back(Describe(path, *widget));
    } else if (what == "shot") {
        driver.SaveScreenshot(text("file"));
    } else {
        throw DriverError("unknown command " + what);
    }
    return answer;
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    try {
        return JsonDataExtension::Write(Run(driver, JsonValue::parse(line)));
    } catch (const std::exception& error) {
        // A failed command does not end the session: the caller still gets one line and can send
        // the next command.
        return JsonDataExtension::Write({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace tavrelle

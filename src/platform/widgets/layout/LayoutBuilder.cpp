#include "platform/widgets/layout/LayoutBuilder.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/tween/Ease.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Label.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/layout/Package.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/pictures/Box.h"
#include "platform/widgets/pictures/GraphHolder.h"
#include "platform/widgets/pictures/IconLoader.h"
#include "platform/widgets/pictures/Image.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/text/TextInput.h"
#include "platform/widgets/tree/Group.h"

namespace tavrelle {

namespace {

/// The packer stamps each element with its file and line under this name.
constexpr const char* kOrigin = "_at";

template <class T>
std::shared_ptr<Widget> Make() {
    return std::make_shared<T>();
}

constexpr std::array<std::pair<std::string_view, std::shared_ptr<Widget> (*)()>, 12> kWidgets{{
    {"text", Make<TextField>},
    {"box", Make<Box>},
    {"image", Make<Image>},
    {"group", Make<Group>},
    {"component", Make<Component>},
    {"button", Make<Button>},
    {"label", Make<Label>},
    {"list", Make<List>},
    {"input", Make<TextInput>},
    {"progress", Make<ProgressBar>},
    {"loader", Make<IconLoader>},
    {"holder", Make<GraphHolder>},
}};

/// What an attribute goes back to, on pages that do not set it, when the element does not say.
constexpr std::array<std::pair<std::string_view, const char*>, 5> kDefaults{{
    {"alpha", "1"},
    {"scale", "1"},
    {"rotation", "0"},
    {"visible", "true"},
    {"touchable", "true"},
}};

[[noreturn]] void Refuse(std::string_view what, std::string_view name) {
    throw std::invalid_argument(fmt::format("{} \"{}\"", what, name));
}

/// Runs one step of building, and blames what goes wrong on `element`.
template <class Step>
auto At(pugi::xml_node element, Step step) {
    try {
        return step();
    } catch (const std::invalid_argument& mistake) {
        throw LayoutError(fmt::format("{}: {}", element.attribute(kOrigin).value(), mistake.what()));
    }
}

template <class T>
T& As(Widget& widget, std::string_view needer) {
    auto* converted = dynamic_cast<T*>(&widget);
    if (!converted) Refuse("this element cannot have", needer);
    return *converted;
}

std::shared_ptr<Widget> Create(pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind == "use") return Package::CreateComponent(element.attribute("component").value());
    const auto found = std::ranges::find(kWidgets, kind, [](const auto& entry) { return entry.first; });
    if (found == kWidgets.end()) Refuse("unknown element", kind);
    return found->second();
}

void Set(Widget& widget, std::string_view key, std::string_view value) {
    if (!widget.SetAttribute(key, Attribute(value))) Refuse("unknown attribute", key);
}

void AllowOnly(pugi::xml_node element, std::initializer_list<std::string_view> keys) {
    for (const auto attribute : element.attributes()) {
        const std::string_view key = attribute.name();
        if (key != kOrigin && std::ranges::find(keys, key) == keys.end()) Refuse("unknown attribute", key);
    }
}

/// A descendant by its names joined with "/".
Widget& Descendant(Widget& from, std::string_view path) {
    Widget* found = &from;
    for (const Attribute& name : Attribute(path).Split('/')) {
        found = As<Component>(*found, "children").GetChild(name.Text());
        if (!found) Refuse("no child", path);
    }
    return *found;
}

bool IsGeometry(pugi::xml_attribute attribute) {
    const std::string_view key = attribute.name();
    return key == "rect" || key == "size";
}

}  // namespace

bool LayoutBuilder::Pages::IsSelected() const {
    return std::ranges::find(indices, controller->SelectedIndex()) != indices.end();
}

std::shared_ptr<Component> LayoutBuilder::Build(pugi::xml_node layout) {
    return At(layout, [&] {
        const auto component = As<Component>(*Create(layout), "a layout of its own").Shared<Component>();
        LayoutBuilder builder(*component);
        builder.Fill(*component, layout);
        for (const auto& [element, step] : builder.later) At(element, step);
        return component;
    });
}

void LayoutBuilder::Fill(Widget& widget, pugi::xml_node element) {
    // The size comes before the children, which are anchored to it; a caption needs its child to be there.
    for (const auto attribute : element.attributes()) {
        if (IsGeometry(attribute)) SetAttribute(widget, attribute);
    }
    for (const auto part : element.children()) At(part, [&] { AddPart(widget, part); });
    for (const auto attribute : element.attributes()) {
        const bool namesSource =
            attribute.name() == std::string_view("component") && element.name() == std::string_view("use");
        if (!IsGeometry(attribute) && !namesSource) SetAttribute(widget, attribute);
    }
    if (element.child("when")) FollowPages(widget, element);
}

void LayoutBuilder::AddPart(Widget& widget, pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind == "controller") {
        AllowOnly(element, {"name", "pages"});
        std::vector<std::string> pages;
        for (const Attribute& page : Attribute(element.attribute("pages").value()).Split())
            pages.push_back(page.Text());
        root.AddController(element.attribute("name").value(), std::move(pages));
    } else if (kind == "transition") {
        later.emplace_back(element, [this, element] { AddTransition(element); });
    } else if (kind == "set") {
        Fill(Descendant(widget, element.attribute("child").value()), element);
    } else if (kind != "when") {
        const auto child = Create(element);
        // Added first, so that the members of a group can name each other.
        As<Component>(widget, "children").AddChild(child);
        Fill(*child, element);
    }
}

void LayoutBuilder::SetAttribute(Widget& widget, pugi::xml_attribute attribute) {
    const std::string_view key = attribute.name(), value = attribute.value();
    if (key == kOrigin || key == "child") return;
    if (key == "show") {
        const Pages pages = ReadPages(Attribute(value));
        const auto follow = [&widget, pages] { widget.SetOnPage(pages.IsSelected()); };
        pages.controller->onChanged.Add(follow);
        follow();
    } else if (key == "tab") {
        const Pages pages = ReadPages(Attribute(value));
        As<Button>(widget, key).LinkToPage(*pages.controller, pages.indices.front());
    } else if (key == "item") {
        if (!Package::HasComponent(value)) Refuse("no component", value);
        As<List>(widget, key).SetCellFactory([address = std::string(value)] {
            return Package::CreateComponent(address);
        });
    } else if (key == "showWhenEmpty") {
        List& list = As<List>(Descendant(root, value), "items");
        list.onNumItemsChanged.Add([&widget, &list] { widget.SetOnPage(list.NumItems() == 0); });
    } else {
        Set(widget, key, value);
    }
}

void LayoutBuilder::FollowPages(Widget& widget, pugi::xml_node element) {
    /// One attribute with its value on certain pages, and on all others.
    struct Variation {
        std::vector<std::pair<Pages, std::string>> cases;
        std::string otherwise;
    };
    const auto variations = std::make_shared<std::map<std::string, Variation>>();
    std::set<Controller*> controllers;
    for (const auto when : element.children("when")) {
        At(when, [&] {
            const Pages pages = ReadPages(Attribute(when.attribute("on").value()));
            controllers.insert(pages.controller);
            for (const auto attribute : when.attributes()) {
                const std::string_view key = attribute.name();
                if (key == kOrigin || key == "on") continue;
                Set(widget, key, attribute.value());
                (*variations)[attribute.name()].cases.emplace_back(pages, attribute.value());
            }
        });
    }
    for (auto& [key, variation] : *variations) {
        const auto fallback = std::ranges::find(kDefaults, key, [](const auto& entry) { return entry.first; });
        const auto own = element.attribute(key.c_str());
        if (!own && fallback == kDefaults.end()) Refuse("the element needs a value for the other pages of", key);
        variation.otherwise = own ? own.value() : fallback->second;
    }
    const auto follow = [&widget, variations] {
        for (const auto& [key, variation] : *variations) {
            const auto chosen = std::find_if(variation.cases.rbegin(), variation.cases.rend(),
                                             [](const auto& entry) { return entry.first.IsSelected(); });
            Set(widget, key, chosen == variation.cases.rend() ? variation.otherwise : chosen->second);
        }
    };
    for (Controller* controller : controllers) controller->onChanged.Add(follow);
    follow();
}

void LayoutBuilder::AddTransition(pugi::xml_node element) {
    AllowOnly(element, {"name", "autoPlay", "times"});
    Transition& transition = root.AddTransition(element.attribute("name").value());
    transition.autoPlay = Attribute(element.attribute("autoPlay").as_string("false")).Bool();
    const std::string_view times = element.attribute("times").as_string("1");
    transition.times = times == "forever" ? Transition::kForever : Attribute(times).Int();
    for (const auto step : element.children()) transition.AddStep(At(step, [&] { return ReadStep(step); }));
}

Transition::Step LayoutBuilder::ReadStep(pugi::xml_node element) const {
    const auto read = [&](const char* key, const char* fallback) {
        return Attribute(element.attribute(key).as_string(fallback));
    };
    Transition::Step step{.start = read("at", "0").Float(), .label = read("label", "").Text()};
    if (element.name() == std::string_view("mark")) {
        AllowOnly(element, {"at", "label"});
        return step;
    }
    AllowOnly(element, {"at", "label", "target", "duration", "from", "to", "ease"});
    step.property = Attribute(element.name()).Choice<Property>();
    step.target = element.attribute("target") ? &Descendant(root, element.attribute("target").value()) : &root;
    step.duration = read("duration", "0").Float();
    step.from = read("from", "0").Point();
    step.to = read("to", "0").Point();
    step.ease = read("ease", "outQuad").Choice<Ease>();
    return step;
}

LayoutBuilder::Pages LayoutBuilder::ReadPages(Attribute value) const {
    const auto parts = value.Split(':');
    Pages pages{root.GetController(parts.front().Text())};
    if (!pages.controller) Refuse("no controller", parts.front().Text());
    for (const Attribute& page : parts.back().Split()) pages.indices.push_back(pages.controller->IndexOf(page.Text()));
    return pages;
}

}  // namespace tavrelle

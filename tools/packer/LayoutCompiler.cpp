/*
 * Turns the XML layouts below ui into one description per package. The constructor of Compiler
 * loads the theme and indexes art, parts and layouts by name. Compile copies each layout into a
 * package document, in which Expand works down from the root, resolves styles, theme values, names
 * and includes, and notes the pictures it meets in the shared compiled map. CompileAll registers
 * the results, builds each component as a trial and serialises the documents. Load stamps elements
 * with file and line, which Refuse needs for its message.
 */
#include "packer/LayoutCompiler.h"

#include <cstddef>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "packer/Files.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/layout/LayoutBuilder.h"
#include "platform/widgets/layout/Package.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

constexpr const char* kOrigin = "_at";
constexpr const char* kSharedPackage = "Common";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

[[noreturn]] void Refuse(pugi::xml_node element, std::string_view what, std::string_view name) {
    throw LayoutError(fmt::format("{}: {} \"{}\"", element.attribute(kOrigin).value(), what, name));
}

template <class Visit>
void ForEachElement(pugi::xml_node element, const Visit& visit) {
    visit(element);
    for (const auto child : element.children()) ForEachElement(child, visit);
}

/// Reads a file, and stamps each element with where it stands.
pugi::xml_document Load(const fs::path& file) {
    const std::string text = ReadFile(file);
    const auto origin = [&](std::ptrdiff_t offset) {
        return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), text.begin() + offset, '\n'));
    };
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed)
        throw LayoutError(origin(parsed.offset) + ": " + parsed.description());
    ForEachElement(document.first_child(), [&](pugi::xml_node element) {
        // By default pugixml drops comments and blank text, so what is left beside the elements is
        // real text.
        if (element.type() != pugi::node_element)
            throw LayoutError(origin(element.offset_debug()) + ": text belongs in an attribute");
        element.append_attribute(kOrigin) = origin(element.offset_debug()).c_str();
    });
    return document;
}

/// Replaces each name after `sigil` in the element's attributes.
void Substitute(pugi::xml_node element, char sigil, const Values& values, std::string_view kind) {
    for (auto attribute : element.attributes()) {
        // The stamp holds a file path, in which a sigil would be no reference.
        if (attribute.name() == std::string_view(kOrigin)) continue;
        std::string text = attribute.value();
        // With "$gap,$gap" and gap as 12, the name at position 0 has three characters, so four are
        // replaced and "12,$gap" is left. The search goes on at position 2, behind the value, so a
        // sigil within a value is not expanded in this pass and cannot cause an endless loop.
        for (auto at = text.find(sigil); at != text.npos; at = text.find(sigil, at)) {
            const std::string name = text.substr(at + 1, text.find_first_not_of(kNameCharacters, at + 1) - at - 1);
            const auto value = values.find(name);
            if (value == values.end()) Refuse(element, fmt::format("unknown {}", kind), name);
            text.replace(at, name.size() + 1, value->second);
            at += value->second.size();
        }
        attribute = text.c_str();
    }
}

Values AttributesOf(pugi::xml_node element) {
    Values values;
    for (const auto attribute : element.attributes()) values[attribute.name()] = attribute.value();
    return values;
}

std::map<std::string, fs::path> FilesByName(const fs::path& folder) {
    std::map<std::string, fs::path> files;
    for (const fs::path& file : FilesBelow(folder)) {
        // Subfolders are searched too and the extension is dropped, so a/gem.svg and b/gem.svg
        // clash as "gem".
        if (!files.emplace(file.stem(), file).second) throw LayoutError(file.string() + ": another file has this name");
    }
    return files;
}

class Compiler {
public:
    explicit Compiler(const fs::path& assets)
        : theme(Load(assets / "ui" / "theme.xml")),
          art(FilesByName(assets / "art")),
          parts(FilesByName(assets / "ui" / "parts")) {
        for (const auto value : theme.first_child().children("value"))
            values[value.attribute("name").value()] = value.attribute("is").value();
        for (const auto& entry : fs::directory_iterator(assets / "ui")) {
            if (entry.is_directory() && entry.path().filename() != "parts")
                layouts[entry.path().filename()] = FilesByName(entry);
        }
    }

    std::map<std::string, CompiledPackage> CompileAll() {
        std::map<std::string, pugi::xml_document> documents;
        // All packages are registered before the first component is built, because a layout may
        // name a component of Common, and a package such as Bag comes before Common in the map.
        for (const auto& [package, files] : layouts) {
            documents[package] = Compile(package);
            Package::Add(Serialise(documents[package]), {}, {});
        }
        // The registration serves only the trial build, so it is undone even when CreateComponent
        // throws.
        const ScopeGuard unregister([] { Package::RemoveAll(); });
        for (const auto& [package, files] : layouts) {
            for (const auto& [name, file] : files) Package::CreateComponent(package + "/" + name);
            ForEachElement(documents[package], [](pugi::xml_node element) { element.remove_attribute(kOrigin); });
            compiled[package].description = Serialise(documents[package]);
        }
        return compiled;
    }

private:
    static std::string Serialise(const pugi::xml_document& document) {
        std::ostringstream text;
        document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }

    pugi::xml_document Compile(const std::string& package) {
        pugi::xml_document document;
        auto root = document.append_child("package");
        root.append_attribute("name") = package.c_str();
        for (const auto& [name, file] : layouts[package]) {
            auto layout = root.append_child("layout");
            layout.append_attribute("name") = name.c_str();
            Expand(layout.append_copy(Load(file).first_child()), package);
        }
        // The pictures are complete only after Expand has gone through every layout of the
        // package, so this loop must come last.
        for (const auto& [name, file] : compiled[package].pictures)
            root.append_child("picture").append_attribute("name") = name.c_str();
        return document;
    }

    // The order matters. Styles come first, as they may bring in theme values or the names of
    // components and pictures; theme values come before the names are qualified, as a name may be
    // one. childAnchor waits for the children, so that it also reaches elements from a part and
    // positions from a style.
    void Expand(pugi::xml_node element, const std::string& package) {
        ApplyStyles(element);
        Substitute(element, '$', values, "theme value");
        for (const char* key : {"component", "item"}) QualifyComponent(element, key, package);
        for (const char* key : {"picture", "icon"}) QualifyPicture(element, key, package);
        for (auto child = element.first_child(); child;) {
            if (child.name() == std::string_view("include")) {
                // The first inserted element comes back unexpanded and is the next to be looked
                // at, so a part may itself start with an include.
                child = Include(child);
            } else {
                Expand(child, package);
                child = child.next_sibling();
            }
        }
        const auto childAnchor = element.attribute("childAnchor");
        for (auto child : element.children()) {
            const bool isPlaced = child.attribute("rect") || child.attribute("xy");
            if (childAnchor && isPlaced && !child.attribute("anchor"))
                child.append_attribute("anchor") = childAnchor.value();
        }
        element.remove_attribute(childAnchor);
    }

    /// Puts a part's elements in the place of `include`, and returns the first.
    pugi::xml_node Include(pugi::xml_node include) {
        const auto file = parts.find(include.attribute("part").value());
        if (file == parts.end()) Refuse(include, "unknown part", include.attribute("part").value());
        const auto part = Load(file->second);
        // The attributes on the part's root are its parameters with their defaults, and an include
        // may override them but not add others. The stamp passes this test because Load puts it on
        // both elements.
        Values arguments = AttributesOf(part.first_child());
        for (const auto& [name, value] : AttributesOf(include)) {
            if (name != "part" && !arguments.contains(name)) Refuse(include, "unknown attribute", name);
            arguments[name] = value;
        }
        auto parent = include.parent(), last = include;
        for (const auto element : part.first_child().children()) {
            last = parent.insert_copy_after(element, last);
            // This also fills in the attributes of an include nested in the part, before that
            // include is expanded. Theme values in the arguments are still untouched here; Expand
            // resolves them in the copies.
            ForEachElement(last, [&](pugi::xml_node copy) { Substitute(copy, '@', arguments, "argument"); });
        }
        // For a part without elements this is the node that followed the include, or null, and
        // Expand simply goes on from there.
        const auto first = include.next_sibling();
        parent.remove_child(include);
        return first;
    }

    /// The element's own attributes win, and then those of the later styles.
    void ApplyStyles(pugi::xml_node element) const {
        const std::string names = element.attribute("style").value();
        // With the attribute gone, a style can bring in a style attribute of its own, which the
        // recursive call below resolves; the recursion ends here when there is none.
        if (!element.remove_attribute("style")) return;
        const auto listed = Attribute(names).Split(' ');
        // Styles only fill gaps, so the last one goes first. For "a b", where a has size 10 and
        // color red and b has size 20, the element takes size 20 from b and then color red from a.
        // A style that b names is applied before a, and so wins over a too.
        for (auto name = listed.rbegin(); name != listed.rend(); ++name) {
            const auto style = theme.first_child().find_child_by_attribute("style", "name", name->Text().c_str());
            if (!style) Refuse(element, "unknown style", name->Text());
            for (const auto attribute : style.attributes()) {
                if (attribute.name() != std::string_view("name") && !element.attribute(attribute.name()))
                    element.prepend_copy(attribute);
            }
            ApplyStyles(element);
        }
    }

    void QualifyComponent(pugi::xml_node element, const char* key, const std::string& package) {
        auto attribute = element.attribute(key);
        if (!attribute) return;
        // The package's own layout hides one of the same name in Common: Row, used in Shop,
        // becomes Shop/Row if Shop has it and Common/Row otherwise.
        const std::string name = attribute.value(), owner = layouts[package].contains(name) ? package : kSharedPackage;
        if (!layouts[owner].contains(name)) Refuse(element, "unknown component", name);
        attribute = (owner + "/" + name).c_str();
    }

    void QualifyPicture(pugi::xml_node element, const char* key, const std::string& package) {
        auto attribute = element.attribute(key);
        const std::string name = attribute.value();
        // A missing attribute reads as empty as well. An empty picture is allowed, while an empty
        // component name is refused.
        if (name.empty()) return;
        if (!art.contains(name)) Refuse(element, "unknown picture", name);
        // The art is noted for the package being compiled, so a picture used in two packages is
        // listed in both.
        compiled[package].pictures[name] = art[name];
        attribute = (package + "/" + name).c_str();
    }

    pugi::xml_document theme;
    Values values;
    std::map<std::string, fs::path> art;
    std::map<std::string, fs::path> parts;
    std::map<std::string, std::map<std::string, fs::path>> layouts;
    std::map<std::string, CompiledPackage> compiled;
};

}  // namespace

std::map<std::string, CompiledPackage> CompileLayouts(const fs::path& assets) {
    return Compiler(assets).CompileAll();
}

}  // namespace tavrelle

/*
 * Keeps packages by name and answers addresses such as "Shop/Card" with a component or a picture.
 * Add parses a description into a tree that stays in memory, and later questions about layouts
 * read that tree. The static calls split the address, find the package and then look inside it.
 * Pictures come from the package's loader when first asked for and are shared until UnloadAssets
 * or RemoveAll drops them.
 */
#include "platform/widgets/layout/Package.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/RasterStore.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/layout/LayoutBuilder.h"

namespace tavrelle {

namespace {

RunLocal<std::map<std::string, Package, std::less<>>> packages;

// Splits at the first slash only: "Shop/icons/coin" means "icons/coin" in "Shop". Without a slash,
// npos + 1 wraps to 0, so the whole address serves as both names.
std::pair<Package*, std::string> Resolve(std::string_view address) {
    const auto slash = address.find('/');
    return {Package::Find(address.substr(0, slash)), std::string(address.substr(slash + 1))};
}

// pugixml answers a failed search with an empty node, so an unknown name, or a layout with nothing
// inside, gives a node that tests false.
pugi::xml_node LayoutOf(const pugi::xml_document& document, const std::string& name) {
    return document.first_child().find_child_by_attribute("layout", "name", name.c_str()).first_child();
}

std::vector<std::string> NamesOf(const pugi::xml_document& document, const char* element) {
    std::vector<std::string> names;
    for (const auto entry : document.first_child().children(element))
        names.emplace_back(entry.attribute("name").value());
    return names;
}

/// The size at which a layout shows its picture, when the layout gives it.
std::optional<Vec2> ShownSize(const pugi::xml_node& image) {
    // `rect` wins over `size` when an image has both.
    if (const auto rect = image.attribute("rect")) return Attribute(rect.value()).Rectangle().size;
    if (const auto size = image.attribute("size")) return Attribute(size.value()).Point();
    return std::nullopt;
}

}  // namespace

Package* Package::Add(std::string_view description, std::string assetPrefix, PictureLoader loader) {
    auto document = std::make_unique<pugi::xml_document>();
    if (!document->load_buffer(description.data(), description.size())) return nullptr;
    // A map entry stays where it is while others are added, so the pointers that Add and Find hand
    // out hold until RemoveAll.
    const auto [entry, isNew] = packages->try_emplace(document->first_child().attribute("name").value());
    if (!isNew) return nullptr;
    Package& package = entry->second;
    package.document = std::move(document);
    package.assetPrefix = std::move(assetPrefix);
    package.loader = std::move(loader);
    return &package;
}

Package* Package::Find(std::string_view name) {
    const auto found = packages->find(name);
    return found == packages->end() ? nullptr : &found->second;
}

void Package::RemoveAll() {
    packages->clear();
}

bool Package::HasComponent(std::string_view address) {
    const auto [package, name] = Resolve(address);
    return package && LayoutOf(*package->document, name);
}

std::shared_ptr<Component> Package::CreateComponent(std::string_view address) {
    const auto [package, name] = Resolve(address);
    const auto layout = package ? LayoutOf(*package->document, name) : pugi::xml_node();
    if (!layout) throw std::invalid_argument(fmt::format("no component \"{}\"", address));
    return LayoutBuilder::Build(layout);
}

std::shared_ptr<Texture> Package::FindPicture(std::string_view address) {
    const auto [package, name] = Resolve(address);
    if (!package) return nullptr;
    auto& picture = package->pictures[name];
    // A null from the loader is stored too but tests false here, so the next request asks the
    // loader again.
    if (!picture) picture = package->loader(package->assetPrefix + "/" + name);
    return picture;
}

// Defined here because destroying the document needs its full type, which the header only
// declares.
Package::Package() = default;
Package::~Package() = default;

std::vector<std::string> Package::ComponentNames() const {
    return NamesOf(*document, "layout");
}
std::vector<std::string> Package::PictureNames() const {
    return NamesOf(*document, "picture");
}

void Package::PrepareLargePictures(float pixelsPerUnit) {
    std::set<std::pair<std::string, std::pair<int, int>>> prepared;
    // A sliced picture is drawn at its own size, and stretched.
    for (const auto& found : document->select_nodes("//image[@picture and not(@slice)]")) {
        const pugi::xml_node image = found.node();
        const auto units = ShownSize(image);
        if (!units) continue;
        const PixelSize pixels = PixelsOf(*units, pixelsPerUnit);
        const std::string address = image.attribute("picture").value();
        // Sizes that RasterStore does not keep drop out before their picture is loaded. A picture
        // shown at two sizes is prepared for both, but only once for each.
        if (!RasterStore::Keeps(pixels) || !prepared.insert({address, {pixels.x, pixels.y}}).second) continue;
        if (const auto picture = FindPicture(address)) picture->Prepare(pixels);
    }
}

}  // namespace tavrelle

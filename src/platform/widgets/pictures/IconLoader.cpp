/*
 * Turns an address into a single child: a component if the package has one of that name, otherwise
 * an image. A new address removes the old child first, and an empty one leaves nothing in its
 * place.
 */
#include "platform/widgets/pictures/IconLoader.h"

#include <memory>
#include <utility>

#include "platform/widgets/layout/Package.h"
#include "platform/widgets/pictures/Image.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

void IconLoader::SetUrl(std::string value) {
    // The same address keeps the child that is there, with whatever state it has gathered.
    if (value == url) return;
    url = std::move(value);
    RemoveChildren();
    if (url.empty()) return;
    std::shared_ptr<Widget> content;
    if (Package::HasComponent(url)) {
        content = Package::CreateComponent(url);
    } else {
        const auto image = std::make_shared<Image>();
        image->SetSource(url);
        content = image;
    }
    // The child takes the loader's present size before it is added.
    content->SetSize(Size());
    content->SetAttribute("anchor", Attribute("stretch"));
    AddChild(content);
}

Component* IconLoader::LoadedComponent() const {
    return Children().empty() ? nullptr : dynamic_cast<Component*>(Children().front().get());
}

bool IconLoader::SetAttribute(std::string_view key, Attribute value) {
    if (key != "picture" && key != "component") return Component::SetAttribute(key, value);
    SetUrl(value.Text());
    return true;
}

}  // namespace tavrelle

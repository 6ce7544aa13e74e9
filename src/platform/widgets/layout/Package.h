#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/graphics/Texture.h"
#include "platform/widgets/tree/Component.h"

namespace pugi {
class xml_document;
}

namespace tavrelle {

/// A set of designed components with their pictures, read from the description that the packer made.
/// Components and pictures are addressed as "Package/name".
class Package {
public:
    /// Answers with the picture at an asset path, or null.
    using PictureLoader = std::function<std::shared_ptr<Texture>(const std::string& url)>;

    /// Registers a package whose pictures lie at `assetPrefix`, "/" and their name.
    /// Null when the description is unreadable or a package of that name is known already.
    static Package* Add(std::string_view description, std::string assetPrefix, PictureLoader loader);
    static Package* Find(std::string_view name);
    static void RemoveAll();

    static bool HasComponent(std::string_view address);
    /// Throws when there is no such component.
    static std::shared_ptr<Component> CreateComponent(std::string_view address);
    static std::shared_ptr<Texture> FindPicture(std::string_view address);

    Package();
    ~Package();

    std::vector<std::string> ComponentNames() const;
    /// Forgets the loaded pictures; each is loaded again when it is next needed.
    void UnloadAssets() { pictures.clear(); }
    std::size_t LoadedPictureCount() const { return pictures.size(); }
    /// Gives the package a picture that was loaded elsewhere.
    void SetPicture(const std::string& name, std::shared_ptr<Texture> picture) { pictures[name] = std::move(picture); }
    std::vector<std::string> PictureNames() const;
    /// Has the large pictures of the layouts drawn ahead, at the sizes at which the layouts show them.
    void PrepareLargePictures(float pixelsPerUnit);

private:
    std::unique_ptr<pugi::xml_document> document;
    std::string assetPrefix;
    PictureLoader loader;
    std::map<std::string, std::shared_ptr<Texture>> pictures;
};

}  // namespace tavrelle

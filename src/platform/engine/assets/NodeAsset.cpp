/*
 * Builds a tree of detached nodes from JSON text. ReadNodeAsset parses the text; ReadNode turns
 * one object into a node, passes its optional parts to the Add helpers and calls itself for the
 * children. No state is kept between calls. Malformed JSON, a missing required key or a value of
 * the wrong type ends the reading with an exception from the JSON library.
 */
#include "platform/engine/assets/NodeAsset.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/Collider.h"
#include "platform/engine/scene/ParticleEffect.h"
#include "platform/engine/scene/Picture.h"

namespace tavrelle {

namespace {

using Json = nlohmann::json;

Vec3 ToVector(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

// "size" is a single number for both sides, and is required as soon as "picture" is present.
void AddPicture(Node& node, const Json& json) {
    const Picture picture(Resources::Load<Texture>(json.at("picture").get<std::string>()),
                          Vec2(json.at("size").get<float>()),
                          Color::FromHex(json.value("color", "")).value_or(Color::White()));
    // With a burst, the picture goes to the particle effect and is not attached itself. A burst of
    // {"count": 5} takes the defaults for the rest: 1 second, reach 0, scale 1 throughout.
    if (!json.contains("burst")) return node.Attach(picture.Copy());
    const Json& burst = json["burst"];
    node.AddBehaviour<ParticleEffect>(
        picture, ParticleEffect::Burst{burst.value("count", 1), burst.value("seconds", 1.F), burst.value("reach", 0.F),
                                       burst.value("startScale", 1.F), burst.value("endScale", 1.F)});
}

void AddAnimator(Node& node, const Json& clips) {
    auto* animator = node.AddBehaviour<Animator>();
    for (const Json& clip : clips)
        animator->clips.push_back({clip.at("name"), clip.at("length"), clip.value("loops", false)});
}

std::shared_ptr<Node> ReadNode(const Json& json) {
    auto node = Node::CreateDetached(json.value("name", ""));
    node->tag = json.value("tag", "");
    if (json.contains("position")) node->position = ToVector(json["position"]);
    if (json.contains("picture")) AddPicture(*node, json);
    if (json.contains("clips")) AddAnimator(*node, json["clips"]);
    if (json.contains("collider")) node->AddBehaviour<Collider>(ToVector(json["collider"]));
    // Each child's own subtree is complete before it gets its parent, and children are added in
    // file order.
    for (const Json& child : json.value("children", Json::array())) ReadNode(child)->SetParent(node.get());
    return node;
}

}  // namespace

std::shared_ptr<Node> ReadNodeAsset(std::string_view json) {
    return ReadNode(Json::parse(json));
}

}  // namespace tavrelle

#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/events/Subscriptions.h"
#include "core/models/PointerField.h"

namespace tavrelle {

/// A piece of long-lived state in the registry. It follows the server's pushes through the event bus.
class BaseModel {
public:
    BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    virtual ~BaseModel() = default;

    /// Runs at start-up and at every logout.
    virtual void Init();

protected:
    /// An override first calls this, then resets its state and listens.
    virtual void RegisterListeners();
    /// Takes back every listener added with `Listen`.
    virtual void RemoveListeners();

    template <class Model, class Method>
    void Listen(GameEvent event, Method Model::*handler) {
        subscriptions.Add(event, {static_cast<Model*>(this), handler});
    }

    // Short forms of the registry's operations; GameModel.h defines the templates.
    template <class Model>
    static Model& GetModel();
    template <class Target, class Data>
    static void AutoOverried(Target* target, const Data& data);
    static JsonValue MergeData(JsonValue source, const JsonValue& target);

    bool isReg = false;

private:
    friend class GameModel;
    Subscriptions subscriptions;
    std::vector<PointerField<BaseModel>> modelFields;

    BOOST_DESCRIBE_CLASS(BaseModel, (), (), (), ())
};

}  // namespace tavrelle

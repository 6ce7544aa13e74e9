#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/layout/Package.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "support/GameTest.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Tests of widgets and views in the running client, with layouts of the test's own in the package "Test".
class LayoutTest : public GameTest {
protected:
    LayoutTest() {
        Start();
        UIManager::CloseAllView();
    }

    /// `layouts` are <layout name="…"> elements as the packer writes them: addresses in full, no theme.
    static void AddLayouts(const std::string& layouts) {
        Package::Add("<package name='Test'>" + layouts + "</package>", "UI/Common", {});
    }

    /// Puts a component of that package on the stage.
    static Component& Put(const std::string& name) {
        const auto component = Package::CreateComponent("Test/" + name);
        component->name = name;
        Stage::Root().AddChild(component);
        return *component;
    }

    template <class T>
    T& Get(std::string_view path) const {
        return dynamic_cast<T&>(driver->Get(path));
    }
};

}  // namespace tavrelle

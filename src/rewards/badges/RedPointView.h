#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Shows and hides badges by the counts of their keys. It lives as long as the widget that it is added to is shown.
class RedPointView final : public UIComponent {
public:
    using Counts = std::function<int(const std::string& key)>;

    /// Where every binder reads the counts.
    static void SetRedPointFresh(Counts counts);

    /// A badge that shows while its count is above 0; a label also says the count.
    RedPointView& Add(const std::string& key, Component* badge);
    /// One that shows while it is not.
    RedPointView& AddReverse(const std::string& key, Component* badge);

    /// All but the reverse badges.
    RedPointView& FreshAll();
    void AutoFresh(const std::string& key) const;

    RedPointView& AddChangeEvent();
    RedPointView& RemoveChangeEvent();
    /// Redraws these keys at an interval, until the binder is next deactivated.
    RedPointView& AddPollings(std::vector<std::string> keys, int seconds);
    RedPointView& AddPolling(const std::string& key, int seconds) { return AddPollings({key}, seconds); }

private:
    void OnActivate() override { FreshAll().AddChangeEvent(); }
    void OnDeactivate() override;

    std::map<std::string, Component*> redPointMap, reversePointMap;

    BOOST_DESCRIBE_CLASS(RedPointView, (UIComponent), (), (), ())
};

}  // namespace tavrelle

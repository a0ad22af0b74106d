#pragma once

#include <any>
#include <vector>

namespace merrowin {

// Base of every window. Callers hand data to an opened window with Refresh.
class UIWindowBase {
public:
    virtual ~UIWindowBase() = default;
    void Refresh(const std::vector<std::any>& args) { OnRefresh(args); }

protected:
    // A window that takes no data ignores the arguments.
    virtual void OnRefresh(const std::vector<std::any>&) {}
};

} // namespace merrowin

#pragma once

namespace zuli {

// Build settings, made on first use.
class Setting {
public:
    static Setting& instance() {
        static Setting setting;
        return setting;
    }

    // The shipped catalogue is used instead of the asset-bundle server.
    bool NotUseServerBundle = true;
};

}  // namespace zuli

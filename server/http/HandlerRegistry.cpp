/*
 * Holds the routes in a map by path, which ApiDispatch searches for each call; an unknown path
 * gives null.
 */
#include "server/http/HandlerRegistry.h"

#include <stdexcept>

namespace zuli::server {

void HandlerRegistry::Add(Route route) {
    // Copied first, because route is moved from below.
    std::string path = route.path;
    if (!routes_.emplace(path, std::move(route)).second) throw std::logic_error("path registered twice: " + path);
}

const Route* HandlerRegistry::Find(const std::string& path) const {
    auto it = routes_.find(path);
    return it == routes_.end() ? nullptr : &it->second;
}

}  // namespace zuli::server

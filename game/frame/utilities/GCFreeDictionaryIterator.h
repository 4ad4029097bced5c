#pragma once

namespace zuli {

// Walks a map's key-value pairs by reference; nothing is allocated for the walk, so per-frame
// code may use it freely.
template <class Map>
class GCFreeDictionaryIterator {
public:
    explicit GCFreeDictionaryIterator(Map& map) : map_(&map) {}
    auto begin() const { return map_->begin(); }
    auto end() const { return map_->end(); }

private:
    Map* map_;
};

template <class Map>
GCFreeDictionaryIterator<Map> GCFreeIterator(Map& map) {
    return GCFreeDictionaryIterator<Map>(map);
}

}  // namespace zuli

/*
 * Reuses interface objects, keeping one queue of idle objects for each resource path. Return
 * switches an object off, parks it under the pool and queues it; GetPooledObject takes the first
 * usable one or copies the template. A queue entry is only a hint, since the object may have been
 * moved or destroyed since, so each is checked when taken out.
 */
#include "game/frame/widgets/UIPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/frame/utilities/GlobalUtils.h"

namespace zuli {

using engine::GameObject;

void UIPool::Awake() { transform().SetLocalPosition({1500, 0, 0}); }

bool UIPool::IsParked(const GameObject& object) const {
    // Compared by address only: a queued object someone destroyed must not be touched.
    const auto& children = transform().children();
    return std::any_of(children.begin(), children.end(),
                       [&](const engine::Transform* t) { return &t->gameObject() == &object; });
}

GameObject* UIPool::GetPooledObject(const std::string& path, GameObject* parent) {
    GameObject* object = nullptr;
    if (auto it = m_pool.find(path); it != m_pool.end()) {
        auto& queue = it->second;
        while (!object && !queue.empty()) {
            GameObject* idle = queue.front();
            queue.pop_front();
            // The parked test must come first, so isDestroyed() is asked only of objects still
            // under the pool. With A and B queued and A moved elsewhere, A is dropped for good and
            // B is handed out.
            if (IsParked(*idle) && !idle->isDestroyed()) object = idle;
        }
    }
    if (!object) {
        GameObject* source = loader_ ? loader_(path) : nullptr;
        if (!source) return nullptr;
        object = &engine().Instantiate(*source);
        engine().DontDestroyOnLoad(*object);
    }
    if (parent) {
        GlobalUtils::SetParent(*object, *parent);
    } else {
        object->transform().SetParent(nullptr, false);
        object->transform().SetLocalPosition({});
        object->transform().SetLocalEulerAngles({});
        object->transform().SetLocalScale({1, 1, 1});
    }
    // Switched on last, so a reused object's OnEnable finds its new parent and pose in place.
    object->SetActive(true);
    return object;
}

void UIPool::Return(const std::string& path, GameObject* object, bool bDestroy) {
    if (!object) return;
    if (bDestroy) {
        engine().Destroy(*object);
        return;
    }
    object->SetActive(false);
    object->transform().SetParent(&transform(), false);
    auto& queue = m_pool[path];
    // A second return adds no second entry. New entries go to the back, so the longest idle object
    // is reused first.
    if (std::find(queue.begin(), queue.end(), object) == queue.end()) queue.push_back(object);
}

}  // namespace zuli

/*
 * Lends out copies of template objects and takes them back for reuse. A request resolves its path
 * to a template, picks a free copy from that template's list or instantiates one, then marks it
 * handed out and takes it out of the inactive container. Return and scene unloading clear the mark
 * and park the copy there again. Each copy carries a marker naming its template, through which a
 * copy destroyed elsewhere is struck from its list.
 */
#include "game/frame/utilities/InstanceManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"

namespace zuli {

using engine::GameObject;

void InstanceManagerManaged::Forget() {
    // The check comes first because Instance() would create a new manager if the old one is
    // already gone. Clearing source afterwards makes the second call, from the destructor after
    // OnDestroy, do nothing.
    if (source && InstanceManager::IsInstanceExists()) InstanceManager::Instance().OnCopyDestroyed(*this);
    source = nullptr;
}

void InstanceManager::Awake() {
    deactivatedObjectContainer = &engine().CreateGameObject("Deactivated Objects", &gameObject());
    deactivatedObjectContainer->SetActive(false);
    sceneListener_ = engine().AddSceneUnloadingListener([this](const std::string&) { OnSceneUnloading(); });
    scratch_.reserve(16);
}

void InstanceManager::OnDestroy() {
    engine().RemoveSceneUnloadingListener(sceneListener_);
    // Copies outlive the pool only as plain objects.
    for (auto& [source, copies] : objectLists)
        for (GameObject* copy : copies)
            if (copy)
                if (auto* marker = copy->GetComponent<InstanceManagerManaged>()) marker->source = nullptr;
    objectLists.clear();
}

// The prefix keeps resource and bundle templates apart in one map: path "a/b" is stored as "*a/b"
// for resources and "a/b" for bundles. A failed load is not stored, so the next request tries
// again.
GameObject* InstanceManager::TemplateFor(std::string_view prefix, std::string_view path, const TemplateLoader& loader) {
    // The key is built in a kept buffer: a lookup of a known template allocates nothing.
    key_.assign(prefix);
    key_.append(path);
    if (auto it = sourceLists.find(std::string_view(key_)); it != sourceLists.end()) return it->second;
    GameObject* source = loader ? loader(path) : nullptr;
    if (source) sourceLists.emplace(key_, source);
    return source;
}

bool InstanceManager::IsOut(const GameObject& copy) {
    const auto* marker = copy.GetComponent<InstanceManagerManaged>();
    return marker && marker->handedOut;
}

GameObject* InstanceManager::GetFromResources(std::string_view path) {
    GameObject* source = TemplateFor("*", path, resourceLoader_);
    return source ? &GetFromSource(*source) : nullptr;
}

GameObject* InstanceManager::GetFromAssetBundle(std::string_view path) {
    GameObject* source = TemplateFor("", path, bundleLoader_);
    return source ? &GetFromSource(*source) : nullptr;
}

engine::Routine InstanceManager::GetFromAssetBundleAsync(std::string path,
                                                         std::function<void(GameObject*)> callback) {
    GameObject* source = nullptr;
    // The bare path is the key GetFromAssetBundle uses too, so both share one entry.
    if (auto it = sourceLists.find(path); it != sourceLists.end()) {
        source = it->second;
    } else if (asyncBundleLoader_) {
        // Shared, since the loader may answer after this routine was stopped.
        struct Answer {
            GameObject* source = nullptr;
            bool done = false;
        };
        auto answer = std::make_shared<Answer>();
        asyncBundleLoader_(path, [answer](GameObject* loaded) {
            answer->source = loaded;
            answer->done = true;
        });
        // The raw pointer stays valid while waiting, since this routine holds its own reference to
        // the answer.
        co_await engine::WaitUntil([a = answer.get()] { return a->done; });
        source = answer->source;
        // Two requests may wait for the same path; emplace keeps the entry of the one that
        // finishes first.
        if (source) sourceLists.emplace(path, source);
    } else {
        source = TemplateFor("", path, bundleLoader_);
    }
    if (callback) callback(source ? &GetFromSource(*source) : nullptr);
}

// The copy comes back not yet marked, so the caller must hand it out or park it.
GameObject* InstanceManager::FreeOrNewCopy(GameObject& source) {
    std::vector<GameObject*>& copies = objectLists[&source];
    // From the end, so the most recently made copies are reused first.
    for (size_t i = copies.size(); i-- > 0;) {
        GameObject* copy = copies[i];
        if (!copy || copy->isDestroyed()) {
            // Walking backwards, an erase shifts only entries already looked at, so none is
            // skipped.
            copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!IsOut(*copy)) return copy;
    }
    GameObject& copy = engine().Instantiate(source);
    copy.AddComponent<InstanceManagerManaged>().source = &source;
    copies.push_back(&copy);
    return &copy;
}

GameObject& InstanceManager::GetFromSource(GameObject& source) {
    GameObject* copy = FreeOrNewCopy(source);
    HandOut(*copy);
    return *copy;
}

void InstanceManager::ReserveFromResources(std::string_view path, size_t count) {
    GameObject* source = TemplateFor("*", path, resourceLoader_);
    if (!source) return;
    std::vector<GameObject*>& copies = objectLists[source];
    size_t live = 0;
    // Null and destroyed entries do not count. For a count of 5 and a list of four with one null,
    // live is 3 and the loop below makes two more.
    for (GameObject* copy : copies) live += copy && !copy->isDestroyed() ? 1 : 0;
    for (; live < count; ++live) {
        GameObject& copy = engine().Instantiate(*source);
        copy.AddComponent<InstanceManagerManaged>().source = source;
        copy.transform().SetParent(&deactivatedObjectContainer->transform(), false);
        copies.push_back(&copy);
    }
}

size_t InstanceManager::CopyCount(std::string_view path) {
    GameObject* source = TemplateFor("*", path, resourceLoader_);
    if (!source) return 0;
    // Looked up with find, as [] would add an empty list for a template that has no copies.
    auto it = objectLists.find(source);
    if (it == objectLists.end()) return 0;
    size_t n = 0;
    for (GameObject* copy : it->second) n += copy && !copy->isDestroyed() ? 1 : 0;
    return n;
}

void InstanceManager::PreloadFromResources(std::string_view path) {
    GameObject* source = TemplateFor("*", path, resourceLoader_);
    if (!source) return;
    // A copy that is already free is simply parked again, so repeated calls do not pile up copies
    // while one is free.
    GameObject* copy = FreeOrNewCopy(*source);
    copy->transform().SetParent(&deactivatedObjectContainer->transform(), false);
}

void InstanceManager::HandOut(GameObject& copy) {
    copy.transform().SetParent(nullptr, false);
    if (auto* marker = copy.GetComponent<InstanceManagerManaged>()) marker->handedOut = true;
}

void InstanceManager::Park(GameObject& copy) {
    if (auto* marker = copy.GetComponent<InstanceManagerManaged>()) marker->handedOut = false;
    copy.transform().SetParent(&deactivatedObjectContainer->transform(), false);
}

void InstanceManager::Return(GameObject* copy) {
    if (!copy) return;
    scratch_.clear();
    // The markers are gathered before anything moves, because parking takes objects out of the
    // tree being searched. Nested copies are parked one by one; otherwise the outer copy would
    // carry them along to its next user.
    copy->GetComponentsInChildren(scratch_, true);
    for (size_t i = scratch_.size(); i-- > 0;) {
        GameObject& pooled = scratch_[i]->gameObject();
        // A second Return of the same copy finds the mark cleared and moves nothing.
        if (scratch_[i]->handedOut) Park(pooled);
    }
}

void InstanceManager::Cleanup() {
    for (auto& [source, copies] : objectLists) {
        for (size_t i = copies.size(); i-- > 0;) {
            GameObject* copy = copies[i];
            if (copy && IsOut(*copy)) continue;
            if (copy) {
                // With source cleared, the marker's Forget does not call back into the list this
                // loop is erasing from.
                copy->GetComponent<InstanceManagerManaged>()->source = nullptr;
                engine().Destroy(*copy);
            }
            copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Forget calls this while source is still set, as it is the key to the copy's list.
void InstanceManager::OnCopyDestroyed(InstanceManagerManaged& marker) {
    GameObject* copy = &marker.gameObject();
    marker.handedOut = false;
    auto it = objectLists.find(marker.source);
    if (it == objectLists.end()) return;
    // Cleared, not erased: the next request for this template drops it from the list.
    std::replace(it->second.begin(), it->second.end(), copy, static_cast<GameObject*>(nullptr));
}

// Parks the copies still in use that would go down with the scene. The container hangs under this
// manager's object, so they stay available afterwards; copies that survive scene loads are left
// with their users.
void InstanceManager::OnSceneUnloading() {
    scratch_.clear();
    for (auto& [source, copies] : objectLists)
        for (GameObject* copy : copies)
            if (copy && IsOut(*copy) && !copy->survivesSceneLoads())
                scratch_.push_back(copy->GetComponent<InstanceManagerManaged>());
    for (InstanceManagerManaged* marker : scratch_) Park(marker->gameObject());
}

}  // namespace zuli

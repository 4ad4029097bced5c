/*
 * Turns a parsed template into live objects in two passes. BuildNode walks the tree depth first,
 * creates objects and components, sets plain fields and queues each reference field; Resolve then
 * works through the queue once the whole tree exists. Both passes share one error text: the first
 * failure fills it and the loops stop on it. BuildTemplate runs this inside the engine's BuildTree
 * and destroys the partial copy if an error was noted.
 */
#include "engine/template/TemplateBuilder.h"

#include <stdexcept>
#include <vector>

#include "engine/template/ComponentRegistry.h"

namespace engine {

namespace {

// Builds one copy and is then done with: the root, the queue and the error are not reset between
// builds.
class Builder {
public:
    explicit Builder(Engine& engine) : engine_(engine) {}

    // Null only when not even the root could be made.
    GameObject* Build(const TemplateDescription& d, GameObject* parent) {
        try {
            BuildNode(d, d.root, parent, nullptr);
            // References last: they may point at objects built after the component holding them.
            for (const Reference& r : references_) {
                if (!error_.empty()) break;
                Resolve(r);
            }
        } catch (const std::exception& e) {
            // A throwing factory or setter fails this copy like any other fault.
            if (error_.empty())
                error_ = (placeIn_ ? placeIn_ : &d)->path + ": " + (place_ ? place_->path : d.root.path) + ": " + e.what();
        }
        return root_;
    }

    const std::string& error() const { return error_; }

private:
    // Points into the description and at the new component, so both must stay in place until the
    // queue is worked off. The root is that of the template holding the field, from which its path
    // is read.
    struct Reference {
        const TemplateDescription* description;
        const TemplateNode* node;
        const TemplateComponent* component;
        const TemplateField* field;
        Component* target;
        GameObject* root;
    };

    void Fail(const TemplateDescription& d, const TemplateNode& node, const TemplateComponent& c,
              const TemplateField* f, const std::string& why) {
        // Keeps the first error. A full text reads "Prefab/A: Root/Panel component Mover field
        // 'fSpeed': " and then the reason.
        if (!error_.empty()) return;
        error_ = d.path + ": " + node.path;
        if (!c.object.empty()) error_ += " override " + c.object;
        error_ += " component " + c.type->name;
        if (f) error_ += " field '" + f->info->name + "'";
        error_ += ": " + why;
    }

    // Sets the plain fields now and queues the references; false on a refused value.
    bool SetFields(const TemplateDescription& d, const TemplateNode& node, const TemplateComponent& c,
                   Component& component, GameObject* root) {
        for (const TemplateField& f : c.fields) {
            // The builder in the registry fills just one of the two setters, so this test tells
            // references from plain fields.
            if (f.info->setReference) {
                references_.push_back({&d, &node, &c, &f, &component, root});
            } else if (std::string why = f.info->set(component, f.value); !why.empty()) {
                Fail(d, node, c, &f, why);
                return false;
            }
        }
        return true;
    }

    bool ApplyOverride(const TemplateDescription& d, const TemplateNode& node, const TemplateComponent& c,
                       GameObject& nestedRoot, GameObject* root) {
        // The first path segment stands for the nested root and is dropped without a comparison:
        // "Root/Panel/Button" looks up "Panel/Button", and a path without a slash is the root
        // itself.
        const size_t slash = c.object.find('/');
        GameObject* target =
            slash == std::string::npos ? &nestedRoot : nestedRoot.FindChild(std::string_view(c.object).substr(slash + 1));
        if (!target) {
            Fail(d, node, c, nullptr, "no object at '" + c.object + "'");
            return false;
        }
        Component* component = c.type->find ? c.type->find(*target) : nullptr;
        if (!component) {
            Fail(d, node, c, nullptr, "the object has no " + c.type->name);
            return false;
        }
        // An override can switch a component off but not on: enabled is the default and leaves the
        // nested setting as it is.
        if (!c.enabled) component->SetEnabled(false);
        // The root passed on is the outer template's, so a reference in an override is looked up
        // there and not in the nested tree.
        return SetFields(d, node, c, *component, root);
    }

    GameObject& BuildNode(const TemplateDescription& d, const TemplateNode& node, GameObject* parent,
                          GameObject* root) {
        GameObject* object;
        if (node.nested) {
            // The null root makes the nested template resolve its references from its own root.
            // Its fields are set and its references queued before the overrides, so the overrides
            // win in both passes.
            object = &BuildNode(*node.nested, node.nested->root, parent, nullptr);
            if (node.hasName) object->SetName(node.name);
        } else {
            object = &engine_.CreateGameObject(node.name, parent);
        }
        // Noted as soon as the object exists, so a throw further on still leaves BuildTemplate a
        // root to destroy.
        if (!root_) root_ = object;
        if (!root) root = object;
        place_ = &node;
        placeIn_ = &d;
        // A plain node applies all its settings, a nested one only those it was given: with a
        // position but no scale, the nested template's own scale stays.
        if (!node.nested || node.hasActive) object->SetActive(node.active);
        if (!node.nested || node.hasLayer) object->SetLayer(node.layer);
        Transform& t = object->transform();
        if (!node.nested || node.hasPosition) t.SetLocalPosition(node.position);
        if (!node.nested || node.hasRotation) t.SetLocalEulerAngles({0, 0, node.rotation});
        if (!node.nested || node.hasScale) t.SetLocalScale(node.scale);

        // Overrides come before this node's own components, so they can match only what the nested
        // template brought along.
        for (const TemplateComponent& c : node.overrides)
            if (!error_.empty() || !ApplyOverride(d, node, c, *object, root)) return *object;
        for (const TemplateComponent& c : node.components) {
            if (!error_.empty()) return *object;
            Component& component = c.type->create(*object);
            if (!c.enabled) component.SetEnabled(false);
            if (!SetFields(d, node, c, component, root)) return *object;
        }
        for (const TemplateNode& child : node.children) {
            if (!error_.empty()) break;
            BuildNode(d, child, object, root);
        }
        return *object;
    }

    // A null reference skips the lookup and still calls the setter, with a null target.
    void Resolve(const Reference& r) {
        place_ = r.node;
        placeIn_ = r.description;
        GameObject* target = nullptr;
        if (!r.field->value.isNull) {
            const std::string& path = r.field->value.text;
            const size_t slash = path.find('/');
            target = slash == std::string::npos ? r.root : r.root->FindChild(std::string_view(path).substr(slash + 1));
            if (!target) {
                Fail(*r.description, *r.node, *r.component, r.field, "no object at '" + path + "'");
                return;
            }
        }
        if (std::string why = r.field->info->setReference(*r.target, target); !why.empty())
            Fail(*r.description, *r.node, *r.component, r.field, "'" + r.field->value.text + "': " + why);
    }

    Engine& engine_;
    GameObject* root_ = nullptr;
    // The node being built and its template, for errors thrown inside it.
    const TemplateNode* place_ = nullptr;
    const TemplateDescription* placeIn_ = nullptr;
    std::vector<Reference> references_;
    std::string error_;
};

}  // namespace

TemplateResult<GameObject*> BuildTemplate(Engine& engine, const TemplateDescription& description, GameObject* parent) {
    Builder builder(engine);
    GameObject& root = engine.BuildTree([&]() -> GameObject& {
        GameObject* built = builder.Build(description, parent);
        // Without a root there is no object to return a reference to, so the error leaves the
        // lambda as an exception.
        if (!built) throw std::runtime_error(builder.error());
        if (!builder.error().empty()) {
            // Inactive first, so the half-built copy does not wake before it goes.
            built->SetActive(false);
            engine.Destroy(*built);
        }
        return *built;
    });
    // Checked before the root is used, since after an error that object has been given up for
    // destruction.
    if (!builder.error().empty()) return TemplateResult<GameObject*>::Fail(builder.error());
    return TemplateResult<GameObject*>::Ok(&root);
}

}  // namespace engine
